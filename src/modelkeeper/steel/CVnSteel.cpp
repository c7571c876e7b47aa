#include "modelkeeper/steel/CVnSteel.h"

void CVnSteel::GetComponentList(std::vector<CString>& names) const { names = m_vecComponentName; }

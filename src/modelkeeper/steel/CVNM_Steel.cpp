#include "modelkeeper/steel/CVNM_Steel.h"

IMPLEMENT_SERIAL(CVNM_Steel, CVNMObject, 1)

CVNM_Steel::CVNM_Steel() { m_Basic.AttachTo(this); }

CVNM_Steel::~CVNM_Steel() = default;

void CVNM_Steel::ReplaceRefLine(const std::map<CString, CString>&) {}

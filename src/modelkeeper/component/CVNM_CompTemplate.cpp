#include "modelkeeper/component/CVNM_CompTemplate.h"

IMPLEMENT_SERIAL(CVNM_CompTemplate, CVNMObject, 1)

CVNM_CompTemplate::CVNM_CompTemplate() { m_Basic.AttachTo(this); }

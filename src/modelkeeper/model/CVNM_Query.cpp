#include "modelkeeper/model/CVNM_Query.h"

IMPLEMENT_SERIAL(CVNM_Query, CVNMObject, 1)

CVNM_Query::CVNM_Query() { m_Basic.AttachTo(this); }

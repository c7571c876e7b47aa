#include "modelkeeper/tendon/CVNM_Tendon.h"

IMPLEMENT_SERIAL(CVNM_Tendon, CVNMObject, 1)

CVNM_Tendon::CVNM_Tendon() { m_Basic.AttachTo(this); }

CVNM_Tendon::~CVNM_Tendon() = default;

#include "modelkeeper/tendon/CVNM_TendonMaterial.h"

IMPLEMENT_SERIAL(CVNM_TendonMaterial, CVNMTableObject, 1)

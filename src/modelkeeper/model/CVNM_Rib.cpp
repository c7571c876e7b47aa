#include "modelkeeper/model/CVNM_Rib.h"

IMPLEMENT_SERIAL(CVNM_Rib, CVNMObject, 1)

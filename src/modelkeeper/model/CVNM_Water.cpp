#include "modelkeeper/model/CVNM_Water.h"

IMPLEMENT_SERIAL(CVNM_Water, CVNMObject, 1)

#include "modelkeeper/model/CVNM_Geology.h"

IMPLEMENT_SERIAL(CVNM_Geology, CVNMObject, 1)

#include "modelkeeper/component/CVNM_CableShapeFindModel.h"

IMPLEMENT_SERIAL(CVNM_CableShapeFindModel, CVNMObject, 1)

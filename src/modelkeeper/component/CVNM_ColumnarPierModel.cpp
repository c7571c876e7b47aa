#include "modelkeeper/component/CVNM_ColumnarPierModel.h"

IMPLEMENT_SERIAL(CVNM_ColumnarPierModel, CVNMObject, 1)

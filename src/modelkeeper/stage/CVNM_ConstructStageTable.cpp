#include "modelkeeper/stage/CVNM_ConstructStageTable.h"

IMPLEMENT_SERIAL(CVNM_ConstructStageTable, CVNMTableObject, 1)

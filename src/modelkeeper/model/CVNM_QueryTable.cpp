#include "modelkeeper/model/CVNM_QueryTable.h"

IMPLEMENT_SERIAL(CVNM_QueryTable, CVNMTableObject, 1)

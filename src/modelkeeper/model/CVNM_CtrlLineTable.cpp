#include "modelkeeper/model/CVNM_CtrlLineTable.h"

IMPLEMENT_SERIAL(CVNM_CtrlLineTable, CVNMTableObject, 1)

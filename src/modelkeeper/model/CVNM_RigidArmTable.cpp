#include "modelkeeper/model/CVNM_RigidArmTable.h"

IMPLEMENT_SERIAL(CVNM_RigidArmTable, CVNMTableObject, 1)

#include "modelkeeper/model/CVNM_DrillHole.h"

IMPLEMENT_SERIAL(CVNM_DrillHole, CVNMObject, 1)

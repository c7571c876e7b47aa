#include "modelkeeper/model/CVNM_SectionTable.h"

IMPLEMENT_SERIAL(CVNM_SectionTable, CVNMTableObject, 1)

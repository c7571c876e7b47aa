#include "modelkeeper/component/CVNM_CompTemplateTable.h"

IMPLEMENT_SERIAL(CVNM_CompTemplateTable, CVNMTableObject, 1)

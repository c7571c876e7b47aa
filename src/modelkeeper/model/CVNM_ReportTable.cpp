#include "modelkeeper/model/CVNM_ReportTable.h"

IMPLEMENT_SERIAL(CVNM_ReportTable, CVNMTableObject, 1)

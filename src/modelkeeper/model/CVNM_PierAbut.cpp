#include "modelkeeper/model/CVNM_PierAbut.h"

IMPLEMENT_SERIAL(CVNM_PierAbut, CVNMObject, 1)

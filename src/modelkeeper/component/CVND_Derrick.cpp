#include "modelkeeper/component/CVND_Derrick.h"

IMPLEMENT_DYNCREATE(CVND_Derrick, CVND_CurveComponent)

#include "modelkeeper/component/CVND_MainCable.h"

IMPLEMENT_DYNCREATE(CVND_MainCable, CVND_CurveComponent)

#include "platform/templates/CalcGeneral.h"

IMPLEMENT_DYNCREATE(CalcGeneral, CObject)

#include "platform/inputdesk/CGraphicDataBaseGenerator.h"

IMPLEMENT_DYNCREATE(CGraphicDataBaseGenerator, CObject)

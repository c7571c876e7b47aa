#include "rebardesk/drawing/CSteelFacadeGentor.h"

IMPLEMENT_DYNCREATE(CSteelFacadeGentor, CGraphicDataBaseGenerator)

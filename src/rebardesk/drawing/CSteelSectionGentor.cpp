#include "rebardesk/drawing/CSteelSectionGentor.h"

IMPLEMENT_DYNCREATE(CSteelSectionGentor, CGraphicDataBaseGenerator)

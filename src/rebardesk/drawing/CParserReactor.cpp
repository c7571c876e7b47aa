#include "rebardesk/drawing/CParserReactor.h"

IMPLEMENT_DYNCREATE(CParserReactor, CGraphicDataBaseGenerator)

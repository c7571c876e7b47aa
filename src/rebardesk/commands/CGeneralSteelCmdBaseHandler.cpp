#include "rebardesk/commands/CGeneralSteelCmdBaseHandler.h"

#include "rebardesk/commands/LayoutCommandTools.h"

IMPLEMENT_DYNAMIC(CGeneralSteelCmdBaseHandler, CQVPreEditorCmdHandler)

CGeneralSteelP0Data* CGeneralSteelCmdBaseHandler::GetSteelData() const { return GetLayoutDocument(*this); }

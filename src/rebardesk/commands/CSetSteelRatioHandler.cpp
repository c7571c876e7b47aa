#include "rebardesk/commands/CSetSteelRatioHandler.h"

IMPLEMENT_DYNCREATE(CSetSteelRatioHandler, CQVPreEditorCmdHandler)

void CSetSteelRatioHandler::HandleInput(const CString&, int) {}

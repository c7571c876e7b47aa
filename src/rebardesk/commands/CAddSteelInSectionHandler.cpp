#include "rebardesk/commands/CAddSteelInSectionHandler.h"

IMPLEMENT_DYNCREATE(CAddSteelInSectionHandler, CQVPreEditorCmdHandler)

void CAddSteelInSectionHandler::HandleInput(const CString&, int) {}

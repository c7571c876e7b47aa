#include "rebardesk/commands/CImportCmdHandler.h"

IMPLEMENT_DYNCREATE(CImportCmdHandler, CQVPreEditorCmdHandler)

void CImportCmdHandler::HandleInput(const CString&, int) {}

#include "rebardesk/commands/CExportCmdHandler.h"

IMPLEMENT_DYNCREATE(CExportCmdHandler, CQVPreEditorCmdHandler)

void CExportCmdHandler::HandleInput(const CString&, int) {}

#include "rebardesk/commands/CPickPointHandler.h"

IMPLEMENT_DYNCREATE(CPickPointHandler, CQVPreEditorCmdHandler)

void CPickPointHandler::HandleInput(const CString&, int) {}

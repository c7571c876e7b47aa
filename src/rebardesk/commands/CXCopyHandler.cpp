#include "rebardesk/commands/CXCopyHandler.h"

IMPLEMENT_DYNCREATE(CXCopyHandler, CQVPreEditorCmdHandler)

void CXCopyHandler::HandleInput(const CString&, int) {}

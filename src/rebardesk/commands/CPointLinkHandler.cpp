#include "rebardesk/commands/CPointLinkHandler.h"

IMPLEMENT_DYNCREATE(CPointLinkHandler, CQVPreEditorCmdHandler)

void CPointLinkHandler::HandleInput(const CString&, int) {}

#include "rebardesk/commands/CClearLayOutHandler.h"

IMPLEMENT_DYNCREATE(CClearLayOutHandler, CQVPreEditorCmdHandler)

void CClearLayOutHandler::HandleInput(const CString&, int) {}

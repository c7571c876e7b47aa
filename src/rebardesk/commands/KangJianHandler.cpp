#include "rebardesk/commands/KangJianHandler.h"

IMPLEMENT_DYNCREATE(KangJianHandler, CQVPreEditorCmdHandler)

void KangJianHandler::HandleInput(const CString&, int) {}

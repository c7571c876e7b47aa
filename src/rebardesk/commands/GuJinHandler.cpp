#include "rebardesk/commands/GuJinHandler.h"

IMPLEMENT_DYNCREATE(GuJinHandler, CQVPreEditorCmdHandler)

void GuJinHandler::HandleInput(const CString&, int) {}

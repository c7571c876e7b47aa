#include "rebardesk/commands/CSteelInstanceHandler.h"

IMPLEMENT_DYNCREATE(CSteelInstanceHandler, CQVPreEditorCmdHandler)

void CSteelInstanceHandler::HandleInput(const CString&, int) {}

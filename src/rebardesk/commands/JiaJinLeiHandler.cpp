#include "rebardesk/commands/JiaJinLeiHandler.h"

IMPLEMENT_DYNCREATE(JiaJinLeiHandler, CQVPreEditorCmdHandler)

void JiaJinLeiHandler::HandleInput(const CString&, int) {}

#include "rebardesk/commands/CSetJiaJinLeiHandler.h"

IMPLEMENT_DYNCREATE(CSetJiaJinLeiHandler, CQVPreEditorCmdHandler)

void CSetJiaJinLeiHandler::HandleInput(const CString&, int) {}

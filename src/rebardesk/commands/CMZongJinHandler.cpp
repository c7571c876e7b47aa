#include "rebardesk/commands/CMZongJinHandler.h"

IMPLEMENT_DYNCREATE(CMZongJinHandler, CQVPreEditorCmdHandler)

void CMZongJinHandler::HandleInput(const CString&, int) {}

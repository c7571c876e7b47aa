#include "rebardesk/commands/XieJinHandler.h"

IMPLEMENT_DYNCREATE(XieJinHandler, CQVPreEditorCmdHandler)

void XieJinHandler::HandleInput(const CString&, int) {}

#include "rebardesk/commands/CRefLineSelectHandler.h"

IMPLEMENT_DYNCREATE(CRefLineSelectHandler, CQVPreEditorCmdHandler)

void CRefLineSelectHandler::HandleInput(const CString&, int) {}

#include "rebardesk/commands/CRefLineSelectExHandler.h"

IMPLEMENT_DYNCREATE(CRefLineSelectExHandler, CQVPreEditorCmdHandler)

void CRefLineSelectExHandler::HandleInput(const CString&, int) {}

#include "rebardesk/commands/CXMirrorHandler.h"

IMPLEMENT_DYNCREATE(CXMirrorHandler, CQVPreEditorCmdHandler)

void CXMirrorHandler::HandleInput(const CString&, int) {}

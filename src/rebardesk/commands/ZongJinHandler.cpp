#include "rebardesk/commands/ZongJinHandler.h"

IMPLEMENT_DYNCREATE(ZongJinHandler, CQVPreEditorCmdHandler)

const char* const ZongJinHandler::kOffsetPrompt = "指定偏移距离(正值表示距梁底、负值表示距梁顶)<%s>";
const char* const ZongJinHandler::kEndPrompt = "指定左右端距<%s>";
CString ZongJinHandler::m_sOffsetAnswer = "60,-60";
CString ZongJinHandler::m_sEndAnswer = "0,0";

void ZongJinHandler::HandleInput(const CString&, int) {}

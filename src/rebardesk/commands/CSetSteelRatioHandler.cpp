#include "rebardesk/commands/CSetSteelRatioHandler.h"

#include "rebardesk/commands/LayoutCommandTools.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/dialogs/CPJLDlg.h"

IMPLEMENT_DYNCREATE(CSetSteelRatioHandler, CQVPreEditorCmdHandler)

const char* const CSetSteelRatioHandler::kDoneText = "设置体积配筋率完成";

void CSetSteelRatioHandler::HandleInput(const CString& text, int source) {
    if (!GetLayoutDocument(*this)) return;
    if (IsExit(text, source, 0)) {
        ExitCommand();
        return;
    }
    CGeneralSteelP0Data* document = nullptr;
    unsigned planeID = 0;
    if (!FindLayoutPlane(*this, document, planeID)) return;
    CPJLDlg dialog(document, static_cast<int>(planeID), nullptr);
    if (dialog.DoModal() != IDOK) return;
    AddText(kDoneText);
    FinishCommand(1, 1);
}

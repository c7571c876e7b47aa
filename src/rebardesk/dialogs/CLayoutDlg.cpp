#include "rebardesk/dialogs/CLayoutDlg.h"

IMPLEMENT_DYNAMIC(CLayoutDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCLayoutDlgControls[] = {
    {CLayoutDlg::kInputID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCLayoutDlgTemplate = {CLayoutDlg::IDD, "钢筋属性", 200, 120, "宋体", 9, kCLayoutDlgControls};

}  // namespace

CLayoutDlg::CLayoutDlg(CWnd* parent) : CQVPreDataBaseDialog(kCLayoutDlgTemplate, parent) {}

#include "rebardesk/dialogs/CZXDlg.h"

IMPLEMENT_DYNAMIC(CZXDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCZXDlgControls[] = {
    {CZXDlg::kInputID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCZXDlgTemplate = {CZXDlg::IDD, "纵向布置", 200, 120, "宋体", 9, kCZXDlgControls};

}  // namespace

CZXDlg::CZXDlg(CWnd* parent) : CQVPreDataBaseDialog(kCZXDlgTemplate, parent) {}

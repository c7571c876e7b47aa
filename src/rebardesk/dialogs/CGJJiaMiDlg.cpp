#include "rebardesk/dialogs/CGJJiaMiDlg.h"

IMPLEMENT_DYNAMIC(CGJJiaMiDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCGJJiaMiDlgControls[] = {
    {CGJJiaMiDlg::kInputID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCGJJiaMiDlgTemplate = {CGJJiaMiDlg::IDD, "箍筋加密", 200, 120, "宋体", 9, kCGJJiaMiDlgControls};

}  // namespace

CGJJiaMiDlg::CGJJiaMiDlg(CWnd* parent) : CQVPreDataBaseDialog(kCGJJiaMiDlgTemplate, parent) {}

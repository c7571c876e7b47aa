#include "rebardesk/dialogs/CKangJianDlg.h"

IMPLEMENT_DYNAMIC(CKangJianDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCKangJianDlgControls[] = {
    {CKangJianDlg::kInputID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCKangJianDlgTemplate = {CKangJianDlg::IDD, "抗剪连接件属性", 200, 120, "宋体", 9, kCKangJianDlgControls};

}  // namespace

CKangJianDlg::CKangJianDlg(CWnd* parent) : CQVPreDataBaseDialog(kCKangJianDlgTemplate, parent) {}

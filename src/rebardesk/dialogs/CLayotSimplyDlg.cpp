#include "rebardesk/dialogs/CLayotSimplyDlg.h"

IMPLEMENT_DYNAMIC(CLayotSimplyDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCLayotSimplyDlgControls[] = {
    {CLayotSimplyDlg::kInputID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCLayotSimplyDlgTemplate = {CLayotSimplyDlg::IDD, "箍筋属性", 200, 120, "宋体", 9, kCLayotSimplyDlgControls};

}  // namespace

CLayotSimplyDlg::CLayotSimplyDlg(CWnd* parent) : CQVPreDataBaseDialog(kCLayotSimplyDlgTemplate, parent) {}

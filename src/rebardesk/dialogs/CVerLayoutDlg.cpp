#include "rebardesk/dialogs/CVerLayoutDlg.h"

#include "platform/afx/CDataExchange.h"

IMPLEMENT_DYNAMIC(CVerLayoutDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kVerLayoutDlgControls[] = {
    {IDC_STATIC, DialogControlKind::Label, "顶部偏距"},
    {CVerLayoutDlg::kTopID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "底部偏距"},
    {CVerLayoutDlg::kBottomID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "布置根数"},
    {CVerLayoutDlg::kCountID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kVerLayoutDlgTemplate = {CVerLayoutDlg::IDD, "竖向布置", 180, 90, "宋体", 9,
                                              kVerLayoutDlgControls};

}  // namespace

CVerLayoutDlg::CVerLayoutDlg(CWnd* parent) : CQVPreDataBaseDialog(kVerLayoutDlgTemplate, parent) {}

BOOL CVerLayoutDlg::OnInitDialog() {
    CQVPreDataBaseDialog::OnInitDialog();
    EnableTipWindow();
    AddToolTip(kTopID, "顶部偏距", "最上边的钢筋距离构造顶缘线的距离");
    AddToolTip(kBottomID, "底部偏距", "最下边的钢筋距离构造底缘线的距离");
    AddToolTip(kCountID, "布置根数", "竖向的布置根数");
    UpdateData(FALSE);
    return TRUE;
}

void CVerLayoutDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kTopID, m_strTop);
    DDX_Text(pDX, kBottomID, m_strBottom);
    DDX_Text(pDX, kCountID, m_strCount);
}

void CVerLayoutDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

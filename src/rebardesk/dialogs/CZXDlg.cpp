#include "rebardesk/dialogs/CZXDlg.h"

#include "platform/afx/CDataExchange.h"

IMPLEMENT_DYNAMIC(CZXDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCZXDlgControls[] = {
    {CZXDlg::kSpacingLabelID, DialogControlKind::Label, "间距(mm)"},
    {CZXDlg::kSpacingID, DialogControlKind::Edit, ""},
    {CZXDlg::kCountLabelID, DialogControlKind::Label, "根数"},
    {CZXDlg::kCountID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCZXDlgTemplate = {CZXDlg::IDD, "纵向布置", 200, 120, "宋体", 9, kCZXDlgControls};

}  // namespace

CZXDlg::CZXDlg(CWnd* parent) : CQVPreDataBaseDialog(kCZXDlgTemplate, parent) {}

void CZXDlg::ShowForObject(int x, int y, CRefDataObject* target) {
    BindObject(target);
    PrepareModeless();
    ApplyOverrides();
    UpdateData(FALSE);
    ReLocation(x, y);
}

BOOL CZXDlg::OnInitDialog() {
    CQVPreDataBaseDialog::OnInitDialog();
    ApplyOverrides();
    return TRUE;
}

void CZXDlg::ApplyOverrides() {
    if (!m_strCaption.IsEmpty()) SetWindowText(m_strCaption);
    if (!m_strSpacingLabel.IsEmpty()) SetDlgItemText(kSpacingLabelID, m_strSpacingLabel);
    if (!m_strCountLabel.IsEmpty()) SetDlgItemText(kCountLabelID, m_strCountLabel);
}

void CZXDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kSpacingID, m_strSpacing);
    DDX_Text(pDX, kCountID, m_strCount);
}

void CZXDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    ApplyToBoundObject();
}

void CZXDlg::OnCancel() { CancelBound(); }

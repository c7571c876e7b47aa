#include "rebardesk/dialogs/CGJJiaMiDlg.h"

#include "platform/afx/CDataExchange.h"
#include "rebardesk/commands/CPickPointHandler.h"

IMPLEMENT_DYNAMIC(CGJJiaMiDlg, CQVPreDataBaseDialog)

namespace {

using GJJiaMiIds = CGJJiaMiDlg;

const DialogControlTemplate kCGJJiaMiDlgControls[] = {
    {IDC_STATIC, DialogControlKind::Label, "加密区间起点X"},
    {GJJiaMiIds::kZoneStartID, DialogControlKind::Edit, ""},
    {GJJiaMiIds::kPickStartID, DialogControlKind::PushButton, "..."},
    {IDC_STATIC, DialogControlKind::Label, "加密区间终点X"},
    {GJJiaMiIds::kZoneEndID, DialogControlKind::Edit, ""},
    {GJJiaMiIds::kPickEndID, DialogControlKind::PushButton, "..."},
    {IDC_STATIC, DialogControlKind::Label, "加密间距(mm)"},
    {GJJiaMiIds::kSpacingID, DialogControlKind::Edit, ""},
    {GJJiaMiIds::kNoteID, DialogControlKind::Label,
     "说明:加密区间支持如L,R,L+100,R-100等表达方式，其中L表示左侧梁端R表示右侧梁端"},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCGJJiaMiDlgTemplate = {GJJiaMiIds::IDD, "箍筋加密", 200, 120, "宋体", 9, kCGJJiaMiDlgControls};

}  // namespace

CGJJiaMiDlg::CGJJiaMiDlg(CWnd* parent) : CQVPreDataBaseDialog(kCGJJiaMiDlgTemplate, parent) {}

BOOL CGJJiaMiDlg::OnInitDialog() {
    CQVPreDataBaseDialog::OnInitDialog();
    UpdateData(FALSE);
    EnableTipWindow();
    AddToolTip(kZoneStartID, "加密区间起点X", "箍筋要加密的区间的起点的位置的X值或者X值表达式");
    AddToolTip(kZoneEndID, "加密区间终点X", "箍筋要加密的区间的终点的位置的X值或者X值表达式");
    AddToolTip(kSpacingID, "加密间距", "要加密的新间距值");
    return TRUE;
}

void CGJJiaMiDlg::ShowForObject(int x, int y, CRefDataObject* stirrup) {
    BindObject(stirrup);
    PrepareModeless();
    UpdateData(FALSE);
    ReLocation(x, y);
}

void CGJJiaMiDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kZoneStartID, m_strZoneStart);
    DDX_Text(pDX, kZoneEndID, m_strZoneEnd);
    DDX_Text(pDX, kSpacingID, m_strSpacing);
}

BOOL CGJJiaMiDlg::OnCommand(UINT id, UINT notifyCode) {
    if (id == static_cast<UINT>(kPickStartID) || id == static_cast<UINT>(kPickEndID)) {
        // What was typed so far survives the pick.
        UpdateData(TRUE);
        CPickPointHandler::StartPointPick(m_pDocument, this, id == static_cast<UINT>(kPickStartID) ? "S" : "E");
        return TRUE;
    }
    return CQVPreDataBaseDialog::OnCommand(id, notifyCode);
}

bool CGJJiaMiDlg::HandleMessage(const MSG& message) {
    if (message.message != CPickPointHandler::kPickEndedMessage) return CQVPreDataBaseDialog::HandleMessage(message);
    OnPickEnded();
    return true;
}

void CGJJiaMiDlg::OnPickEnded() {
    CString x;
    x.Format("%g", CPickPointHandler::m_ptPicked.x - m_ptOrigin.x);
    if (CPickPointHandler::m_strPickTag == "S") m_strZoneStart = x;
    else if (CPickPointHandler::m_strPickTag == "E") m_strZoneEnd = x;
    UpdateData(FALSE);
}

void CGJJiaMiDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    ApplyToBoundObject();
}

void CGJJiaMiDlg::OnCancel() { CancelBound(); }

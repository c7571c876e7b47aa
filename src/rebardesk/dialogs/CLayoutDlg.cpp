#include "rebardesk/dialogs/CLayoutDlg.h"

#include "platform/afx/CComboBox.h"
#include "platform/afx/CDataExchange.h"
#include "rebardesk/dialogs/ForceDirectionCombo.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"

IMPLEMENT_DYNAMIC(CLayoutDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCLayoutDlgControls[] = {
    {IDC_STATIC, DialogControlKind::Label, "直径"},
    {CLayoutDlg::kDiameterID, DialogControlKind::Edit, ""},
    {CLayoutDlg::kCountLabelID, DialogControlKind::Label, "肢数"},
    {CLayoutDlg::kCountID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "钢种"},
    {CLayoutDlg::kGradeID, DialogControlKind::DropDownList, ""},
    {CLayoutDlg::kSkeletonID, DialogControlKind::CheckBox, "是否为骨架"},
    {IDC_STATIC, DialogControlKind::Label, "受力方向"},
    {CLayoutDlg::kForceDirectionID, DialogControlKind::DropDownList, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCLayoutDlgTemplate = {CLayoutDlg::IDD, "钢筋属性", 200, 120, "宋体", 9, kCLayoutDlgControls};

}  // namespace

CLayoutDlg::CLayoutDlg(CWnd* parent) : CQVPreDataBaseDialog(kCLayoutDlgTemplate, parent) {}

void CLayoutDlg::ShowForObject(int x, int y, CLMSteelRefDataObject* bar, int showSkeletonBox, int countEditable) {
    m_nShowSkeletonBox = showSkeletonBox;
    m_nCountEditable = countEditable;
    BindObject(bar);
    PrepareModeless();
    Fill();
    // The headless dialog has no size of its own to fit around its buttons:
    // it is placed with its corner at the point.
    ReLocation(x, y);
}

BOOL CLayoutDlg::OnInitDialog() {
    CQVPreDataBaseDialog::OnInitDialog();
    Fill();
    return TRUE;
}

void CLayoutDlg::Fill() {
    if (auto* grades = GetDlgItemAs<CComboBox>(kGradeID)) {
        grades->ResetContent();
        for (const CString& name : m_vecGradeNames) grades->AddString(name);
        // A grade not in the list shows the first one, which OK then takes.
        if (grades->GetCount() > 0) {
            const int found = grades->FindString(-1, m_strGrade);
            grades->SetCurSel(found == CB_ERR ? 0 : found);
        }
    }
    if (CWnd* skeleton = GetDlgItem(kSkeletonID)) skeleton->ShowWindow(m_nShowSkeletonBox != 0 ? SW_SHOW : SW_HIDE);
    if (CWnd* count = GetDlgItem(kCountID)) count->EnableWindow(m_nCountEditable != 0 ? TRUE : FALSE);
    if (auto* directions = GetDlgItemAs<CComboBox>(kForceDirectionID))
        FillForceDirectionCombo(*directions, m_nForceDirection);
    UpdateData(FALSE);
}

void CLayoutDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kDiameterID, m_dDiameter);
    DDX_Text(pDX, kCountID, m_nCount);
    DDX_Check(pDX, kSkeletonID, m_nSkeleton);
    DDX_Text(pDX, kCountLabelID, m_strCountLabel);
}

void CLayoutDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (auto* grades = GetDlgItemAs<CComboBox>(kGradeID)) grades->GetLBText(grades->GetCurSel(), m_strGrade);
    if (auto* directions = GetDlgItemAs<CComboBox>(kForceDirectionID))
        m_nForceDirection = GetForceDirectionFromCombo(*directions);
    ApplyToBoundObject();
}

void CLayoutDlg::OnCancel() { CancelBound(); }

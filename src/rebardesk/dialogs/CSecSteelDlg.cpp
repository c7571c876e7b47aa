#include "rebardesk/dialogs/CSecSteelDlg.h"

#include "platform/afx/CComboBox.h"
#include "platform/afx/CDataExchange.h"
#include "rebardesk/dialogs/ForceDirectionCombo.h"

IMPLEMENT_DYNAMIC(CSecSteelDlg, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCSecSteelDlgControls[] = {
    {IDC_STATIC, DialogControlKind::Label, "布置参考线"},
    {CSecSteelDlg::kLineNameID, DialogControlKind::Edit, "", false},
    {IDC_STATIC, DialogControlKind::Label, "偏移值"},
    {CSecSteelDlg::kOffsetID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "布置间距"},
    {CSecSteelDlg::kSpacingID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "钢筋名称"},
    {CSecSteelDlg::kBarNameID, DialogControlKind::Edit, "", false},
    {IDC_STATIC, DialogControlKind::Label, "直径"},
    {CSecSteelDlg::kDiameterID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "纵向起点"},
    {CSecSteelDlg::kStartID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "纵向终点"},
    {CSecSteelDlg::kEndID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "并置根数"},
    {CSecSteelDlg::kBundleID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "钢种"},
    {CSecSteelDlg::kGradeID, DialogControlKind::DropDownList, ""},
    {CSecSteelDlg::kSkeletonID, DialogControlKind::CheckBox, "是否为骨架"},
    {IDC_STATIC, DialogControlKind::Label, "受力方向"},
    {CSecSteelDlg::kForceDirectionID, DialogControlKind::DropDownList, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCSecSteelDlgTemplate = {CSecSteelDlg::IDD, "纵筋布置信息", 260, 200, "宋体", 9,
                                              kCSecSteelDlgControls};

}  // namespace

CSecSteelDlg::CSecSteelDlg(CWnd* parent) : CQVPreDataBaseDialog(kCSecSteelDlgTemplate, parent) {}

BOOL CSecSteelDlg::OnInitDialog() {
    CQVPreDataBaseDialog::OnInitDialog();
    if (auto* grades = GetDlgItemAs<CComboBox>(kGradeID)) {
        grades->ResetContent();
        for (const CString& name : m_vecGradeNames) grades->AddString(name);
        // The list's own prefix search: a grade not listed selects nothing.
        grades->SetCurSel(grades->FindString(-1, m_strGrade));
    }
    if (auto* directions = GetDlgItemAs<CComboBox>(kForceDirectionID))
        FillForceDirectionCombo(*directions, m_nForceDirection);
    UpdateData(FALSE);
    return TRUE;
}

void CSecSteelDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kLineNameID, m_strLineName);
    DDX_Text(pDX, kOffsetID, m_dOffset);
    DDX_Text(pDX, kSpacingID, m_strSpacing);
    DDX_Text(pDX, kBarNameID, m_strBarName);
    DDX_Text(pDX, kDiameterID, m_dDiameter);
    DDX_Text(pDX, kStartID, m_strStart);
    DDX_Text(pDX, kEndID, m_strEnd);
    DDX_Text(pDX, kBundleID, m_nBundleCount);
    DDX_Check(pDX, kSkeletonID, m_nSkeleton);
}

void CSecSteelDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (auto* grades = GetDlgItemAs<CComboBox>(kGradeID)) grades->GetLBText(grades->GetCurSel(), m_strGrade);
    if (auto* directions = GetDlgItemAs<CComboBox>(kForceDirectionID))
        m_nForceDirection = GetForceDirectionFromCombo(*directions);
    EndDialog(IDOK);
}

#include "rebardesk/dialogs/CViewWndTypeSelectDialog.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CViewWndTypeSelectDialog, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kViewWndTypeSelectControls[] = {
    {IDC_STATIC, DialogControlKind::Label, "视口名称"},
    {CViewWndTypeSelectDialog::kNameID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "视图类型"},
    {CViewWndTypeSelectDialog::kViewTypeID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "结构"},
    {CViewWndTypeSelectDialog::kStructureID, DialogControlKind::Edit, ""},
    {IDC_STATIC, DialogControlKind::Label, "子构件名"},
    {CViewWndTypeSelectDialog::kSubComponentID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kViewWndTypeSelectTemplate = {
    CViewWndTypeSelectDialog::IDD, "新建视口", 220, 140, "宋体", 9, kViewWndTypeSelectControls};

// The view type whose viewports show a plane of the type.
const char* ViewWndTypeForPlane(int planeType) {
    return planeType == CReferencePlaneItem::RP_SECTION ? "断面布置" : "立面布置";
}

}  // namespace

CViewWndTypeSelectDialog::CViewWndTypeSelectDialog() : CQVPreDataBaseDialog(kViewWndTypeSelectTemplate, nullptr) {}

std::vector<CString> CViewWndTypeSelectDialog::GetOfferedStructures() const {
    std::vector<CString> names;
    for (const CReferencePlaneItem& item : m_Group.GetItems()) {
        if (m_nRestricted != 0 && item.GetPlaneType() != CReferencePlaneItem::RP_ELEVATION) continue;
        names.push_back(item.GetName());
    }
    return names;
}

BOOL CViewWndTypeSelectDialog::OnInitDialog() {
    const std::vector<CString> offered = GetOfferedStructures();
    if (!offered.empty()) {
        SetDlgItemText(kStructureID, offered.front());
        SetDlgItemText(kViewTypeID, ViewWndTypeForPlane(m_Group.FindItem(offered.front())->GetPlaneType()));
    }
    if (CWnd* subComponent = GetDlgItem(kSubComponentID)) subComponent->EnableWindow(m_nRestricted != 0);
    return CQVPreDataBaseDialog::OnInitDialog();
}

void CViewWndTypeSelectDialog::OnOK() {
    CString name, viewType, structure, subComponent;
    GetDlgItemText(kNameID, name);
    GetDlgItemText(kViewTypeID, viewType);
    GetDlgItemText(kStructureID, structure);
    if (m_nRestricted != 0) GetDlgItemText(kSubComponentID, subComponent);
    const std::vector<CString> offered = GetOfferedStructures();
    if (name.IsEmpty() || std::find(offered.begin(), offered.end(), structure) == offered.end()) return;
    if (viewType != ViewWndTypeForPlane(m_Group.FindItem(structure)->GetPlaneType())) return;
    m_strName = name;
    m_strViewType = viewType;
    m_strStructure = structure;
    m_strSubComponent = subComponent;
    EndDialog(IDOK);
}

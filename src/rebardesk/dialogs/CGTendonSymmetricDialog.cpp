#include "rebardesk/dialogs/CGTendonSymmetricDialog.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGTendonSymmetricDialog, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kTendonSymmetricControls[] = {
    {CGTendonSymmetricDialog::kLabelID, DialogControlKind::Label, ""},
    {CGTendonSymmetricDialog::kNameID, DialogControlKind::Edit, ""},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kTendonSymmetricTemplate = {CGTendonSymmetricDialog::IDD, "", 180, 80, "宋体", 9,
                                                 kTendonSymmetricControls};

}  // namespace

CGTendonSymmetricDialog::CGTendonSymmetricDialog(CGeneralSteelP0Data* document, const CString& title,
                                                 const CString& label, const CString& prompt,
                                                 CTraverseVertexObject* vertex)
    : CQVPreDataBaseDialog(kTendonSymmetricTemplate, nullptr),
      m_pDocument(document),
      m_strTitle(title),
      m_strLabel(label),
      m_strPrompt(prompt),
      m_pVertex(vertex) {}

void CGTendonSymmetricDialog::SetNames(const std::vector<CString>& names, const CString& current) {
    m_vecName = names;
    m_strChosen = current;
}

BOOL CGTendonSymmetricDialog::OnInitDialog() {
    SetWindowText(m_strTitle);
    SetDlgItemText(kLabelID, m_strLabel);
    SetDlgItemText(kNameID, m_strChosen);
    return CQVPreDataBaseDialog::OnInitDialog();
}

void CGTendonSymmetricDialog::OnOK() {
    CString name;
    GetDlgItemText(kNameID, name);
    if (std::find(m_vecName.begin(), m_vecName.end(), name) == m_vecName.end()) return;
    m_strChosen = name;
    EndDialog(IDOK);
}

#include "rebardesk/dialogs/CSimpleInputDialogEx.h"

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDataExchange.h"

IMPLEMENT_DYNAMIC(CSimpleInputDialogEx, CQVPreDataBaseDialog)

namespace {

const DialogControlTemplate kCSimpleInputDialogExControls[] = {
    {CSimpleInputDialogEx::kEditID, DialogControlKind::Edit, ""},
    {CSimpleInputDialogEx::kChoiceID, DialogControlKind::DropDownList, ""},
    {CSimpleInputDialogEx::kLockID, DialogControlKind::CheckBox, "起点锁定"},
    {IDOK, DialogControlKind::PushButton, "确定"},
    {IDCANCEL, DialogControlKind::PushButton, "取消"},
};

const DialogTemplate kCSimpleInputDialogExTemplate = {
    CSimpleInputDialogEx::IDD, "Dialog", 160, 40, "宋体", 9, kCSimpleInputDialogExControls};

}  // namespace

CSimpleInputDialogEx::CSimpleInputDialogEx(CWnd* parent) : CQVPreDataBaseDialog(kCSimpleInputDialogExTemplate, parent) {}

void CSimpleInputDialogEx::ShowForObject(int x, int y, CRefDataObject* target, int showLock) {
    BindObject(target);
    m_nShowLock = showLock;
    PrepareModeless();
    Refresh();
    ReLocation(x, y);
}

BOOL CSimpleInputDialogEx::OnInitDialog() {
    CQVPreDataBaseDialog::OnInitDialog();
    Refresh();
    return TRUE;
}

void CSimpleInputDialogEx::Refresh() {
    SetWindowText(m_strCaption);
    auto* choices = GetDlgItemAs<CComboBox>(kChoiceID);
    if (!choices) return;
    const bool listed = !m_vecChoices.empty();
    if (listed) {
        choices->ResetContent();
        int selected = 0;
        for (const CString& choice : m_vecChoices) choices->AddString(choice);
        // The exact entry; a typed value not in the list opens on the
        // first entry.
        for (size_t i = 0; i < m_vecChoices.size(); ++i) {
            if (m_vecChoices[i] == m_strInput) {
                selected = static_cast<int>(i);
                break;
            }
        }
        choices->SetCurSel(selected);
        choices->GetLBText(selected, m_strResult);
    }
    choices->ShowWindow(listed ? SW_SHOW : SW_HIDE);
    if (CWnd* edit = GetDlgItem(kEditID)) edit->ShowWindow(listed ? SW_HIDE : SW_SHOW);
    if (auto* lock = GetDlgItemAs<CButton>(kLockID)) {
        lock->ShowWindow(m_nShowLock != 0 ? SW_SHOW : SW_HIDE);
        if (m_nShowLock != 0) lock->SetCheck(BST_CHECKED);
    }
    UpdateData(FALSE);
}

void CSimpleInputDialogEx::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kEditID, m_strInput); }

void CSimpleInputDialogEx::TakeSelectedChoice() {
    if (auto* choices = GetDlgItemAs<CComboBox>(kChoiceID)) choices->GetLBText(choices->GetCurSel(), m_strResult);
}

BOOL CSimpleInputDialogEx::OnCommand(UINT id, UINT notifyCode) {
    if (id == static_cast<UINT>(kChoiceID) && notifyCode == CBN_SELCHANGE) {
        TakeSelectedChoice();
        return TRUE;
    }
    return CQVPreDataBaseDialog::OnCommand(id, notifyCode);
}

void CSimpleInputDialogEx::OnOK() {
    if (!m_vecChoices.empty()) {
        TakeSelectedChoice();
    } else {
        if (!UpdateData(TRUE)) return;
        m_strResult = m_strInput;
    }
    const auto* lock = GetDlgItemAs<CButton>(kLockID);
    m_nLockChecked = m_nShowLock != 0 && lock && lock->GetCheck() == BST_CHECKED ? 1 : 0;
    ApplyToBoundObject();
}

void CSimpleInputDialogEx::OnCancel() { CancelBound(); }

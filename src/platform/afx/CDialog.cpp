#include "platform/afx/CDialog.h"

#include <mutex>

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDataExchange.h"
#include "platform/afx/CListCtrl.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

std::mutex g_driverMutex;

CDialog::ModalDriver& CurrentDriver() {
    static CDialog::ModalDriver driver;
    return driver;
}

std::unique_ptr<CWnd> MakeControl(DialogControlKind kind) {
    switch (kind) {
        case DialogControlKind::PushButton:
            return std::make_unique<CButton>(false);
        case DialogControlKind::CheckBox:
            return std::make_unique<CButton>(true);
        case DialogControlKind::DropDownList:
            return std::make_unique<CComboBox>();
        case DialogControlKind::ListView:
            return std::make_unique<CListCtrl>();
        case DialogControlKind::Edit:
        case DialogControlKind::Label:
        case DialogControlKind::GroupBox:
            break;
    }
    return std::make_unique<CWnd>();
}

}  // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent) : m_template(dialogTemplate), m_pParent(parent) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    if (!m_bKeepControls) CreateControls();
    m_bEnded = false;
    m_nModalResult = IDCANCEL;
    OnInitDialog();
    ModalDriver driver;
    {
        std::lock_guard lock(g_driverMutex);
        driver = CurrentDriver();
    }
    // The driver runs outside the lock: it may open other dialogs.
    if (driver && !m_bEnded) driver(*this);
    if (!m_bEnded) EndDialog(IDCANCEL);
    return m_nModalResult;
}

void CDialog::EndDialog(int result) {
    m_bEnded = true;
    m_nModalResult = result;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.HasFailed() ? FALSE : TRUE;
}

CWnd* CDialog::GetDlgItem(int id) const {
    const auto found = m_mapControls.find(id);
    return found == m_mapControls.end() ? nullptr : found->second;
}

void CDialog::CheckDlgButton(int id, UINT check) {
    if (auto* button = GetDlgItemAs<CButton>(id)) button->SetCheck(static_cast<int>(check));
}

UINT CDialog::IsDlgButtonChecked(int id) const {
    const auto* button = GetDlgItemAs<CButton>(id);
    return button ? static_cast<UINT>(button->GetCheck()) : BST_UNCHECKED;
}

void CDialog::SetDlgItemText(int id, const CString& text) {
    if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

int CDialog::GetDlgItemText(int id, CString& text) const {
    text.Empty();
    if (const CWnd* control = GetDlgItem(id)) control->GetWindowText(text);
    return text.GetLength();
}

bool CDialog::ClickButton(int id) {
    auto* button = GetDlgItemAs<CButton>(id);
    if (!IsReachable(button)) return false;
    if (button->IsCheckBox()) button->SetCheck(button->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    OnCommand(static_cast<UINT>(id), BN_CLICKED);
    return true;
}

bool CDialog::SelectEntry(int id, int index) {
    auto* combo = GetDlgItemAs<CComboBox>(id);
    if (!IsReachable(combo) || index < 0 || index >= combo->GetCount()) return false;
    combo->SetCurSel(index);
    OnCommand(static_cast<UINT>(id), CBN_SELCHANGE);
    return true;
}

bool CDialog::EnterText(int id, const CString& text) {
    CWnd* control = GetDlgItem(id);
    const auto kind = m_mapKinds.find(id);
    if (!IsReachable(control) || kind == m_mapKinds.end() || kind->second != DialogControlKind::Edit) return false;
    control->SetWindowText(text);
    return true;
}

CDialog::ModalDriver CDialog::SetModalDriver(ModalDriver driver) {
    std::lock_guard lock(g_driverMutex);
    CurrentDriver().swap(driver);
    return driver;
}

void CDialog::BindControl(int id, CWnd& control) {
    CWnd* current = GetDlgItem(id);
    if (current == nullptr || current == &control) return;
    control.CopyWindowState(*current);
    m_mapControls[id] = &control;
}

bool CDialog::AnswerControl(int id, const CString& value) {
    const auto kind = m_mapKinds.find(id);
    if (kind == m_mapKinds.end()) return false;
    switch (kind->second) {
        case DialogControlKind::Edit:
            return EnterText(id, value);
        case DialogControlKind::DropDownList: {
            const auto* combo = GetDlgItemAs<CComboBox>(id);
            for (int index = 0; combo && index < combo->GetCount(); ++index) {
                CString entry;
                combo->GetLBText(index, entry);
                if (entry == value) return SelectEntry(id, index);
            }
            return false;
        }
        case DialogControlKind::CheckBox: {
            const auto* button = GetDlgItemAs<CButton>(id);
            if (!button || (value != "0" && value != "1")) return false;
            const int wanted = value == "1" ? BST_CHECKED : BST_UNCHECKED;
            return button->GetCheck() == wanted ? IsReachable(button) : ClickButton(id);
        }
        case DialogControlKind::PushButton:
        case DialogControlKind::Label:
        case DialogControlKind::GroupBox:
        case DialogControlKind::ListView:
            break;
    }
    return false;
}

void CDialog::MakeModelessControls() {
    if (!m_bKeepControls) CreateControls();
    m_bKeepControls = true;
    m_bEnded = false;
}

std::vector<CWnd*> CDialog::GetAllControls() const {
    std::vector<CWnd*> controls;
    for (const auto& control : m_vecOwnControls) {
        const auto bound = m_mapControls.find(control->GetDlgCtrlID());
        controls.push_back(bound != m_mapControls.end() && control->GetDlgCtrlID() != IDC_STATIC ? bound->second
                                                                                                   : control.get());
    }
    return controls;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(UINT id, UINT notifyCode) {
    if (notifyCode != BN_CLICKED) return FALSE;
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

void CDialog::CreateControls() {
    m_vecOwnControls.clear();
    m_mapControls.clear();
    m_mapKinds.clear();
    SetWindowText(m_template.title);
    for (const DialogControlTemplate& row : m_template.controls) {
        std::unique_ptr<CWnd> control = MakeControl(row.kind);
        control->SetDlgCtrlID(row.id);
        control->SetWindowText(row.caption);
        control->EnableWindow(row.enabled ? TRUE : FALSE);
        control->ShowWindow(row.visible ? SW_SHOW : SW_HIDE);
        if (row.id != IDC_STATIC) {
            m_mapControls[row.id] = control.get();
            m_mapKinds[row.id] = row.kind;
        }
        m_vecOwnControls.push_back(std::move(control));
    }
}

bool CDialog::IsReachable(const CWnd* control) const {
    return control != nullptr && !m_bEnded && control->IsWindowEnabled() && control->IsWindowVisible();
}

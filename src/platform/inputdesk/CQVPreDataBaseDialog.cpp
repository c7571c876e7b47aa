#include "platform/inputdesk/CQVPreDataBaseDialog.h"

IMPLEMENT_DYNAMIC(CQVPreDataBaseDialog, CDialog)

namespace {

constexpr DWORD kPreDialogPopup = 0x80000000;

}  // namespace

CQVPreDataBaseDialog::CQVPreDataBaseDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : CDialog(dialogTemplate, parent) {}

CQVPreDataBaseDialog::~CQVPreDataBaseDialog() { EndModeless(IDCANCEL); }

BOOL CQVPreDataBaseDialog::Create(UINT resourceID, CWnd* parent) {
    if (m_hWnd || resourceID != GetTemplate().id) return FALSE;
    m_hWnd = win32::CreateWindowHandle(this, win32::HandleFromWindow(parent));
    ModifyStyle(0, kPreDialogPopup | WS_CAPTION | WS_SYSMENU);
    SetWindowText(GetTemplate().title);
    for (const DialogControlTemplate& control : GetTemplate().controls) {
        auto child = std::make_unique<CWnd>();
        child->SetDlgCtrlID(control.id);
        child->SetWindowText(control.caption ? control.caption : "");
        child->ModifyStyle(0, WS_CHILD | WS_VISIBLE);
        win32::CreateWindowHandle(child.get(), m_hWnd);
        m_vecChild.push_back(std::move(child));
    }
    return TRUE;
}

void CQVPreDataBaseDialog::EndModeless(int result) {
    if (!m_hWnd) return;
    m_nModelessResult = result;
    win32::DestroyWindowHandle(m_hWnd);
    m_hWnd = nullptr;
    m_vecChild.clear();
}

CWnd* CQVPreDataBaseDialog::GetModelessControl(int id) const {
    for (const auto& child : m_vecChild) {
        if (child->GetDlgCtrlID() == id) return child.get();
    }
    return nullptr;
}

#include "platform/inputdesk/CQVPreDataBaseDialog.h"

#include "platform/inputdesk/CP0DataBase.h"
#include "platform/inputshell/CDrawableObject.h"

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

void CQVPreDataBaseDialog::BindObject(CRefDataObject* object) {
    const auto* drawable = dynamic_cast<CDrawableObject*>(object);
    m_pBoundDocument = drawable ? drawable->GetP0Data() : nullptr;
    m_nBoundID = m_pBoundDocument ? object->GetID() : 0;
}

CRefDataObject* CQVPreDataBaseDialog::GetBoundObject() const {
    return m_pBoundDocument ? m_pBoundDocument->Find(m_nBoundID) : nullptr;
}

void CQVPreDataBaseDialog::HideAndReturnFocus() {
    // The headless desktop keeps no keyboard focus to hand back.
    ShowWindow(SW_HIDE);
}

void CQVPreDataBaseDialog::ApplyToBoundObject() {
    if (!HasBoundObject()) {
        EndDialog(IDOK);
        return;
    }
    if (auto* object = dynamic_cast<CDrawableObject*>(GetBoundObject())) object->OnDimEditImp(this);
    HideAndReturnFocus();
}

void CQVPreDataBaseDialog::CancelBound() {
    if (!HasBoundObject()) {
        EndDialog(IDCANCEL);
        return;
    }
    HideAndReturnFocus();
}

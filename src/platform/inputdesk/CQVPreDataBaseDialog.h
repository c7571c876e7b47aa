#pragma once
// The base of the editor's dialogs: a dialog of the class library that can
// also be made as a modeless window under a parent window. The modeless
// window is a handle with one child window per control of the template;
// its style starts as a captioned pop-up with a system menu.
#include <memory>
#include <vector>

#include "platform/afx/CDialog.h"
#include "platform/win32/WindowHandles.h"

class CP0DataBase;
class CRefDataObject;

class CQVPreDataBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CQVPreDataBaseDialog)
public:
    CQVPreDataBaseDialog(const DialogTemplate& dialogTemplate, CWnd* parent);
    ~CQVPreDataBaseDialog() override;

    // Makes the modeless window of the template's resource id under the
    // parent's window; false when the id is not the template's or the window
    // exists.
    BOOL Create(UINT resourceID, CWnd* parent);
    // Ends the modeless window with the code; the dialog object stays.
    void EndModeless(int result);
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The child window of the control id, null without a window.
    CWnd* GetModelessControl(int id) const;
    int GetModelessResult() const { return m_nModelessResult; }

    // The object a property dialog applies to, kept as its document and
    // document id: an undo or a delete may free the object while the dialog
    // stays open, and the dialog then finds nothing at OK. Null unbinds.
    void BindObject(CRefDataObject* object);
    bool HasBoundObject() const { return m_pBoundDocument != nullptr; }
    // The live object of the bound id, null when none is bound or it is gone.
    CRefDataObject* GetBoundObject() const;
    // Hides the window.
    void HideAndReturnFocus();

protected:
    // The property dialogs' OK after the fields were read back: the bound
    // object (when it still exists) takes them, then the dialog hides; with
    // no object bound, a plain OK.
    void ApplyToBoundObject();
    // Cancel: hides with an object bound, else a plain cancel.
    void CancelBound();

private:
    HWND m_hWnd = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_vecChild;
    int m_nModelessResult = 0;
    CP0DataBase* m_pBoundDocument = nullptr;
    unsigned m_nBoundID = 0;
};

#pragma once
// The exchange between a dialog's controls and its members. Showing
// (m_bSaveAndValidate false) writes each member into its control; saving
// reads each control back into its member and validates it. A control text
// that is not a number of the member's kind is shown to the user, leaves the
// member as it was and fails the exchange; the exchanges after a failure do
// nothing, so that no member is taken from a form the user must correct.
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

class CDialog;
class CWnd;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    bool HasFailed() const { return m_bFailed; }
    void Fail() { m_bFailed = true; }

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;

private:
    bool m_bFailed = false;
};

// Makes the member the dialog's control of that id: it takes over the state
// of the control the template made, and the dialog answers it from then on.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// A check box and an int flag (0 unticked, 1 ticked).
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// A whole number, optionally signed, with blanks around it.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// A number, shown with 15 significant digits.
void DDX_Text(CDataExchange* pDX, int id, double& value);

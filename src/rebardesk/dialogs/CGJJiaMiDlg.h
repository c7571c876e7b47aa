#pragma once
// The modeless dialog "箍筋加密" (resource 9750) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"
#include "platform/numerics/CDblPoint.h"

class CGJJiaMiDlg : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CGJJiaMiDlg)
public:
    static constexpr UINT IDD = 9750;
    static constexpr int kInputID = 1000;

    explicit CGJJiaMiDlg(CWnd* parent);
    ~CGJJiaMiDlg() override = default;

    // The texts as typed: a zone bound is a number or a formula of L and R,
    // the x of the left and right end lines.
    CString m_strZoneStart;
    CString m_strZoneEnd;
    CString m_strSpacing;
    // Picked points are written measured from it.
    CDblPoint m_ptOrigin;
    CP0DataBase* m_pDocument = nullptr;
};

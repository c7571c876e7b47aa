#pragma once
// The modeless dialog "纵向布置" (resource 9736) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CZXDlg : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CZXDlg)
public:
    static constexpr UINT IDD = 9736;
    static constexpr int kInputID = 1000;

    explicit CZXDlg(CWnd* parent);
    ~CZXDlg() override = default;
};

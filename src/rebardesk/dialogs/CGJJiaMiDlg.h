#pragma once
// The modeless dialog "箍筋加密" (resource 9750) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CGJJiaMiDlg : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CGJJiaMiDlg)
public:
    static constexpr UINT IDD = 9750;
    static constexpr int kInputID = 1000;

    explicit CGJJiaMiDlg(CWnd* parent);
    ~CGJJiaMiDlg() override = default;
};

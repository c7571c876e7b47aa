#pragma once
// The modeless dialog "箍筋属性" (resource 9704) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CLayotSimplyDlg : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CLayotSimplyDlg)
public:
    static constexpr UINT IDD = 9704;
    static constexpr int kInputID = 1000;

    explicit CLayotSimplyDlg(CWnd* parent);
    ~CLayotSimplyDlg() override = default;
};

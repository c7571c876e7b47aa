#pragma once
// The modeless dialog "抗剪连接件属性" (resource 9809) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CKangJianDlg : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CKangJianDlg)
public:
    static constexpr UINT IDD = 9809;
    static constexpr int kInputID = 1000;

    explicit CKangJianDlg(CWnd* parent);
    ~CKangJianDlg() override = default;
};

#pragma once
// The modeless dialog "钢筋属性" (resource 9813) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CLayoutDlg : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CLayoutDlg)
public:
    static constexpr UINT IDD = 9813;
    static constexpr int kInputID = 1000;

    explicit CLayoutDlg(CWnd* parent);
    ~CLayoutDlg() override = default;
};

#pragma once
// The modeless dialog "横竖肋属性" (resource 9757) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CJiaJinLeiDlg : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CJiaJinLeiDlg)
public:
    static constexpr UINT IDD = 9757;
    static constexpr int kInputID = 1000;

    explicit CJiaJinLeiDlg(CWnd* parent);
    ~CJiaJinLeiDlg() override = default;
};

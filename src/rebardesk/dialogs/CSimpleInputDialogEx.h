#pragma once
// The modeless dialog "Dialog" (resource 9717) of the editor's view. Its
// fields and their exchange come with the editor's commands: it holds an
// input field, OK and Cancel.
#include "platform/inputdesk/CQVPreDataBaseDialog.h"

class CSimpleInputDialogEx : public CQVPreDataBaseDialog {
    DECLARE_DYNAMIC(CSimpleInputDialogEx)
public:
    static constexpr UINT IDD = 9717;
    static constexpr int kInputID = 1000;

    explicit CSimpleInputDialogEx(CWnd* parent);
    ~CSimpleInputDialogEx() override = default;
};

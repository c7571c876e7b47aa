#pragma once
// The command "INS" (全部钢筋). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CSteelInstanceHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CSteelInstanceHandler)
public:
    CSteelInstanceHandler() = default;
    ~CSteelInstanceHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

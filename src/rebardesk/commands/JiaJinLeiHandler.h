#pragma once
// The command "JJL" (设置横竖肋). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class JiaJinLeiHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(JiaJinLeiHandler)
public:
    JiaJinLeiHandler() = default;
    ~JiaJinLeiHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

#pragma once
// The command "GJ" (设置箍筋). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class GuJinHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(GuJinHandler)
public:
    GuJinHandler() = default;
    ~GuJinHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

#pragma once
// The command "KJ" (设置抗剪连接件). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class KangJianHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(KangJianHandler)
public:
    KangJianHandler() = default;
    ~KangJianHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

#pragma once
// The command "PT" (点创建钢筋). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CPointLinkHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CPointLinkHandler)
public:
    CPointLinkHandler() = default;
    ~CPointLinkHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

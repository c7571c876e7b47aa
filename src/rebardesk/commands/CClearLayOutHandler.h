#pragma once
// The command "CA" (清空参考面). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CClearLayOutHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CClearLayOutHandler)
public:
    CClearLayOutHandler() = default;
    ~CClearLayOutHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

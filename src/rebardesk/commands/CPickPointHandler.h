#pragma once
// The command "point" (点选取). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CPickPointHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CPickPointHandler)
public:
    CPickPointHandler() = default;
    ~CPickPointHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

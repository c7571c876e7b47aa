#pragma once
// The command "TS" (钢筋布置). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CAddSteelInSectionHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CAddSteelInSectionHandler)
public:
    CAddSteelInSectionHandler() = default;
    ~CAddSteelInSectionHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

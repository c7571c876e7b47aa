#pragma once
// The command "Ratio" (体积配筋率). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CSetSteelRatioHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CSetSteelRatioHandler)
public:
    CSetSteelRatioHandler() = default;
    ~CSetSteelRatioHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

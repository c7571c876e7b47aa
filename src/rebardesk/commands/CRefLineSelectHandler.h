#pragma once
// The command "SREF" (选择参考线). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CRefLineSelectHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CRefLineSelectHandler)
public:
    CRefLineSelectHandler() = default;
    ~CRefLineSelectHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

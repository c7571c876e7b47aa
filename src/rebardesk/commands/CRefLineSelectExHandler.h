#pragma once
// The command "SREFEX" (选择参考线). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CRefLineSelectExHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CRefLineSelectExHandler)
public:
    CRefLineSelectExHandler() = default;
    ~CRefLineSelectExHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

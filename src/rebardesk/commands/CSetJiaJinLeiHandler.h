#pragma once
// The command "SJ" (横竖肋类型). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CSetJiaJinLeiHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CSetJiaJinLeiHandler)
public:
    CSetJiaJinLeiHandler() = default;
    ~CSetJiaJinLeiHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

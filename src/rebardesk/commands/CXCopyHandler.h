#pragma once
// The command "XCopy" (块复制). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CXCopyHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CXCopyHandler)
public:
    CXCopyHandler() = default;
    ~CXCopyHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

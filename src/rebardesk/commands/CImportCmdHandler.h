#pragma once
// The command "IM" (导入钢筋数据). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CImportCmdHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CImportCmdHandler)
public:
    CImportCmdHandler() = default;
    ~CImportCmdHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

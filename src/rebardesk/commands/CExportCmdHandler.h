#pragma once
// The command "ET" (导出钢筋数据). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CExportCmdHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CExportCmdHandler)
public:
    CExportCmdHandler() = default;
    ~CExportCmdHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

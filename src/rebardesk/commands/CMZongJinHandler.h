#pragma once
// The command "ZJX" (设置侧面纵筋). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CMZongJinHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CMZongJinHandler)
public:
    CMZongJinHandler() = default;
    ~CMZongJinHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

#pragma once
// The command "XJ" (设置斜筋). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class XieJinHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(XieJinHandler)
public:
    XieJinHandler() = default;
    ~XieJinHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

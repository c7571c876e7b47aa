#pragma once
// The command "ZJ" (设置纵筋). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class ZongJinHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(ZongJinHandler)
public:
    ZongJinHandler() = default;
    ~ZongJinHandler() override = default;

    // The prompts and the default answers they show, remembered for the rest
    // of the program run: an answer replaces the remembered text.
    static const char* const kOffsetPrompt;
    static const char* const kEndPrompt;
    static CString m_sOffsetAnswer;
    static CString m_sEndAnswer;

    void HandleInput(const CString& text, int source) override;
};

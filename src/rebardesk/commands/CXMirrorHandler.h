#pragma once
// The command "XMirror" (块镜像). The framework makes a new handler for each
// run; its prompts come with the editor's commands, so every input is
// ignored.
#include "platform/inputdesk/CQVPreEditorCmdHandler.h"

class CXMirrorHandler : public CQVPreEditorCmdHandler {
    DECLARE_DYNCREATE(CXMirrorHandler)
public:
    CXMirrorHandler() = default;
    ~CXMirrorHandler() override = default;

    void HandleInput(const CString& text, int source) override;
};

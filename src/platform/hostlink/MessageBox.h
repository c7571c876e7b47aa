#pragma once
// The host's modal message box: a text the user must acknowledge. One hook
// is current for the whole process. The terminal host has nobody to click
// OK while a job runs, so by default the box never waits: its text is
// recorded in the host's message output as a warning and the box answers OK
// at once. A desktop host installs a hook that shows a real box.
#include <functional>

#include "platform/afx/CString.h"

namespace hostlink {

// The buttons of a box. A box that asks (every box but the OK box) answers
// the refusing button when nobody is there to click: Cancel, or No for the
// Yes-No box, so that an unattended host never agrees to what was asked.
constexpr int kButtonsOk = 0;
constexpr int kButtonsOkCancel = 1;
constexpr int kButtonsYesNoCancel = 3;
constexpr int kButtonsYesNo = 4;
constexpr int kAnswerOk = 1;

// The text is GBK; the answer is the button the user chose.
using MessageBoxHook = std::function<int(const CString& text, int buttons)>;

int ShowMessageBox(const CString& text, int buttons = kButtonsOk);
// Installs hook (empty: the default) and returns the one it replaces.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

class MessageBoxHookScope {
public:
    explicit MessageBoxHookScope(MessageBoxHook hook) : m_previous(SetMessageBoxHook(std::move(hook))) {}
    ~MessageBoxHookScope() { SetMessageBoxHook(std::move(m_previous)); }
    MessageBoxHookScope(const MessageBoxHookScope&) = delete;
    MessageBoxHookScope& operator=(const MessageBoxHookScope&) = delete;

private:
    MessageBoxHook m_previous;
};

}  // namespace hostlink

#include "platform/hostlink/MessageBox.h"

#include <mutex>

#include "platform/hostlink/AskHook.h"
#include "platform/hostlink/HostLink.h"

namespace hostlink {

namespace {

std::mutex g_boxMutex;

MessageBoxHook& CurrentMessageBoxHook() {
    static MessageBoxHook hook;
    return hook;
}

}  // namespace

int ShowMessageBox(const CString& text, int buttons) {
    MessageBoxHook hook;
    {
        std::lock_guard lock(g_boxMutex);
        hook = CurrentMessageBoxHook();
    }
    // The hook runs outside the lock: a real box waits for the user.
    if (hook) return hook(text, buttons);
    vn_print_info(kMessageWarning, "%s", text.GetString());
    switch (buttons) {
        case kButtonsOkCancel:
        case kButtonsYesNoCancel: return kAnswerCancel;
        case kButtonsYesNo: return kAnswerNo;
        default: return kAnswerOk;
    }
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard lock(g_boxMutex);
    CurrentMessageBoxHook().swap(hook);
    return hook;
}

}  // namespace hostlink

#include "platform/hostlink/AskHook.h"

#include <mutex>

namespace hostlink {

namespace {

std::mutex g_askMutex;

AskHook& CurrentHook() {
    static AskHook hook;
    return hook;
}

}  // namespace

int AskYesNoCancel(const CString& question) {
    AskHook hook;
    {
        std::lock_guard lock(g_askMutex);
        hook = CurrentHook();
    }
    // The hook runs outside the lock: it may take its time or ask again.
    return hook ? hook(question) : kAnswerYes;
}

AskHook SetAskHook(AskHook hook) {
    std::lock_guard lock(g_askMutex);
    CurrentHook().swap(hook);
    return hook;
}

}  // namespace hostlink

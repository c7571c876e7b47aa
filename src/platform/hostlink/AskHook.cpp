#include "platform/hostlink/AskHook.h"

#include <mutex>

namespace hostlink {

namespace {

std::mutex g_askMutex;

AskHook& CurrentAskHook() {
    static AskHook hook;
    return hook;
}

}  // namespace

int AskYesNoCancel(const CString& question) {
    AskHook hook;
    {
        std::lock_guard lock(g_askMutex);
        hook = CurrentAskHook();
    }
    // The hook runs outside the lock: it may take its time or ask again.
    return hook ? hook(question) : kAnswerYes;
}

AskHook SetAskHook(AskHook hook) {
    std::lock_guard lock(g_askMutex);
    CurrentAskHook().swap(hook);
    return hook;
}

}  // namespace hostlink

#include "platform/hostlink/ShellOpen.h"

#include <mutex>

namespace hostlink {

namespace {

std::mutex g_shellMutex;

ShellOpenHook& CurrentShellOpenHook() {
    static ShellOpenHook hook;
    return hook;
}

}  // namespace

bool ShellExecuteVerb(const CString& verb, const CString& path) {
    ShellOpenHook hook;
    {
        std::lock_guard lock(g_shellMutex);
        hook = CurrentShellOpenHook();
    }
    return hook ? hook(verb, path) : false;
}

ShellOpenHook SetShellOpenHook(ShellOpenHook hook) {
    std::lock_guard lock(g_shellMutex);
    CurrentShellOpenHook().swap(hook);
    return hook;
}

}  // namespace hostlink

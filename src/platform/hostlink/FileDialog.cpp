#include "platform/hostlink/FileDialog.h"

#include <mutex>

namespace hostlink {

namespace {

std::mutex g_fileDialogMutex;

FileDialogHook& CurrentFileDialogHook() {
    static FileDialogHook hook;
    return hook;
}

}  // namespace

bool AskFileName(const FileDialogRequest& request, CString& path) {
    FileDialogHook hook;
    {
        std::lock_guard lock(g_fileDialogMutex);
        hook = CurrentFileDialogHook();
    }
    // The hook runs outside the lock: a real dialog waits for the user.
    return hook ? hook(request, path) : false;
}

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
    std::lock_guard lock(g_fileDialogMutex);
    CurrentFileDialogHook().swap(hook);
    return hook;
}

}  // namespace hostlink

#pragma once
// Where the platform's file dialog goes: the program asks for a file to open
// or to save and gets a path, or nothing when the user cancels. One hook is
// current for the whole process. Without one nobody is there to choose, and
// the dialog is cancelled; the terminal host answers it from its arguments.
#include <functional>

#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

namespace hostlink {

// Options of the request.
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;

struct FileDialogRequest {
    bool open = true;      // false: a file to save
    CString defaultExtension;  // without the dot, added to a name typed without one
    CString fileName;      // the initial name
    DWORD flags = 0;
    CString filter;        // "description|pattern|..." pairs
};

// Texts are GBK. True with the chosen path; false when cancelled.
using FileDialogHook = std::function<bool(const FileDialogRequest& request, CString& path)>;

bool AskFileName(const FileDialogRequest& request, CString& path);
// Installs hook (empty: none) and returns the one it replaces.
FileDialogHook SetFileDialogHook(FileDialogHook hook);

class FileDialogHookScope {
public:
    explicit FileDialogHookScope(FileDialogHook hook) : m_previous(SetFileDialogHook(std::move(hook))) {}
    ~FileDialogHookScope() { SetFileDialogHook(std::move(m_previous)); }
    FileDialogHookScope(const FileDialogHookScope&) = delete;
    FileDialogHookScope& operator=(const FileDialogHookScope&) = delete;

private:
    FileDialogHook m_previous;
};

}  // namespace hostlink

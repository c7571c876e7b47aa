#pragma once
// Where the shell's verbs on a file go ("open": show the file in the
// program the desktop associates with it). One hook is current for the whole
// process. No shell is ever run from here: without a hook nothing happens,
// and the terminal host's hook only prints the path it would open.
#include <functional>

#include "platform/afx/CString.h"

namespace hostlink {

// The verb and the path are GBK; true when the hook carried the verb out.
using ShellOpenHook = std::function<bool(const CString& verb, const CString& path)>;

bool ShellExecuteVerb(const CString& verb, const CString& path);
// Installs hook (empty: none) and returns the one it replaces.
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);

class ShellOpenHookScope {
public:
    explicit ShellOpenHookScope(ShellOpenHook hook) : m_previous(SetShellOpenHook(std::move(hook))) {}
    ~ShellOpenHookScope() { SetShellOpenHook(std::move(m_previous)); }
    ShellOpenHookScope(const ShellOpenHookScope&) = delete;
    ShellOpenHookScope& operator=(const ShellOpenHookScope&) = delete;

private:
    ShellOpenHook m_previous;
};

}  // namespace hostlink

#pragma once
// Where the shell's verbs on a file go ("open": show the file in the
// program the desktop associates with it), and where starting a program
// goes. One hook of each is current for the whole process. No shell is ever
// run from here: without a hook nothing happens; the terminal host's open
// hook only prints the path it would open, and its start hook starts the
// program with its one argument.
#include <functional>

#include "platform/afx/CString.h"

namespace hostlink {

// The verb and the path are GBK; true when the hook carried the verb out.
using ShellOpenHook = std::function<bool(const CString& verb, const CString& path)>;

bool ShellExecuteVerb(const CString& verb, const CString& path);
// Installs hook (empty: none) and returns the one it replaces.
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);

// Where starting a program with one parameter text goes, as the desktop's
// shell starts it ("open" the program, the parameter as its command line).
// Both texts are GBK; true when the hook started the program. Without a
// hook nothing is started.
using ShellStartHook = std::function<bool(const CString& program, const CString& parameter)>;

bool ShellStartProgram(const CString& program, const CString& parameter);
// Installs hook (empty: none) and returns the one it replaces.
ShellStartHook SetShellStartHook(ShellStartHook hook);

// What the terminal host does: the parameter, its enclosing double quotes
// dropped, becomes the program's only argument, and the program is started
// directly, never through a shell, and not waited for. False when it could
// not be started (a program that does not exist, an empty parameter).
bool SpawnWithOneArgument(const CString& program, const CString& parameter);

class ShellStartHookScope {
public:
    explicit ShellStartHookScope(ShellStartHook hook) : m_previous(SetShellStartHook(std::move(hook))) {}
    ~ShellStartHookScope() { SetShellStartHook(std::move(m_previous)); }
    ShellStartHookScope(const ShellStartHookScope&) = delete;
    ShellStartHookScope& operator=(const ShellStartHookScope&) = delete;

private:
    ShellStartHook m_previous;
};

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

#include "platform/hostlink/ShellOpen.h"

#include <spawn.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "platform/afx/CodePage.h"

namespace hostlink {

namespace {

std::mutex g_shellMutex;

ShellOpenHook& CurrentShellOpenHook() {
    static ShellOpenHook hook;
    return hook;
}

ShellStartHook& CurrentShellStartHook() {
    static ShellStartHook hook;
    return hook;
}

// The current hook is copied under the lock and called outside it, so that
// a hook may install another.
template <class Hook>
bool CallShellHook(const Hook& current, const CString& first, const CString& second) {
    Hook hook;
    {
        std::lock_guard lock(g_shellMutex);
        hook = current;
    }
    return hook ? hook(first, second) : false;
}

template <class Hook>
Hook ReplaceShellHook(Hook& current, Hook hook) {
    std::lock_guard lock(g_shellMutex);
    current.swap(hook);
    return hook;
}

// The parameter as the program's argument: a text in double quotes is one
// argument without them.
std::string UnquotedArgument(const CString& parameter) {
    std::string text = parameter.GetString();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

bool ShellExecuteVerb(const CString& verb, const CString& path) {
    return CallShellHook(CurrentShellOpenHook(), verb, path);
}

ShellOpenHook SetShellOpenHook(ShellOpenHook hook) { return ReplaceShellHook(CurrentShellOpenHook(), std::move(hook)); }

bool ShellStartProgram(const CString& program, const CString& parameter) {
    return CallShellHook(CurrentShellStartHook(), program, parameter);
}

ShellStartHook SetShellStartHook(ShellStartHook hook) {
    return ReplaceShellHook(CurrentShellStartHook(), std::move(hook));
}

bool SpawnWithOneArgument(const CString& program, const CString& parameter) {
    const std::string argument = UnquotedArgument(parameter);
    if (program.IsEmpty() || argument.empty()) return false;
    // Both are paths: the program's and the file it is to show.
    std::string path = codepage::ToFsPath(program).string();
    std::string file = codepage::ToFsPath(CString(argument.c_str())).string();
    char* arguments[] = {path.data(), file.data(), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) == 0;
}

}  // namespace hostlink

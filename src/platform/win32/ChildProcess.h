#pragma once
// Runs an outside program as a child process, in place of the hidden shell
// start of the desktop: from an argument vector (never through a shell, so
// no text of a path or name can change what runs), the program looked up on
// the search path, its standard input a file and its working folder set in
// the child only, so the process's own current folder never changes. The
// child's exit is awaited within a bound; one that outlives it is killed,
// so nothing reads a file it is still writing.
#include <string>
#include <vector>

#include "platform/afx/CString.h"

namespace win32 {

struct ChildOutcome {
    // The program could be started (errno in m_nError otherwise).
    bool m_bStarted = false;
    // It ran past the bound and was killed.
    bool m_bTimedOut = false;
    // Its exit status when it exited by itself, else -1.
    int m_nExitCode = -1;
    int m_nError = 0;

    bool Succeeded() const { return m_bStarted && !m_bTimedOut && m_nExitCode == 0; }
};

// The arguments' first is the program. An empty input file gives the child
// an empty standard input; its output and errors are discarded. The wait
// polls every pollMilliseconds, at most polls times. Paths are GBK text.
ChildOutcome RunChildProcess(const std::vector<std::string>& arguments, const CString& inputFile,
                             const CString& workingFolder, int pollMilliseconds, int polls);

}  // namespace win32

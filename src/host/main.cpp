// The command-line host: it shows the libraries' messages on the terminal,
// turns Ctrl-C into the stop request, names on stdout the files it would
// open, starts the programs a command starts, and runs one job.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Job.h"
#include "host/JobMessages.h"
#include "host/ProjectModel.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/ProgressSink.h"
#include "platform/hostlink/ShellOpen.h"
#include "platform/hostlink/StopOnInterrupt.h"
#include "platform/hostlink/TerminalProgress.h"
#include "platform/hostlink/TerminalSink.h"

namespace {

// Longer than any line a job prints.
constexpr std::size_t kStdoutBufferBytes = 1 << 16;

// Runs the job of the command line; `solve` says whether it is the solve job.
int RunHost(int argc, char** argv, bool& solve) {
    // Whatever a job prints with printf leaves in whole lines, as the
    // messages on stderr do, so that the two never cut into each other's
    // lines when both go to one file.
    std::setvbuf(stdout, nullptr, _IOLBF, kStdoutBufferBytes);
    hostlink::StopOnInterrupt stopOnInterrupt;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool verbose = host::TakeOption(arguments, "--verbose") | host::TakeOption(arguments, "-v");
    host::SetVerboseOutput(verbose);
    solve = !arguments.empty() && arguments.front() == "solve";
    auto terminal = std::make_shared<hostlink::TerminalSink>(stderr, verbose);
    hostlink::MessageSinkScope messages(terminal);
    std::optional<hostlink::ProgressSinkScope> progress;
    if (terminal->IsTerminal()) progress.emplace(std::make_shared<hostlink::TerminalProgress>(terminal));
    // No shell is run from the terminal: a file the program would show the
    // user is named on stdout instead.
    hostlink::ShellOpenHookScope shell([](const CString& verb, const CString& path) {
        // The path as Linux spells it, with '/'.
        std::printf("would %s: %s\n", codepage::GbkToUtf8(verb.GetString()).c_str(),
                    codepage::ToFsPath(path).string().c_str());
        return true;
    });
    // A program that a command starts (the result viewer) is started with
    // its one argument, never through a shell; one that cannot start is
    // named as an error, which fails the job.
    hostlink::ShellStartHookScope start([](const CString& program, const CString& parameter) {
        if (hostlink::SpawnWithOneArgument(program, parameter)) return true;
        vn_print_info(hostlink::kMessageError, "程序\"%s\"未能启动", program.GetString());
        return false;
    });
    return host::RunCommandLine(arguments);
}

}  // namespace

int main(int argc, char** argv) {
    bool solve = false;
    const int status = RunHost(argc, argv, solve);
    // The terminal's sinks and hooks are closed by now, their last lines
    // out: a solve that has stored all it writes may leave the project to
    // the exit. Only the solve job itself: a job that solves among its
    // steps goes on with the project after the solve.
    if (solve) host::EndLeavingProject(status);
    return status;
}

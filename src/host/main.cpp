// The command-line host: it shows the libraries' messages on the terminal,
// turns Ctrl-C into the stop request and runs one job.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Job.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/ProgressSink.h"
#include "platform/hostlink/StopOnInterrupt.h"
#include "platform/hostlink/TerminalProgress.h"
#include "platform/hostlink/TerminalSink.h"

int main(int argc, char** argv) {
    hostlink::StopOnInterrupt stopOnInterrupt;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool verbose = host::TakeOption(arguments, "--verbose");
    auto terminal = std::make_shared<hostlink::TerminalSink>(stderr, verbose);
    hostlink::MessageSinkScope messages(terminal);
    std::optional<hostlink::ProgressSinkScope> progress;
    if (terminal->IsTerminal()) progress.emplace(std::make_shared<hostlink::TerminalProgress>(terminal));
    return host::RunCommandLine(arguments);
}

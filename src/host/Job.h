#pragma once
// A job of the command-line host: "varnel NAME ARGUMENTS...". Adding a job is
// one row in the table of JobTable.cpp, which holds everything its help
// shows ("varnel NAME --help").
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/afx/CString.h"

namespace host {

struct Job {
    const char* name;
    const char* arguments;  // as shown in the usage, e.g. "FOLDER"
    const char* summary;    // one line, in the list of "varnel help"
    // Each argument and option of the usage with its meaning, one a line:
    // "WORD\tmeaning".
    const char* details;
    // Whole command lines, one a line, each starting "varnel NAME".
    const char* example;
    int minArguments;
    int maxArguments;
    // Arguments as GBK text. True when the job did what it was asked.
    bool (*run)(const std::vector<CString>& arguments);
    // The argument naming the file the job writes, locked for the job's
    // duration; -1 for a job that writes no project.
    int lockedArgument = -1;
};

std::span<const Job> Jobs();
const Job* FindJob(std::string_view name);

// Removes every occurrence of the option from the arguments; true when there
// was one.
bool TakeOption(std::vector<std::string>& arguments, std::string_view option);

// Marks the running job's failure as bad usage (exit code 2): for a job that
// finds its arguments in a form its usage does not allow once it reads
// them, after it has reported the error.
void FailUsage();

// Runs the command line (the arguments after the program's name, options
// taken out) and gives the process exit code: 0 done, 1 failed (or an error
// was reported), 2 bad usage, 130 stopped by the user.
int RunCommandLine(const std::vector<std::string>& arguments);

}  // namespace host

#include <cstdio>
#include <cstring>

#include "host/AddModelJob.h"
#include "host/DemoJob.h"
#include "host/Job.h"
#include "host/MaterialsJob.h"
#include "host/ProjectJobs.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace host {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitStopped = 130;  // as a shell reports a process ended by Ctrl-C

bool RunHelpJob(const std::vector<CString>& arguments);

const Job kJobs[] = {
    {"help", "", "show the jobs of the host", 0, 0, RunHelpJob},
    {"demo", "FOLDER", "run the demonstration job, writing only inside FOLDER", 1, 1, RunDemoJob},
    {"new", "FILE.vnr", "create an empty project and save it (an existing file is kept)", 1, 1, RunNewJob},
    {"info", "FILE", "open a project and list its models and tables with their entry counts", 1, 1, RunInfoJob},
    {"save-as", "FILE OUT", "open a project and save it as OUT (.vnr, or .Json for the JSON form)", 2, 2,
     RunSaveAsJob},
    {"add-model", "FILE.vnr NAME [CODE]", "add a model on a design code to a project and save it", 2, 3, RunAddModelJob},
    {"materials", "FILE.vnr MODEL", "list a model's material definitions with their materials' values", 2, 2, RunMaterialsJob},
};

void PrintUsage(std::FILE* stream) {
    std::fprintf(stream, "usage: varnel --version\n");
    for (const Job& job : kJobs) {
        std::fprintf(stream, "       varnel %s%s%s\n", job.name, *job.arguments ? " " : "", job.arguments);
    }
}

bool RunHelpJob(const std::vector<CString>&) {
    std::printf("varnel %s: the command-line host of Varnel core, for the design and checking of bridges\n\n",
                VARNEL_VERSION);
    PrintUsage(stdout);
    std::printf("\njobs:\n");
    for (const Job& job : kJobs) std::printf("  %-8s %s\n", job.name, job.summary);
    std::printf("\nMessages go to stderr, each prefixed with its level. Ctrl-C asks the running job to stop.\n");
    return true;
}

bool IsOneOf(const char* text, std::initializer_list<const char*> choices) {
    for (const char* choice : choices) {
        if (std::strcmp(text, choice) == 0) return true;
    }
    return false;
}

// Arguments come from the shell as UTF-8; the system works in GBK.
std::vector<CString> GbkArguments(int first, int argc, char** argv) {
    std::vector<CString> arguments;
    for (int i = first; i < argc; ++i) arguments.emplace_back(codepage::DecodeText(argv[i]));
    return arguments;
}

int RunJob(const Job& job, const std::vector<CString>& arguments) {
    const int count = static_cast<int>(arguments.size());
    if (count < job.minArguments || count > job.maxArguments) {
        vn_print_info(hostlink::kMessageError, "job \"%s\" takes %s%s", job.name, *job.arguments ? "" : "no arguments",
                      job.arguments);
        PrintUsage(stderr);
        return kExitUsage;
    }
    command_line_interface* cli = GetCommandLineInterface();
    cli->reset_total_error_count();
    vn_global_parameters::clear_stop_calculate();
    const bool done = job.run(arguments);
    if (vn_global_parameters::need_stop_calculate()) {
        vn_print_info(hostlink::kMessageWarning, "job \"%s\" stopped by the user", job.name);
        return kExitStopped;
    }
    if (!done || cli->get_total_error_count() > 0) return kExitFailed;
    return kExitDone;
}

}  // namespace

std::span<const Job> Jobs() {
    return kJobs;
}

const Job* FindJob(std::string_view name) {
    for (const Job& job : kJobs) {
        if (name == job.name) return &job;
    }
    return nullptr;
}

int RunCommandLine(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    const char* name = argv[1];
    if (IsOneOf(name, {"--version", "-V"})) {
        std::printf("varnel %s\n", VARNEL_VERSION);
        return kExitDone;
    }
    if (IsOneOf(name, {"--help", "-h"})) name = "help";
    const Job* job = FindJob(name);
    if (!job) {
        vn_print_info(hostlink::kMessageError, "unknown job \"%s\"; \"varnel help\" lists the jobs",
                      codepage::DecodeText(name).c_str());
        return kExitUsage;
    }
    return RunJob(*job, GbkArguments(2, argc, argv));
}

}  // namespace host

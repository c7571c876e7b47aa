#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "host/project/AddComponentJob.h"
#include "host/project/AddModelJob.h"
#include "host/project/AddSectionJob.h"
#include "host/codes/CombineJob.h"
#include "host/model/ComponentsJob.h"
#include "host/demo/DemoJob.h"
#include "host/codes/DesignCodeJobs.h"
#include "host/model/ElementsJob.h"
#include "host/project/ExportChecksJob.h"
#include "host/project/ExportXmlJob.h"
#include "host/stages/HingeJob.h"
#include "host/Job.h"
#include "host/JobMessages.h"
#include "host/JobLock.h"
#include "host/ProjectModel.h"
#include "platform/blockstore/CVnDataFile.h"
#include "host/model/LoadCasesJob.h"
#include "host/model/MaterialsJob.h"
#include "host/analysis/PostProcessJob.h"
#include "host/project/ProjectJobs.h"
#include "host/query/QueryJob.h"
#include "host/query/QuerySettingsJob.h"
#include "host/rebar/RebarJob.h"
#include "host/analysis/RecalcJob.h"
#include "host/rebar/SteelJob.h"
#include "host/rebar/ScriptJobs.h"
#include "host/rebar/TendonsJob.h"
#include "host/analysis/ResultsJob.h"
#include "host/section/SectionCheckJob.h"
#include "host/section/SectionJob.h"
#include "host/analysis/SolveJob.h"
#include "host/stages/StageJobs.h"
#include "host/analysis/SubstructureJob.h"
#include "host/stages/WaveJob.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "codes/rules/CVLGuiFanRule.h"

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
    {"new", "FILE.vnr", "create an empty project and save it (an existing file is kept)", 1, 1, RunNewJob, 0},
    {"info", "FILE", "open a project and list its models and tables with their entry counts", 1, 1, RunInfoJob},
    {"save-as", "FILE OUT", "open a project and save it as OUT (.vnr, or .Json for the JSON form)", 2, 2,
     RunSaveAsJob, 1},
    {"add-model", "FILE.vnr NAME [CODE]", "add a model on a design code to a project and save it", 2, 3, RunAddModelJob, 0},
    {"add-component", "FILE.vnr MODEL COMPONENT.json",
     "add a component given in its JSON form (\"classname\" and the class's keys) to a model and save the project",
     3, 3, RunAddComponentJob, 0},
    {"add-stage", "FILE.vnr MODEL NAME STAGE.json [--earthquake] | FILE.vnr MODEL --operation OPER.json",
     "append a construction stage (with --earthquake an earthquake stage) read from its JSON form to a model's "
     "stages as NAME and save the project; with --operation set the model's operation stage (its loads, moving "
     "live loads, buckling definition and concurrent-reaction groups) from its JSON form",
     4, 5, RunAddStageJob, 0},
    {"stages", "FILE.vnr MODEL [NUMBER | --earthquake | --overload]",
     "list a model's defined construction stages: name, days, installed and removed sets, supports, loads and "
     "tendon groups; with NUMBER recalculate the model in memory and print, at the end of that stage, its day, "
     "the check types and the installed elements by component with their sub-sections, kinds and ages; with "
     "--earthquake its earthquake stages: spectrum cases, waves, time histories, plastic hinges and push-over "
     "cases; with --overload its overload stages: live-load groups and each influence surface's deck sets, lateral "
     "layouts and drawn lines",
     2, 3, RunStagesJob},
    {"codes", "", "list the design codes, their data files and the files refused with why", 0, 0, RunCodesJob},
    {"loadcases", "FILE.vnr MODEL KIND [NUMBER] [--sorted]",
     "print the load-case list of one analysis stage of a model, or in the order of the result-query window", 3, 5,
     RunLoadCasesJob},
    {"hinge", "FILE.vnr MODEL STAGE HINGE",
     "print the P-M curves at 0 and 90 degrees, the M-M curve and the fitted yield surface of the section carrying "
     "the plastic hinge HINGE of the earthquake stage STAGE (name or number), and the section's effective flexural "
     "stiffness about Y and Z",
     4, 4, RunHingeJob},
    {"results", "FILE [PATH... [--out REPORT]] [PATH --draw OUT.dxf]", "list the blocks of a result file, print those at PATH, or draw one", 1, 1000, RunResultsJob},
    {"query",
     "items [KIND] | checks KIND | index ITEM | effects [TYPE] | FILE.vnr MODEL TYPE STAGES OBJECT [NAMES] [--names] "
     "[--checks] | FILE.vnr MODEL KIND [STAGE] --cases | --loads | --objects TYPE | --elements | "
     "--positions COMPONENT | --connections [KIND] | --hinges | --piers [NAMES] | FILE.vnr MODEL [KIND [STAGE]] [--checks | "
     "--index ITEM [--foundations NAMES] [--pushover NAME] | --secprop]",
     "list the vocabulary of result queries: every query item or those of the stage kind KIND, the check items of "
     "KIND, the index texts of the query item ITEM, every effect type or the index names of TYPE with effect index, "
     "index kind and physical kind; or, for a model, whether its query cache is bound and, for the stage type TYPE "
     "and stages STAGES (\"1-3,5\"), the stage models, the elements by id that the object type OBJECT and NAMES "
     "select and their sub-section index map; with --names the names of the objects of type OBJECT the stages "
     "offer, with --checks the components behind the selection, their check types and normal-strength kind; "
     "for the stage kind KIND and the stage named STAGE, with --cases its load cases (name, load type, code, stage "
     "kind and number, a compound's sub-cases indented), with --loads the load names its query panes offer, "
     "with --objects the names of the objects of type TYPE, with --elements the ids of its elements, with "
     "--positions the section positions at the named nodes of COMPONENT, with --connections its connection "
     "objects (of the connection kind KIND) by id and name, with --hinges the result names of its plastic "
     "hinges and with --piers its piers (or those of NAMES) with their supports; or the stage kinds a model has, and for KIND and STAGE the query items it can show, with --checks "
     "its check items, with --index the index texts of the query item ITEM (of the foundations NAMES and the "
     "push-over case NAME for the foundation items) and with --secprop its section-property items",
     1, 10, RunQueryJob},
    {"materials", "FILE.vnr MODEL",
     "list a model's material definitions with their materials' values, and its tendon materials", 2, 2,
     RunMaterialsJob},
    {"add-section", "FILE.vnr MODEL TEMPLATE.json",
     "add a section template given in its JSON form to a model's section table and save the project", 3, 3,
     RunAddSectionJob, 0},
    {"components", "FILE.vnr MODEL [NAME [--select EXPR | --lines | --spans | --steel-lines]]",
     "list a model's components with their kind and node, element and section counts, or NAME's parts, or the "
     "nodes or elements that the set expression EXPR names, or with --lines NAME's named reference lines in "
     "elevation and plan, or (--spans) each element's span, overhang flag and Kd at its ends and the spans of "
     "NAME's group, or (--steel-lines) NAME's lines as reinforcement sees them: each plane's lines with kind, "
     "direction and start, and the X groups with their members",
     2, 5, RunComponentsJob},
    {"export-checks", "FILE.vnr OUT.csv",
     "write the checks that the first design code of the project's models prescribes, by stage and member type, "
     "into OUT.csv",
     2, 2, RunExportChecksJob},
    {"view", "FILE.vnr [OBJECT]",
     "show the results of the project's latest model, or of the model of the object at the path OBJECT, in the "
     "result viewer of the application folder, or refresh a viewer that already shows them",
     1, 2, RunViewJob},
    {"export-xml", "FILE.vnr MODEL [NAME]", "write a model's XML summary into its result folder", 2, 3, RunExportXmlJob, 0},
    {"section", "TEMPLATE.json [--at X] [--stages] [--check] [--dxf OUT.dxf]",
     "instance a section template given as JSON at X mm, print its properties (with --stages those of its "
     "construction stages, with --check its check-section report on the model's design code) and draw its "
     "sub-sections (with --check its check section) into OUT.dxf",
     1, 7,
     RunSectionJob},
    {"section-check", "CASE.json [--detail REPORT]",
     "check a section given as a JSON case (design code, materials, outline loops in mm, bars, tendons, stirrups, "
     "covers, effective lengths, mesh) on a scratch model of its code by each of the case's checks (\"strength\", "
     "\"mphi\", \"pm\") and print their results; --detail writes the checker's detail report into REPORT",
     1, 3, RunSectionCheckJob},
    {"substructure", "FILE.vnr MODEL KIND STAGE COMPONENT... [--sub NAME]",
     "read back the stored foundation-check results of the components in the stage KIND (1 to 5 or its name) "
     "number STAGE (with --sub its sub-case NAME) and print each one's check state and the forces of its loads",
     5, 1000, RunSubstructureJob},
    {"recalc", "FILE.vnr", "recalculate every model into its stage models and save the project with its cache", 1, 1,
     RunRecalcJob, 0},
    {"solve", "FILE.vnr [MODEL] [--impact]",
     "solve every model (or MODEL) stage by stage with the host's solver, recalculating one without stage models, "
     "and write its result file; --impact first sets the impact factors of live loads on simply supported decks "
     "from their frequency and saves them",
     1, 3, RunSolveJob, 0},
    {"combine", "CODE COMBINATION EFFECTS.csv [GAMMA0 [MATERIAL]]",
     "combine the load effects of a CSV file (load case, load type, one column per component; 2n rows of one "
     "name make a compound case, maxima rows first) by a design code's combination on both combination engines, "
     "printing the extremes of every component and the part of every load type",
     3, 5, RunCombineJob},
    {"query-settings", "[FILE.vnr]",
     "print the query settings of a project (without FILE, those of a new project) in the layout of the query "
     "settings file",
     0, 1, RunQuerySettingsJob},
    {"postprocess", "FILE.vnr [MODEL] [--utf8]",
     "reload every model's results (or MODEL's) with a post-processing calculation that writes the combined "
     "effects of the calculation plan's combinations, the elastic and principal stresses and the design code's "
     "checks, prints the summary of the operation stage's checks and each construction stage's normal stresses "
     "against their limits, and writes the calculation book \"计算书/运营阶段验算\" (GBK; --utf8 adds a UTF-8 "
     "copy \"运营阶段验算_UTF8\") with the check blocks in its appendix \"运营阶段验算_附录\"",
     1, 3, RunPostProcessJob, 0},
    {"rebar", "FILE.vnr MODEL COMPONENT [SCRIPT] [--kj] [--save] [--dxf OUT.dxf]",
     "open the reinforcement editor on a component's steel entry (--kj: in shear-connector mode) and read its "
     "reinforcement in, run the editor actions of SCRIPT (one a line: view, command keywords, \"> TEXT\", pick, "
     "move, dblclick, select, esc, menu, dimtext, answer, file, dialog, undo, redo, list), list its viewports "
     "with their reference lines and objects and draw them into OUT.dxf (layers \"<viewport>-构造线\" and "
     "\"<viewport>-钢筋\"); --save hands the editor's state back to the entry and saves the project; a script "
     "line that cannot run fails the job before anything is drawn or saved",
     3, 8, RunRebarJob, 0},
    {"rebar-bars", "FILE.vnr MODEL COMPONENT export|import PATH",
     "open the reinforcement editor on a component's steel entry and, in its section viewport, export every "
     "section bar (\"ET\") to PATH or import section bars with their owner bars from PATH (\"IM\"): a CSV file "
     "(\".csv\": per bar a row of line name, offset and the owner bar's start and end distances, then a row of "
     "positions) or a DXF drawing (\".dxf\": reference lines on \"构造线\", bar circles on a layer named after "
     "their line); lists the viewports, and an import saves the project; a DWG path is refused",
     5, 5, RunRebarBarsJob, 0},
    {"steel", "FILE.vnr MODEL [ENTRY]",
     "install a model's reinforcement and list its steel entries (components, validity, bar items, instances, "
     "stirrup, connector and stiffener items); with ENTRY, the section bar records at every element end of its "
     "components and the weight of its bars per material",
     2, 3, RunSteelJob},
    {"tendons", "FILE.vnr MODEL [ENTRY]",
     "install a model's tendons and list one row per tendon instance (component, vertical bend, instance, id, "
     "material, design-code material, tendons, strands, weight in kg, length in m); with ENTRY, the section tendon "
     "records at every element end of its components",
     2, 3, RunTendonsJob},
    {"elements", "FILE.vnr MODEL [NUMBER]",
     "recalculate a model in memory and list every element of its whole finite-element model (type, component, "
     "length, first installing construction stage, local axes); with NUMBER, the stress points, bars and tendons "
     "at both ends of each element installed by the end of that construction stage",
     2, 3, RunElementsJob},
    {"import-script", "FILE.vnr MODEL SCRIPT.json",
     "import the steel, stiffening-rib and tendon records of a model script in JSON form into the entries named "
     "after their components and save the project",
     3, 3, RunImportScriptJob, 0},
    {"apply", "FILE.vnr MODEL SOURCE LIST...",
     "apply the steel or tendon entry SOURCE to further components (each LIST its components joined by \",\"), "
     "making its read-only copies, and save the project",
     4, 64, RunApplyJob, 0},
    {"dump", "FILE.vnr MODEL ENTRY OPTIONS [--out FOLDER]",
     "install a model's reinforcement or tendons and dump what ENTRY produced (OPTIONS: LM PM DM ELE PT GJ QUERY "
     "INFO) into FOLDER, or a private folder made for the call",
     4, 6, RunDumpJob},
    {"wave", "FILE",
     "read a seismic-wave file (two header lines, then a time and a value a line, separated by a tab) and print "
     "its sample count, its sampling interval and its first samples",
     1, 1, RunWaveJob},
};

void PrintUsage(std::FILE* stream) {
    std::fprintf(stream, "usage: varnel --version\n");
    for (const Job& job : kJobs) {
        // The texts are GBK inside; the terminal reads UTF-8.
        std::fprintf(stream, "       varnel [--verbose] %s%s%s\n", job.name, *job.arguments ? " " : "",
                     codepage::GbkToUtf8(job.arguments).c_str());
    }
}

bool RunHelpJob(const std::vector<CString>&) {
    std::printf("varnel %s: the command-line host of Varnel core, for the design and checking of bridges\n\n",
                VARNEL_VERSION);
    PrintUsage(stdout);
    std::printf("\njobs:\n");
    int width = 0;
    for (const Job& job : kJobs) width = std::max(width, static_cast<int>(std::strlen(job.name)));
    for (const Job& job : kJobs) std::printf("  %-*s  %s\n", width, job.name, codepage::GbkToUtf8(job.summary).c_str());
    std::printf("\nMessages go to stderr, each prefixed with its level: errors and information as they come, the\n"
                "warnings gathered with their counts at the job's end; details and traces go to the log beside the\n"
                "result file (MODEL.log). --verbose (-v) shows every message as it comes.\n"
                "Ctrl-C asks the running job to stop.\n");
    return true;
}

// The argument as the message shows it: the bytes that are not UTF-8 as
// \xNN escapes, the rest as it was typed.
std::string Printable(std::string_view argument) {
    std::string shown;
    for (size_t i = 0; i < argument.size();) {
        const auto lead = static_cast<unsigned char>(argument[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view character = argument.substr(i, length);
        if (lead >= 0x20 && lead != 0x7F && character.size() == length && codepage::IsValidUtf8(character)) {
            shown += character;
            i += length;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", lead);
        shown += escape;
        ++i;
    }
    return codepage::Utf8ToGbk(shown);
}

// Arguments come from the shell as UTF-8; the system works in GBK. One that
// is not UTF-8, or holds a character GBK lacks, is refused: converted, it
// would name another file.
std::optional<std::vector<CString>> GbkArguments(const std::vector<std::string>& utf8) {
    std::vector<CString> arguments;
    for (size_t i = 1; i < utf8.size(); ++i) {
        const std::string& argument = utf8[i];
        if (!codepage::IsValidUtf8(argument)) {
            vn_print_info(hostlink::kMessageError, "第%zu个参数\"%s\"不是有效的UTF-8文本", i,
                          Printable(argument).c_str());
            return std::nullopt;
        }
        const std::string gbk = codepage::Utf8ToGbk(argument);
        if (codepage::GbkToUtf8(gbk) != argument) {
            vn_print_info(hostlink::kMessageError, "第%zu个参数\"%s\"中有GBK不能表示的字符", i,
                          gbk.c_str());
            return std::nullopt;
        }
        arguments.emplace_back(gbk);
    }
    return arguments;
}

// The options a job takes are those its usage names ("[--sorted]", "--out
// FOLDER"): one list, so that a misspelt option is never taken for a file or
// a model name by the job's own reading of its arguments.
bool OptionsKnown(const Job& job, const std::vector<CString>& arguments) {
    const std::string_view usage = job.arguments;
    for (const CString& argument : arguments) {
        if (argument.Left(2) != "--") continue;
        const std::string option = argument.str();
        bool known = false;
        for (size_t at = usage.find(option); at != std::string_view::npos && !known; at = usage.find(option, at + 1)) {
            const size_t end = at + option.size();
            known = (at == 0 || usage[at - 1] == ' ' || usage[at - 1] == '[') &&
                    (end == usage.size() || usage[end] == ' ' || usage[end] == ']');
        }
        if (!known) {
            vn_print_info(hostlink::kMessageError, "未知的选项%s: 任务\"%s\"的参数为 %s", argument.GetString(), job.name,
                          *job.arguments ? job.arguments : "(无)");
            return false;
        }
    }
    return true;
}

// The file the job writes: its lockedArgument-th argument that is not an
// option ("solve --impact FILE.vnr" names the project second).
const CString* LockedFile(const Job& job, const std::vector<CString>& arguments) {
    int position = 0;
    for (const CString& argument : arguments) {
        if (argument.Left(2) == "--") continue;
        if (position++ == job.lockedArgument) return &argument;
    }
    return nullptr;
}

int RunJob(const Job& job, const std::vector<CString>& arguments) {
    if (!OptionsKnown(job, arguments)) return kExitUsage;
    const int count = static_cast<int>(arguments.size());
    if (count < job.minArguments || count > job.maxArguments) {
        vn_print_info(hostlink::kMessageError, "任务\"%s\"%s%s", job.name, *job.arguments ? "的参数为 " : "不带参数",
                      job.arguments);
        PrintUsage(stderr);
        return kExitUsage;
    }
    // The design-code library loads before the job, as the desktop host loads
    // it at start-up: the files it refuses are reported once, and fail only
    // the jobs that report an error of their own.
    GetVLGuiFanRule();
    command_line_interface* cli = GetCommandLineInterface();
    cli->reset_total_error_count();
    // The process runs one job: a Ctrl-C that came while it started (the
    // code library loads for tens of milliseconds) stops the job too.
    if (vn_global_parameters::need_stop_calculate()) {
        vn_print_info(hostlink::kMessageWarning, "任务\"%s\"已被用户中止, 未执行", job.name);
        return kExitStopped;
    }
    std::unique_ptr<win32::FileLock> lock;
    const CString* written = LockedFile(job, arguments);
    if (written && !LockJobFile(job.name, *written, lock)) return kExitFailed;
    // A job that holds its project's lock is the one writer of the project:
    // it may roll back what a killed run of another job left half-written.
    CVnDataFile::SetMayUndoInterruptedWrites(lock != nullptr);
    bool done = false;
    {
        JobMessages messages(job.name);
        done = job.run(arguments);
    }
    if (vn_global_parameters::need_stop_calculate()) {
        // Asked for after the job saved its change: the change is kept, and
        // the job did what it was asked.
        if (done && ProjectSavedByJob() && cli->get_total_error_count() == 0) {
            vn_print_info(hostlink::kMessageInformation, "任务\"%s\"在中止请求之前已完成, 修改已保存", job.name);
            return kExitDone;
        }
        vn_print_info(hostlink::kMessageWarning, "任务\"%s\"已被用户中止", job.name);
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

bool TakeOption(std::vector<std::string>& arguments, std::string_view option) {
    const auto kept = std::remove(arguments.begin(), arguments.end(), option);
    const bool found = kept != arguments.end();
    arguments.erase(kept, arguments.end());
    return found;
}

int RunCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        PrintUsage(stderr);
        return kExitUsage;
    }
    std::string_view name = arguments[0];
    if (name == "--version" || name == "-V") {
        std::printf("varnel %s\n", VARNEL_VERSION);
        return kExitDone;
    }
    if (name == "--help" || name == "-h") name = "help";
    const Job* job = FindJob(name);
    if (!job) {
        vn_print_info(hostlink::kMessageError, "没有任务\"%s\"; \"varnel help\"列出所有任务",
                      Printable(name).c_str());
        return kExitUsage;
    }
    const std::optional<std::vector<CString>> gbk = GbkArguments(arguments);
    if (!gbk) return kExitUsage;
    return RunJob(*job, *gbk);
}

}  // namespace host

#include "host/project/ExportChecksJob.h"

#include "host/JobOutput.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "platform/afx/CDialog.h"
#include "platform/hostlink/FileDialog.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/hostlink/do_command.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/dialogs/CCodeQueryDialog.h"

namespace host {

bool RunExportChecksJob(const std::vector<CString>& arguments) {
    const CString& target = arguments[1];
    JobOutput output;
    output.Reads(arguments[0]);
    if (!output.Allows(target)) return false;
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(arguments[0]) != 1) return false;
    bool asked = false;
    // The dialog asks for the file just before it writes it: a stop asked
    // for by then cancels the write.
    hostlink::FileDialogHookScope fileDialog([&](const hostlink::FileDialogRequest&, CString& path) {
        if (!OutputMayBegin("输出文件\"" + target + "\"")) return false;
        asked = true;
        path = target;
        return true;
    });
    CModalDriverScope driver([](CDialog& dialog) { dialog.ClickButton(CCodeQueryDialog::IDC_EXPORT_ALL); });
    command_line_interface* cli = GetCommandLineInterface();
    const int errorsBefore = cli->get_total_error_count();
    if (run_command("CQueryCodeCommand") != 1) return false;
    if (vn_global_parameters::need_stop_calculate() && !asked) return false;
    if (!asked) vn_print_info(hostlink::kMessageError, "构件验算配置没有导出");
    // The dialog reports a write that failed as an error.
    if (asked && cli->get_total_error_count() == errorsBefore) NoteOutputWritten("输出文件\"" + target + "\"");
    return asked;
}

bool RunViewJob(const std::vector<CString>& arguments) {
    if (GetWorkingDataBase()->OpenFile(arguments[0]) != 1) return false;
    const CString object = arguments.size() > 1 ? arguments[1] : CString();
    if (run_command("CVnQueryCmd", object) == 1) return true;
    vn_print_info(hostlink::kMessageError, "项目中没有可查看结果的模型: %s", object.GetString());
    return false;
}

}  // namespace host

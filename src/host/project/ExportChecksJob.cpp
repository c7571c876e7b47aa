#include "host/project/ExportChecksJob.h"

#include "host/JobOutput.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "platform/afx/CDialog.h"
#include "platform/hostlink/FileDialog.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/do_command.h"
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
    hostlink::FileDialogHookScope fileDialog([&](const hostlink::FileDialogRequest&, CString& path) {
        asked = true;
        path = target;
        return true;
    });
    CModalDriverScope driver([](CDialog& dialog) { dialog.ClickButton(CCodeQueryDialog::IDC_EXPORT_ALL); });
    if (run_command("CQueryCodeCommand") != 1) return false;
    if (!asked) vn_print_info(hostlink::kMessageError, "构件验算配置没有导出");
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

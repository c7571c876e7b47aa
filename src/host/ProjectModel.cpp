#include "host/ProjectModel.h"

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/command_line_interface.h"

namespace host {

CVNM_SynModel* OpenProjectModel(const CString& file, const CString& modelName) {
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(file) != 1) return nullptr;
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName(modelName);
    if (!model) vn_print_info(hostlink::kMessageError, "项目中没有模型\"%s\"", modelName.GetString());
    return model;
}

bool SaveUnlessFailed(const CString& file) {
    const command_line_interface* commandLine = GetCommandLineInterface();
    if (commandLine && commandLine->get_total_error_count() > 0) {
        vn_print_info(hostlink::kMessageError, "任务有错误，项目\"%s\"未保存", file.GetString());
        return false;
    }
    return GetWorkingDataBase()->SaveFile(file, false, true) == 1;
}

}  // namespace host

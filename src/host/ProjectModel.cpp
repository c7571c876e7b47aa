#include "host/ProjectModel.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/vndefine.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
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

bool ParseInt(const CString& text, int& value) {
    const std::string digits = text.str();
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end && !digits.empty();
}

int ParseStageKind(const CString& text) {
    int kind = 0;
    if (!ParseInt(text, kind)) kind = Vn::GetStageType(text);
    return kind >= Vn::STAGE_CONSTRUCTION && kind <= Vn::STAGE_OVERLOAD ? kind : 0;
}

int ParseStageNumber(const CVNM_SynModel& model, const CString& text) {
    char* end = nullptr;
    const long number = std::strtol(text.GetString(), &end, 10);
    const int count = model.m_ConsStageTable.size();
    if (text.IsEmpty() || *end != '\0' || number < 1 || number > count ||
        !model.m_ConsStageTable.GetConstructStageAt(static_cast<int>(number) - 1)) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有第\"%s\"个施工阶段 (共%d个)", model.GetName().GetString(),
                      text.GetString(), count);
        return 0;
    }
    return static_cast<int>(number);
}

}  // namespace host

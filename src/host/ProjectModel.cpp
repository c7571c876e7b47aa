#include "host/ProjectModel.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/vndefine.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStageTable.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/StopOnInterrupt.h"
#include "platform/hostlink/command_line_interface.h"
#include "platform/hostlink/vn_global_parameters.h"

namespace host {

CVNM_SynModel* OpenProjectModel(const CString& file, const CString& modelName) {
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(file) != 1) return nullptr;
    CVNM_SynModel* model = db->DirectGetProject()->GetModelByName(modelName);
    if (!model) vn_print_info(hostlink::kMessageError, "项目中没有模型\"%s\"", modelName.GetString());
    return model;
}

namespace {

CString g_stored;

}  // namespace

bool SaveUnlessFailed(const CString& file) {
    const command_line_interface* commandLine = GetCommandLineInterface();
    if (commandLine && commandLine->get_total_error_count() > 0) {
        vn_print_info(hostlink::kMessageError, "任务有错误，项目\"%s\"未保存", file.GetString());
        return false;
    }
    return SaveProject(file);
}

bool SaveProject(const CString& file, bool show) {
    hostlink::InterruptAtPoint("save");
    if (vn_global_parameters::need_stop_calculate()) {
        vn_print_info(hostlink::kMessageWarning, "任务已被用户中止，项目\"%s\"未保存", file.GetString());
        return false;
    }
    if (GetWorkingDataBase()->SaveFile(file, false, show) != 1) return false;
    NoteStoredByJob("项目\"" + file + "\"");
    hostlink::InterruptAtPoint("saved");
    return true;
}

void NoteStoredByJob(const CString& what) {
    if (g_stored.Find(what) >= 0) return;
    g_stored += (g_stored.IsEmpty() ? "" : "、") + what;
}

CString StoredByJob() { return g_stored; }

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

bool IsStageInModel(const CVNM_SynModel& model, int kind, long long number, const CString& text) {
    long long first = 0, last = 1;  // the one stage of a kind that has one
    if (kind == Vn::STAGE_CONSTRUCTION) {
        // The stages of the last recalculation, which may repeat a defined
        // stage; before any, those defined.
        first = 1;
        last = model.m_ConsStageTable.empty() ? model.m_ConsStageDefineTable.size() : model.m_ConsStageTable.size();
    } else if (kind == Vn::STAGE_EARTHQUAKE) {
        first = 1;
        last = model.m_EarthQuakeTable.size();
    }
    if (number >= first && number <= last) return true;
    if (last < first) {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有%s阶段, 阶段号\"%s\"无效", model.GetName().GetString(),
                      Vn::GetStageName(static_cast<Vn::STAGE_TYPE>(kind)).GetString(), text.GetString());
    } else {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有%s阶段\"%s\" (阶段号为%lld到%lld)", model.GetName().GetString(),
                      Vn::GetStageName(static_cast<Vn::STAGE_TYPE>(kind)).GetString(), text.GetString(), first, last);
    }
    return false;
}

namespace {

// Digits only, below the bound that no stage count reaches; -1 otherwise.
long long StageListNumber(const CString& text) {
    constexpr long long kNoStageBeyond = 1'000'000'000;
    const std::string digits = text.str();
    long long value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || stop != digits.data() + digits.size() || value < 0 ||
        value > kNoStageBeyond)
        return -1;
    return value;
}

}  // namespace

bool ParseStageList(const CVNM_SynModel& model, int kind, const CString& text, std::vector<unsigned>& numbers) {
    CString list = text;
    list.Replace("，", ",");
    list.Replace("/", ",");
    numbers.clear();
    for (CString piece : string_tools::split_string(list, ",", false)) {
        piece.Trim();
        const std::vector<CString> ends = string_tools::split_string(piece, "-", false);
        const long long first = ends.size() <= 2 ? StageListNumber(ends.front()) : -1;
        const long long last = ends.size() == 2 ? StageListNumber(ends.back()) : first;
        if (first < 0 || last < 0) {
            vn_print_info(hostlink::kMessageError, "阶段号\"%s\"中的\"%s\"不是阶段号或阶段号范围", text.GetString(),
                          piece.GetString());
            return false;
        }
        const bool checked = kind >= Vn::STAGE_CONSTRUCTION && kind <= Vn::STAGE_OVERLOAD;
        if (checked && (!IsStageInModel(model, kind, first, ends.front()) ||
                        !IsStageInModel(model, kind, last, ends.back())))
            return false;
        if (std::llabs(last - first) >= string_tools::max_range_count) {
            vn_print_info(hostlink::kMessageError, "阶段号范围\"%s\"超过%d个编号", piece.GetString(),
                          string_tools::max_range_count);
            return false;
        }
        for (long long number = std::min(first, last); number <= std::max(first, last); ++number)
            numbers.push_back(static_cast<unsigned>(number));
    }
    return !numbers.empty();
}

namespace {

bool projectLeftToExit = false;

// Whether this build checks for leaks at exit, which needs the project
// freed.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
constexpr bool kLeaksChecked = true;
#else
constexpr bool kLeaksChecked = false;
#endif
#else
constexpr bool kLeaksChecked = false;
#endif

}  // namespace

void LeaveProjectToExit() {
    projectLeftToExit = true;
}

void EndLeavingProject(int status) {
    if (!projectLeftToExit || kLeaksChecked) return;
    GetWorkingDataBase()->WaitForBackgroundSave();
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace host

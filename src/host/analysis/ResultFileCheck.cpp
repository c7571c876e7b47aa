#include "host/analysis/ResultFileCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "modelkeeper/fem/model/CVNF_Model.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"

namespace host {

namespace {

// How many missing load cases the error names before it counts the rest.
constexpr size_t kNamedMissing = 12;

// The load cases of the construction and operation stages' lists that the
// file does not hold, as "施工分析1 \"结构重力\"".
std::vector<CString> MissingActions(const CVNM_SynModel& model, const std::vector<CVnDataFile::Action>& held) {
    std::vector<CVNF_Model*> stages;
    model.GetFModel(stages);
    std::vector<CString> missing;
    for (const CVNF_Model* stage : stages) {
        if (!stage) continue;
        const FemModelIndex& index = stage->GetFemModelIndex();
        if (index.m_eStageType != Vn::STAGE_CONSTRUCTION && index.m_eStageType != Vn::STAGE_OPERATION) continue;
        const CString prefix = index.GetLoadCasePrefix();
        std::vector<Vn::LoadCase> cases;
        model.GetLoadCaseList(index, cases);
        for (const Vn::LoadCase& loadCase : cases) {
            const CVnDataFile::Action action{prefix, loadCase.m_strName};
            if (std::find(held.begin(), held.end(), action) == held.end())
                missing.push_back(prefix + " \"" + loadCase.m_strName + "\"");
        }
    }
    return missing;
}

CString JoinMissing(const std::vector<CString>& missing) {
    CString joined;
    for (size_t i = 0; i < missing.size() && i < kNamedMissing; ++i) joined += (i == 0 ? "" : "、") + missing[i];
    if (missing.size() > kNamedMissing) {
        CString more;
        more.Format(" 等 %zu 个", missing.size());
        joined += more;
    }
    return joined;
}

}  // namespace

bool CheckResultFileForPostProcess(const CVNM_SynModel& model) {
    const CString path = model.GetResultFileName();
    std::error_code error;
    if (!std::filesystem::exists(codepage::ToFsPath(path), error)) return true;
    CVnResultFile file;
    CVnDataFile::Completion completion;
    if (!file.OpenEx(path, CVnDataFile::modeQuery, CVnFileVersion::nVersion) || !file.ReadCompletion(completion)) {
        vn_print_info(hostlink::kMessageError, "不能读取结果文件\"%s\", 不能进行后处理", path.GetString());
        return false;
    }
    if (!completion.complete) {
        vn_print_info(hostlink::kMessageError,
                      "结果文件\"%s\"不完整: 写入它的结构计算未完成或被中断, 请重新执行结构计算后再进行后处理",
                      path.GetString());
        return false;
    }
    // Results of the model as it was are no results of the model as it is;
    // a file that records no source (written by an earlier version) may be
    // either, so it is refused too.
    if (!completion.source) {
        vn_print_info(hostlink::kMessageError,
                      "结果文件\"%s\"没有记录由哪一版模型计算 (由较早的版本写出), 请先运行 solve", path.GetString());
        return false;
    }
    if (*completion.source != model.GetDesignDigest()) {
        vn_print_info(hostlink::kMessageError,
                      "结果文件\"%s\"是模型\"%s\"修改之前的计算结果, 已过时, 请先运行 solve",
                      path.GetString(), model.GetName().GetString());
        return false;
    }
    if (!completion.leftOut.empty()) {
        vn_print_info(hostlink::kMessageError, "结果文件\"%s\"缺少组合所需的作用: %s未计算, 不能进行后处理",
                      path.GetString(), JoinMissing(completion.leftOut).GetString());
        return false;
    }
    const std::vector<CString> missing = MissingActions(model, completion.held);
    if (!missing.empty()) {
        vn_print_info(hostlink::kMessageError,
                      "结果文件\"%s\"缺少组合所需的作用: %s, 请重新执行结构计算后再进行后处理", path.GetString(),
                      JoinMissing(missing).GetString());
        return false;
    }
    return true;
}

}  // namespace host

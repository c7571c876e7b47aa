// The foundation check: the piers and foundations of the model handed to the
// substructure library with their loads from the superstructure's results,
// and the stored substructure results read back for queries.
#include <algorithm>
#include <filesystem>
#include <string>
#include <map>
#include <vector>

#include "modelkeeper/core/CVNDataBase.h"
#include "curveworks/archive/VnDigestFile.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CodePage.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "platform/matsource/MaterialLibrary.h"
#include "platform/pierbase/Result.h"
#include "platform/win32/AtomicFile.h"
#include "platform/win32/FileServices.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "resulthub/vnresulthub/DynCheckComponent.h"

namespace {

CString SubstructureFolder(const CVNM_SynModel& model) { return model.GetModelCalcResultFullFolder() + "/fdn/"; }

CString MakeSubstructureResultPath(const CVNM_SynModel& model, const CString& component, int stageType, int stageID,
                                   const CString& subName) {
    return SubstructureFolder(model) + vn_substructure::ResultFileName(component, stageType, stageID, subName);
}

void ReportMissingResult(const CString& component, int stageType, int stageID) {
    vn_print_info(hostlink::kMessageWarning, "构件[%s:%s阶段(%d)]的计算结果文件不存在", component.GetString(),
                  Vn::GetStageName(static_cast<Vn::STAGE_TYPE>(stageType)).GetString(), stageID);
}

// What the stored results were made from: the design digest of the results
// their loads come from (which the post-processing checked against the
// model) and a digest of the substructure files (their names and bytes, in
// name order), as "model HEX\nsubstructure HEX\n" in the results' folder.
// Results whose record differs from the results and the files as they are
// now belong to an earlier run.
constexpr const char* kSourceFileName = "source.txt";

// The design digest the model's result file records, 0 when it records none
// or cannot be read: the results the loads are taken from.
unsigned long long ResultsSource(const CVNM_SynModel& model) {
    CVnResultFile file;
    CVnDataFile::Completion completion;
    const CString path = model.GetResultFileName();
    if (!PathFileExists(path) || !file.OpenEx(path, CVnDataFile::modeQuery, CVnFileVersion::nVersion) ||
        !file.ReadCompletion(completion))
        return 0;
    return completion.source.value_or(0);
}

CString SubstructureSource(const CVNM_SynModel& model, const std::vector<CString>& files) {
    VnDigestFile digest;
    for (const CString& file : files) {
        std::string bytes;
        win32::ReadWholeFile(codepage::ToFsPath(file), bytes);
        const CString name = file_tools::get_name_from_file_path_name(file);
        digest.Write(name.GetString(), static_cast<UINT>(name.GetLength() + 1));
        digest.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    CString text;
    text.Format("model %016llx\nsubstructure %016llx\n", ResultsSource(model),
                static_cast<unsigned long long>(digest.GetDigest()));
    return text;
}

std::vector<CString> SubstructureFiles(const CVNM_SynModel& model) {
    std::vector<CString> files;
    file_tools::get_all_files_full_path_in_dir(files, model.GetModelFullFolder(), "vnsam", true);
    return files;
}

// The stored results of an earlier run go before a new one starts, so
// that a run that stores nothing leaves nothing to be taken for its own.
void RemoveEarlierResults(const CVNM_SynModel& model) {
    std::vector<CString> stored;
    file_tools::get_all_files_full_path_in_dir(stored, SubstructureFolder(model), "vn2", true);
    std::error_code error;
    for (const CString& file : stored) std::filesystem::remove(codepage::ToFsPath(file), error);
    std::filesystem::remove(codepage::ToFsPath(SubstructureFolder(model) + kSourceFileName), error);
}

// A model of a project that was never saved has no folder: its folder texts
// would name the file system's root.
bool HasModelFolder(const CVNM_SynModel* model) { return model && !GetWorkingDataBase()->GetFullPath().IsEmpty(); }

// The hub's one substructure result, made on first use and emptied at the
// start of every later one; null without a model.
vn_substructure::Result* PrepareFdnResult(std::unique_ptr<vn_substructure::Result>& result,
                                                 const CVNM_SynModel* model) {
    if (!result) {
        result = std::make_unique<vn_substructure::Result>();
        result->New();
    } else {
        result->Clear();
    }
    return model ? result.get() : nullptr;
}

}  // namespace

void CVnResultHub::FdnCheck() {
    if (!IsCaculationContinue()) return;
    vn_substructure::Result* result = PrepareFdnResult(m_pFdnResult, m_pModel);
    if (!result || !HasModelFolder(m_pModel)) return;
    RemoveEarlierResults(*m_pModel);
    const std::vector<CString> files = SubstructureFiles(*m_pModel);
    if (files.empty()) return;
    const CString materials = m_pModel->GetModelFullFolder() + "/" + m_pModel->GetModelName_ForFile() + ".qvm";
    if (!PathFileExists(materials) || !MaterialLibrary::GetMaterialLibrary().LoadMaterialLibraryV3(materials)) {
        vn_print_info(hostlink::kMessageError, "加载材料库失败, file= %s, 请检查文件是否存在\n", materials.GetString());
        return;
    }
    // A substructure file that cannot be read leaves its piers without
    // loads: the check stores nothing rather than the others' alone.
    if (!result->Open(files.front())) {
        VnError("下部结构文件[%s]无法读取, 下部结构计算结果未保存", files.front().GetString());
        return;
    }
    for (auto file = files.begin() + 1; file != files.end(); ++file) {
        vn_substructure::Result other;
        other.New();
        if (!other.Open(*file)) {
            VnError("下部结构文件[%s]无法读取, 下部结构计算结果未保存", file->GetString());
            result->Clear();
            return;
        }
        result->Append(other);
        other.Delete();
    }
    vn_substructure::LoadGroups vehicleLoads;
    result->GetQicheImpactLoads(vehicleLoads);
    for (auto& [component, groups] : vehicleLoads)
        for (vn_substructure::Load* group : groups) FillVehicleLoad(*group);
    vn_substructure::LoadGroups stageLoads;
    result->GetSeismicStageLoads(stageLoads);
    for (auto& [component, groups] : stageLoads)
        for (vn_substructure::Load* group : groups)
            FillSeismicStageLoad(SubstructureStageFactor(*m_pModel, component, group->m_nStageType, group->m_nStageID),
                                 *group);
    VnPrint("基础验算...");
    const CString folder = SubstructureFolder(*m_pModel);
    if (!file_tools::create_directory_nested(folder)) {
        VnError("无法创建下部结构计算结果文件夹[%s]", folder.GetString());
        return;
    }
    result->DoCheck(folder);
    const std::string source = SubstructureSource(*m_pModel, files).str();
    if (!win32::WriteFileAtomically(codepage::ToFsPath(folder + kSourceFileName), source))
        VnError("无法写入下部结构计算结果文件夹[%s]中的记录%s", folder.GetString(), kSourceFileName);
}

bool CVnResultHub::IsSubstructureResultCurrent(std::uint64_t modelDigest) const {
    if (!HasModelFolder(m_pModel)) return true;
    const CString folder = SubstructureFolder(*m_pModel);
    std::vector<CString> stored;
    file_tools::get_all_files_full_path_in_dir(stored, folder, "vn2", true);
    std::string recorded;
    const bool hasRecord = win32::ReadWholeFile(codepage::ToFsPath(folder + kSourceFileName), recorded);
    // Nothing stored: the reading names each missing result itself.
    if (stored.empty() && !hasRecord) return true;
    if (!hasRecord) {
        VnError("下部结构计算结果[%s]没有记录由哪一次计算得出 (由较早的版本写出), 请先运行 postprocess",
                folder.GetString());
        return false;
    }
    if (ResultsSource(*m_pModel) != modelDigest) {
        VnError("下部结构计算结果[%s]所依据的计算结果不是模型当前的计算结果, 已过时, 请先运行 solve 和 postprocess",
                folder.GetString());
        return false;
    }
    if (recorded != SubstructureSource(*m_pModel, SubstructureFiles(*m_pModel)).str()) {
        VnError("下部结构计算结果[%s]是计算结果或下部结构文件 (.vnsam) 修改之前的结果, 已过时, 请先运行 postprocess",
                folder.GetString());
        return false;
    }
    return true;
}

void CVnResultHub::FillVehicleLoad(vn_substructure::Load& group) const {
    std::vector<Vn::LoadCase> cases;
    GetLoadCaseList(FemModelIndex(Vn::STAGE_OPERATION, 0, 0), cases, CString());
    for (vn_substructure::UserLoad& load : group.m_vecUserLoad) {
        if (load.m_vecForce.empty() || load.m_strText.IsEmpty()) continue;
        const auto found = std::find_if(cases.begin(), cases.end(),
                                        [&](const Vn::LoadCase& c) { return c.m_strName == load.m_strLoadType; });
        if (found == cases.end()) {
            load.m_vecForce.front().m_dForce.fill(0.0);
            VnWarn("下部结构汽车荷载[%s]: 运营阶段没有名为[%s]的荷载工况, 其力按0计", load.m_strName.GetString(),
                   load.m_strLoadType.GetString());
            continue;
        }
        Vn::LoadCase loadCase = *found;
        loadCase.m_nSubIndex = 0;
        FillSubstructureForce(loadCase, load.m_vecForce.front());
    }
    for (vn_substructure::UserLoad& load : group.m_vecUserLoad) {
        if (!load.m_strText.IsEmpty()) load.Rename(true);
    }
}

bool CVnResultHub::ReloadSubstructureResult(const CString& component, int stageType, int stageID,
                                            const CString& subName) {
    return ReloadSubstructureResult(std::vector<CString>{component}, stageType, stageID, subName);
}

bool CVnResultHub::ReloadSubstructureResult(const std::vector<CString>& components, int stageType, int stageID,
                                            const CString& subName) {
    vn_substructure::Result* result = PrepareFdnResult(m_pFdnResult, m_pModel);
    if (!result) return false;
    const bool folder = HasModelFolder(m_pModel);
    if (folder) file_tools::create_directory_nested(SubstructureFolder(*m_pModel));
    // A missing file is reported and left out.
    std::map<CString, CString> files;
    for (const CString& component : components) {
        const CString file = MakeSubstructureResultPath(*m_pModel, component, stageType, stageID, subName);
        if (folder && PathFileExists(file)) {
            files[file] = component;
        } else {
            ReportMissingResult(component, stageType, stageID);
        }
    }
    const bool loaded = !files.empty() && result->Load(files, stageType, stageID, subName);
    return loaded && !result->IsEmpty();
}

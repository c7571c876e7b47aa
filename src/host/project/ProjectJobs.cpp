#include "host/project/ProjectJobs.h"

#include <filesystem>

#include "host/analysis/FemModelCounts.h"
#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "host/project/ModelPartWords.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/synmodel/SynModelJsonLeftOut.h"
#include "platform/afx/CodePage.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"

namespace host {

namespace {

void PrintTable(const char* name, const CVNMTableObject& table) {
    CString line;
    line.Format("  %-22s %d", ModelPartWords(name).GetString(), table.size());
    PrintLine(line);
}

// The entry count of a model's table: its entries, or the material
// definitions of the material table; -1 for a record that has no entries.
int EntryCount(const CVNMObject* table) {
    if (table->IsKindOf(RUNTIME_CLASS(CVNMTableObject))) return static_cast<const CVNMTableObject*>(table)->size();
    if (const auto* materials = dynamic_cast<const CVNM_Material*>(table))
        return static_cast<int>(materials->GetMaterialDefine().size());
    return -1;
}

void PrintModelTables(CVNM_SynModel& model) {
    for (const CVNMObject* table : model.Tables()) {
        const int count = EntryCount(table);
        if (count < 0) continue;
        CString line;
        line.Format("    %-24s %d", ModelPartWords(table->GetMgrName()).GetString(), count);
        PrintLine(line);
    }
}

// "  规范: NAME" for a synthesis model, else nothing.
CString ModelCode(const CVNMObject* entry) {
    if (!entry->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) return CString();
    return "  规范: " + static_cast<const CVNM_SynModel*>(entry)->GetSynModelGeneral().m_General.m_strCurCode;
}

// A project is written as ".vnr" or, in its JSON form, as ".Json": any other
// name is refused before anything is written.
bool HasProjectExtension(const CString& path) {
    const CString extension = file_tools::get_ext_from_file_path_name(path);
    if (extension.CompareNoCase("vnr") == 0 || extension.CompareNoCase("Json") == 0) return true;
    vn_print_info(hostlink::kMessageError, "输出文件\"%s\"的扩展名应为 .vnr 或 .Json", path.GetString());
    return false;
}

// The JSON form carries part of a model only: what it leaves out of each
// model is named before the file is written.
void NameJsonLeftOut(const CVnManager& project) {
    const CVNM_ModelTable& models = project.GetModelTable();
    for (int i = 0; i < models.size(); ++i) {
        if (!models[i] || !models[i]->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) continue;
        const auto* model = static_cast<const CVNM_SynModel*>(models[i]);
        CString names;
        for (const CString& name : GetJsonLeftOut(*model)) names += (names.IsEmpty() ? "" : "、") + ModelPartWords(name);
        if (names.IsEmpty()) continue;
        vn_print_info(hostlink::kMessageWarning, "JSON格式不能保存模型\"%s\"的这些数据，未写入: %s",
                      model->GetName().GetString(), names.GetString());
    }
}

}  // namespace

bool RunNewJob(const std::vector<CString>& arguments) {
    const CString& path = arguments[0];
    if (!HasProjectExtension(path)) return false;
    if (std::filesystem::exists(codepage::ToFsPath(path))) {
        vn_print_info(hostlink::kMessageError, "文件\"%s\"已存在，不会覆盖", path.GetString());
        return false;
    }
    CVNDataBase* db = GetWorkingDataBase();
    // A new project keeps the objects in the working database, so the one a
    // job of this process opened before is closed first: else its models
    // would be saved into the new file.
    if (db->CloseFile() != 1 || db->NewFile(path, CString(), CString()) != 1) return false;
    return SaveProject(path);
}

bool RunInfoJob(const std::vector<CString>& arguments) {
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(arguments[0]) != 1) return false;
    const CVnManager& project = *db->DirectGetProject();
    PrintLine("项目: " + db->GetFullPath());
    CString version;
    version.Format("版本: %d", project.vnver());
    PrintLine(version);
    const CVNM_ModelTable& models = project.GetModelTable();
    CString count;
    count.Format("模型: %d", models.size());
    PrintLine(count);
    for (int i = 0; i < models.size(); ++i) {
        if (!models[i]) continue;
        PrintLine("  " + models[i]->GetName() + ModelCode(models[i]));
        if (!models[i]->IsKindOf(RUNTIME_CLASS(CVNM_SynModel))) continue;
        auto* model = static_cast<CVNM_SynModel*>(models[i]);
        PrintModelTables(*model);
        PrintFemModelCounts(*model);
    }
    PrintLine("表:");
    PrintTable("m_ModelTable", project.m_ModelTable);
    PrintTable("m_GuiFan", project.m_GuiFan);
    CString relations;
    relations.Format("  %-22s %d", "模型关系", static_cast<int>(project.m_vecModelRelation.size()));
    PrintLine(relations);
    return true;
}

bool RunSaveAsJob(const std::vector<CString>& arguments) {
    const CString& output = arguments[1];
    if (!HasProjectExtension(output)) return false;
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(arguments[0]) != 1) return false;
    if (file_tools::get_ext_from_file_path_name(output).CompareNoCase("Json") == 0)
        NameJsonLeftOut(*db->DirectGetProject());
    return SaveProject(output);
}

}  // namespace host

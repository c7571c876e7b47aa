#include "host/rebar/ScriptJobs.h"

#include <json/value.h>
#include <map>
#include <memory>

#include "host/PrintLine.h"
#include "host/ProjectModel.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/VnJsonFile.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/table/CVNM_Steel.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/steel/bars/CVnSteelBar.h"
#include "modelkeeper/tendon/CVNM_Tendon.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"
#include "platform/arcs/QVMonitor.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "platform/macro/ModelScriptJson.h"

namespace host {

namespace {

bool ScriptJobHasComponent(CVNM_SynModel& model, const std::string& name) {
    if (model.m_ComponentTable.GetComponent(name.c_str(), 0)) return true;
    vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有构件\"%s\"", model.GetName().GetString(), name.c_str());
    return false;
}

CVNM_Steel* ScriptJobSteelEntry(CVNM_SynModel& model, const CString& name) {
    CVNM_SteelTable& table = model.m_SteelTable;
    for (int position = 0; position < table.size(); ++position) {
        auto* entry = dynamic_cast<CVNM_Steel*>(table[position]);
        if (entry && entry->GetName() == name) return entry;
    }
    return nullptr;
}

template <class Entry, class Table>
Entry& ScriptJobAppend(Table& table, std::unique_ptr<Entry> entry) {
    Entry* added = entry.release();
    table.push_back(added);
    added->SetRelationPointer();
    return *added;
}

// Connectors and stiffeners join an entry's bars: the import starts from an
// empty entry, so it runs on one of its own and its sets move over.
void ScriptJobImportRibs(CVNM_SynModel& model, const ModelScript::StiffeningRib& script) {
    auto imported = std::make_unique<CVNM_Steel>();
    imported->GenStiffeningRibFromModelScript(&model, script);
    CVNM_Steel* entry = ScriptJobSteelEntry(model, imported->GetName());
    if (!entry) {
        ScriptJobAppend(model.m_SteelTable, std::move(imported));
        return;
    }
    entry->m_pKangJian = std::move(imported->m_pKangJian);
    entry->m_pJiaJinLei = std::move(imported->m_pJiaJinLei);
    entry->m_mapTreeNodePath.insert(imported->m_mapTreeNodePath.begin(), imported->m_mapTreeNodePath.end());
    entry->m_mapObjectTreeNode.insert(imported->m_mapObjectTreeNode.begin(), imported->m_mapObjectTreeNode.end());
    entry->SetRelationPointer();
}

// A tendon material is the model's by its name: two records of one name
// that differ leave no telling which of them the import should keep.
bool ScriptJobMaterialsAgree(const std::vector<ModelScript::Tendon>& tendons) {
    std::map<std::string, std::pair<const ModelScript::tendonMaterial*, const std::string*>> seen;
    for (const ModelScript::Tendon& script : tendons) {
        for (const ModelScript::tendonMaterial& material : script.materials) {
            const auto [found, added] = seen.try_emplace(material.name, &material, &script.componentName);
            if (added || *found->second.first == material) continue;
            vn_print_info(hostlink::kMessageError, "模型脚本中钢束材料\"%s\"在构件\"%s\"和\"%s\"的钢束中定义不同",
                          material.name.c_str(), found->second.second->c_str(), script.componentName.c_str());
            return false;
        }
    }
    return true;
}

std::vector<CString> ScriptJobSplit(const CString& text) {
    std::vector<CString> names;
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(',');
        const CString name = comma < 0 ? rest : rest.Left(comma);
        if (!name.IsEmpty()) names.push_back(name);
        if (comma < 0) break;
        rest = rest.Mid(comma + 1);
    }
    return names;
}

}  // namespace

bool RunImportScriptJob(const std::vector<CString>& arguments) {
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    Json::Value root;
    CString reason;
    if (ReadJsonFile(arguments[2], root, reason) != JsonFileRead::kRead) {
        vn_print_info(hostlink::kMessageError, "无法读取模型脚本%s: %s", arguments[2].GetString(), reason.GetString());
        return false;
    }
    ModelScript::ScriptRecords records;
    if (!ModelScript::ReadScriptRecords(root, records, reason)) {
        vn_print_info(hostlink::kMessageError, "%s: %s", arguments[2].GetString(), reason.GetString());
        return false;
    }
    // Every component is checked before anything changes.
    for (const auto& script : records.steelBars)
        if (!ScriptJobHasComponent(*model, script.componentName)) return false;
    for (const auto& script : records.stiffeningRibs)
        if (!ScriptJobHasComponent(*model, script.componentName)) return false;
    for (const auto& script : records.tendons)
        if (!ScriptJobHasComponent(*model, script.componentName)) return false;
    if (!ScriptJobMaterialsAgree(records.tendons)) return false;

    for (const auto& script : records.steelBars) {
        CVNM_Steel* entry = ScriptJobSteelEntry(*model, script.componentName.c_str());
        if (!entry) entry = &ScriptJobAppend(model->m_SteelTable, std::make_unique<CVNM_Steel>());
        entry->GenSteelFromModelScript(model, script);
        entry->SetRelationPointer();
        PrintLine(CString("钢筋: ") + entry->GetName());
    }
    for (const auto& script : records.stiffeningRibs) {
        ScriptJobImportRibs(*model, script);
        PrintLine(CString("加劲肋: ") + script.componentName.c_str());
    }
    for (const auto& script : records.tendons) {
        CVNM_Tendon* entry = model->m_TendonTable.GetTendon(script.componentName.c_str());
        if (!entry) entry = &ScriptJobAppend(model->m_TendonTable, std::make_unique<CVNM_Tendon>());
        entry->GenFromModelScript(model, script);
        entry->SetRelationPointer();
        PrintLine(CString("钢束: ") + entry->GetName());
    }
    return SaveUnlessFailed(arguments[0]);
}

bool RunApplyJob(const std::vector<CString>& arguments) {
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    std::vector<RefComList> lists;
    for (size_t index = 3; index < arguments.size(); ++index) {
        const std::vector<CString> names = ScriptJobSplit(arguments[index]);
        for (const CString& name : names)
            if (!ScriptJobHasComponent(*model, name.GetString())) return false;
        RefComList list;
        list.SetComponentList(model, names);
        lists.push_back(list);
    }
    const CString& sourceName = arguments[2];
    bool applied = false;
    if (CVNM_Steel* steel = ScriptJobSteelEntry(*model, sourceName)) {
        const CString path = steel->GetPath();
        const bool bars = steel->GetSteel() && !steel->IsEmpty(0);
        const bool ribs = !steel->IsEmpty(1);
        if (bars || !ribs) applied = model->m_SteelTable.m_SteelRefManager.SetRefComponentList(model, path, lists);
        if (ribs) applied = model->m_SteelTable.m_JiaJinRefManager.SetRefComponentList(model, path, lists);
    } else if (CVNM_Tendon* tendon = model->m_TendonTable.GetTendon(sourceName)) {
        applied = model->m_TendonTable.m_TendonRefManager.SetRefComponentList(model, tendon->GetPath(), lists);
    } else {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有钢筋或钢束数据\"%s\"", model->GetName().GetString(),
                      sourceName.GetString());
        return false;
    }
    if (!applied) {
        vn_print_info(hostlink::kMessageError, "\"%s\"没有应用到任何构件", sourceName.GetString());
        return false;
    }
    for (const RefComList& list : lists) PrintLine(sourceName + " -> " + list.GetName());
    return SaveUnlessFailed(arguments[0]);
}

namespace {

// The dump reads its options as keywords anywhere in the text: a text
// with anything else (a misspelt keyword) would dump less than was asked
// for, without a word.
bool DumpOptionsKnown(const CString& options) {
    static const char* const kKeywords[] = {"QUERY", "INFO", "ELE", "LM", "PM", "DM", "PT", "GJ"};
    CString rest = options;
    rest.MakeUpper();  // as the dump reads them
    for (const char* keyword : kKeywords) rest.Replace(keyword, " ");
    for (const char* separator : {",", "|", "+", ";"}) rest.Replace(separator, " ");
    rest.Trim();
    if (!rest.IsEmpty() || CString(options).Trim().IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "dump的选项\"%s\"不全是LM PM DM ELE PT GJ QUERY INFO",
                      options.GetString());
        return false;
    }
    return true;
}

}  // namespace

bool RunDumpJob(const std::vector<CString>& arguments) {
    CString folder;
    if (arguments.size() == 6) {
        if (arguments[4] != "--out") {
            vn_print_info(hostlink::kMessageError, "未知的选项%s", arguments[4].GetString());
            return false;
        }
        folder = arguments[5];
    } else if (arguments.size() != 4) {
        vn_print_info(hostlink::kMessageError, "dump 需要 ENTRY OPTIONS [--out FOLDER]");
        return false;
    }
    if (!DumpOptionsKnown(arguments[3])) return false;
    CVNM_SynModel* model = OpenProjectModel(arguments[0], arguments[1]);
    if (!model) return false;
    QVMonitorTakeItems();
    bool written = false;
    if (CVNM_Steel* steel = ScriptJobSteelEntry(*model, arguments[2]); steel && steel->GetSteel()) {
        model->m_SteelTable.InstallAllSteels(1);
        if (vn_global_parameters::need_stop_calculate()) return false;
        written = static_cast<const CVnSteelBar&>(*steel->GetSteel()).ShowSteelsShape(arguments[3], folder);
    } else if (CVNM_Tendon* tendon = model->m_TendonTable.GetTendon(arguments[2]); tendon && tendon->GetTendon()) {
        model->m_TendonTable.InstallAllTendons(1);
        if (vn_global_parameters::need_stop_calculate()) return false;
        written = tendon->GetTendon()->ShowTendonsShape(arguments[3], folder);
    } else {
        vn_print_info(hostlink::kMessageError, "模型\"%s\"中没有钢筋或钢束数据\"%s\"", model->GetName().GetString(),
                      arguments[2].GetString());
        return false;
    }
    int curves = 0, texts = 0, points = 0;
    for (const QVMonitorItem& item : QVMonitorTakeItems())
        (item.m_nKind == QVMonitorItem::kCurve ? curves : item.m_nKind == QVMonitorItem::kText ? texts : points)++;
    CString line;
    line.Format("显示: %d 条曲线, %d 个文字, %d 个点", curves, texts, points);
    PrintLine(line);
    return written;
}

}  // namespace host

#include "host/query/QuerySettingsJob.h"


#include "host/PrintLine.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/query/display/CVND_QueryGlobalSet.h"

namespace host {

namespace {

void PrintQuerySettingsBlock(const char* title, const std::vector<std::pair<CString, CString>>& pairs) {
    PrintLine(title);
    for (const auto& [key, value] : pairs) PrintLine(key + "=" + value);
    PrintLine("--分隔符--");
}

void PrintQuerySettings(const CVND_QueryGlobalSet& set) {
    std::vector<std::pair<CString, CString>> units;
    set.m_UnitPrec.GetUnitSetInfo(units);
    PrintQuerySettingsBlock("输出单位及精度", units);
    std::vector<std::pair<CString, CString>> graph;
    set.m_GraphSet.GetGraphSetValue(graph);
    PrintQuerySettingsBlock("图表显示设置", graph);
}

}  // namespace

bool RunQuerySettingsJob(const std::vector<CString>& arguments) {
    if (arguments.empty()) {
        // What a new project's draw settings bind: the table templates, then
        // the settings file of the application folder.
        CVND_QueryGlobalSet defaults;
        defaults.Init(nullptr);
        PrintQuerySettings(defaults);
        return true;
    }
    CVNDataBase* db = GetWorkingDataBase();
    if (db->OpenFile(arguments[0]) != 1) return false;
    PrintQuerySettings(db->DirectGetProject()->m_GlobalDrawSetting.m_QueryGlobalSet);
    return true;
}

}  // namespace host

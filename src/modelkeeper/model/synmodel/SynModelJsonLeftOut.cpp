#include "modelkeeper/model/synmodel/SynModelJsonLeftOut.h"

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

namespace {

// The tables of the project file that the JSON form does not hold.
constexpr const char* kTablesOutsideJson[] = {"m_CtrlLineTable", "m_Water",         "m_Geology",
                                              "m_DrillHole",     "m_PierAbut",      "m_ConsStageDefineTable",
                                              "m_ReportTable",   "m_BlockTable",    "m_RigidArmTable",
                                              "m_Rib",           "m_CompTemplateTable"};

}  // namespace

std::vector<CString> GetJsonLeftOut(const CVNM_SynModel& model) {
    const CVNM_SynModel fresh;
    std::vector<CString> names;
    for (const char* key : kTablesOutsideJson) {
        const CVNMObject* table = model.GetChlid(key);
        if (table && !table->IsDataSame(fresh.GetChlid(key))) names.emplace_back(key);
    }
    if (!model.m_mapCompNames.empty()) names.emplace_back("m_mapCompNames");
    if (!model.m_vecNamedValues.empty()) names.emplace_back("m_vecNamedValues");
    if (!model.m_mapSectionFormulas.empty()) names.emplace_back("m_mapSectionFormulas");
    if (!model.m_mapSelectSets.empty()) names.emplace_back("m_mapSelectSets");
    return names;
}

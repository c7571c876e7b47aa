#include "modelkeeper/stage/analyses/CVND_OverLoadStage.h"

#include <algorithm>

#include <json/json.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/StageLoadVectors.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr const char* OverLoadStageText = "超载分析";

// The surfaces archived in place; a document without a list reads none,
// and an empty one is written as null. The overturning has no JSON form.
const auto& OverLoadStageFields() {
    using record_fields::Field;
    using S = CVND_OverLoadStage;
    static const auto table = record_fields::Fields(
        Field("m_vecZxLiveLoad", &S::m_vecZxLiveLoad).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecHxLiveLoad", &S::m_vecHxLiveLoad).AbsentReadsNull().EmptyListAsNull(),
        Field("m_vecInfluenceSurface", &S::m_vecInfluenceSurface)
            .StoredAs<ArchivedLoadList>()
            .AbsentReadsNull()
            .EmptyListAsNull(),
        Field("m_Overturning", &S::m_Overturning).Without(record_fields::kJson));
    return table;
}

void OverLoadStageAddOnce(std::vector<CString>& names, const CString& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void OverLoadStageDropInvalidSets(std::vector<CVND_ConstructSet>& sets, const CVNM_ComponentTable* table) {
    std::erase_if(sets, [table](const CVND_ConstructSet& set) { return !set.IsValidComponent(table); });
}

}  // namespace

void CVND_OverLoadStage::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    record_fields::ArchiveFields(ar, *this, OverLoadStageFields());
}

void CVND_OverLoadStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, OverLoadStageFields());
    if (m_vecInfluenceSurface.empty()) return;
    // The JSON form keeps one empty entry per surface: say what it loses.
    std::vector<CString> names;
    for (const CVND_InfluenceSurface& surface : m_vecInfluenceSurface) names.push_back(surface.m_strName);
    vn_print_info(hostlink::kMessageWarning, "%s的影响面[%s]没有JSON格式,不写入JSON文件", OverLoadStageText,
                  string_tools::merge_string(names, ",").GetString());
}

void CVND_OverLoadStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, OverLoadStageFields());
}

void CVND_OverLoadStage::GetLiveLoadGroup(const CVNM_SynModel* model, std::vector<CString>& names) const {
    names.clear();
    if (model && model->m_SynModelGeneral.m_General.m_bLiveLoad == 0) return;
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) OverLoadStageAddOnce(names, load.m_strName);
    for (const CVND_HXMovingLoad& load : m_vecHxLiveLoad) OverLoadStageAddOnce(names, load.m_strName);
    for (const CVND_InfluenceSurface& surface : m_vecInfluenceSurface) OverLoadStageAddOnce(names, surface.m_strName);
}

void CVND_OverLoadStage::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    for (CVND_InfluenceSurface& surface : m_vecInfluenceSurface) {
        for (CVND_ConstructSet& set : surface.m_DeckElement) set.ReplaceComponentName(oldName, newName, newId);
    }
    m_Overturning.ReplaceStageComponentName(oldName, newName, newId);
}

void CVND_OverLoadStage::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                          const CString& newName) {
    // Only the moving loads' factor positions name node features; their
    // records hold none yet, and the surfaces are not touched.
    (void)component, (void)oldName, (void)newName;
}

void CVND_OverLoadStage::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) {
    for (CVND_InfluenceSurface& surface : m_vecInfluenceSurface) OverLoadStageDropInvalidSets(surface.m_DeckElement, table);
}

void CVND_OverLoadStage::ReplaceStageComponentConsNames(CVNM_SynModel* model, const CString& component,
                                                        const CString& oldName, const CString& newName, unsigned id) {
    if (!model) return;
    for (CVND_InfluenceSurface& surface : m_vecInfluenceSurface) {
        for (CVND_ConstructSet& set : surface.m_DeckElement)
            set.ReplaceStageComponentConsNames(&model->m_ComponentTable, component, oldName, newName, id);
    }
}

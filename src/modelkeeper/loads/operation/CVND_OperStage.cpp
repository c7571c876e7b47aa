#include "modelkeeper/loads/operation/CVND_OperStage.h"

#include <algorithm>
#include <map>

#include <json/json.h>

#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/operation/OperationJsonLists.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/construction/StageLoadGroups.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int OperStageVersion = 2;
constexpr const char* OperStageText = "运营分析";
// Support ids that name no support.
constexpr unsigned OperStageNoSupport = 0;
constexpr unsigned OperStageUnsetSupport = 0xFFFFFFFFu;

using record_fields::Field;
using record_fields::kJson;

// The archive's order, the bidirectional names added by version 2. The
// overturning and vibration definitions have no JSON form. The general
// settings, the buckling definition, the concurrent-reaction groups and the
// bidirectional names keep their values when their keys are missing; every
// other list is read empty then. The lists are written null when empty.
// The bidirectional names are read as they always were, each entry by the
// document's own conversion.
const auto& OperStageFields() {
    using Stage = CVND_OperStage;
    static const auto table = record_fields::Fields(
        Field("m_General", &Stage::m_General),
        Field("m_vecConcload", &Stage::m_vecConcload).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecLinearLoad", &Stage::m_vecLinearLoad).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecUniformLoad", &Stage::m_vecUniformLoad).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecForcedDisplace", &Stage::m_vecForcedDisplace).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecGradientTemperature", &Stage::m_vecGradientTemperature).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecZxLiveLoad", &Stage::m_vecZxLiveLoad).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecHxLiveLoad", &Stage::m_vecHxLiveLoad).EmptyListAsNull().AbsentReadsNull(),
        Field("m_vecInfluenceSurface", &Stage::m_vecInfluenceSurface).EmptyListAsNull().AbsentReadsNull(),
        Field("m_Bucking", &Stage::m_Bucking), Field("m_Overturning", &Stage::m_Overturning).Without(kJson),
        Field("m_Vibration", &Stage::m_Vibration).Without(kJson),
        Field("m_vecConcurrentReaction", &Stage::m_vecConcurrentReaction).EmptyListAsNull(),
        Field("m_vecBidirLoadName", &Stage::m_vecBidirLoadName).StoredAs<operation_json::EntryList<true>>().Since(2));
    return table;
}

bool OperStageIsBidirName(const std::vector<CString>& names, const CString& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void OperStageNegate(CVND_Concload& load) {
    load.m_Fx = -load.m_Fx;
    load.m_Fy = -load.m_Fy;
    load.m_Fz = -load.m_Fz;
    load.m_Mx = -load.m_Mx;
    load.m_My = -load.m_My;
    load.m_Mz = -load.m_Mz;
}

void OperStageNegate(CVND_LinearLoad& load) {
    load.m_StartLoadValue = -load.m_StartLoadValue;
    load.m_EndLoadValue = -load.m_EndLoadValue;
}

template <typename Load>
void OperStageSplitBidirLoads(std::vector<Load>& loads, const std::vector<CString>& names) {
    std::vector<Load> negatives;
    for (Load& load : loads) {
        if (!OperStageIsBidirName(names, load.m_strName)) continue;
        Load negative = load;
        negative.m_strName += "_负向";
        OperStageNegate(negative);
        negatives.push_back(negative);
        load.m_strName += "_正向";
    }
    loads.insert(loads.end(), negatives.begin(), negatives.end());
}

// The live-load factor records of a moving load that name a pattern.
template <class Load>
void OperStageAppendPatterns(const Load& load, std::vector<CString>& patterns) {
    for (const auto& live : load.m_vecHxfbLive) {
        if (!live.m_strLiveGuiFan.IsEmpty()) patterns.push_back(live.m_strLiveGuiFan);
    }
}

// The design-code load type of the load's first pattern that the text
// leaves open (any when empty); false when the load has none.
template <class Load>
bool OperStageTakeLiveLoadType(const CVNM_SynModel* model, const Load& load, CString& text) {
    for (const auto& live : load.m_vecHxfbLive) {
        if (live.m_strLiveGuiFan.IsEmpty() || !(text.IsEmpty() || text == live.m_strLiveGuiFan)) continue;
        // The pattern's type replaces the text; a code without one leaves it empty.
        const CString pattern = live.m_strLiveGuiFan;
        text.Empty();
        CCodeSettings::GetLiveLoadType(model, pattern, text);
        return true;
    }
    return false;
}

}  // namespace

void CVND_OperStage::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, OperStageVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, OperStageFields(), version);
}

void CVND_OperStage::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, OperStageFields());
    if (m_vecInfluenceSurface.empty()) return;
    // The JSON form keeps one empty entry per surface: say what it loses.
    std::vector<CString> names;
    for (const CVND_InfluenceSurface& surface : m_vecInfluenceSurface) names.push_back(surface.m_strName);
    vn_print_info(hostlink::kMessageWarning, "%s的影响面[%s]没有JSON格式,不写入JSON文件", OperStageText,
                  string_tools::merge_string(names, ",").GetString());
}

void CVND_OperStage::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, OperStageFields());
}

// Every field by its own comparison, lists entry by entry; the owning
// model takes no part.
bool CVND_OperStage::IsDataSame(const CVND_OperStage& other) const {
    return record_fields::SameFields(*this, other, OperStageFields(), record_fields::RecordsAtMost{});
}

void CVND_OperStage::BuildBidirLoad() {
    OperStageSplitBidirLoads(m_vecConcload, m_vecBidirLoadName);
    OperStageSplitBidirLoads(m_vecLinearLoad, m_vecBidirLoadName);
}

void CVND_OperStage::GetConcLinearUniLoad(std::vector<ConcLinearUniLoad>& groups) const {
    CVND_OperStage split(*this);
    split.BuildBidirLoad();
    GroupLinearUniLoadByLoad(groups, split.m_vecConcload, std::vector<CVND_Concload>(), split.m_vecLinearLoad,
                             m_vecUniformLoad);
}

void CVND_OperStage::GetConcForcedDisplace(std::vector<ConcForcedDisplace>& groups) const {
    groups.clear();
    std::map<unsigned, std::vector<CString>> namesById;
    for (const CVND_ForcedDisplace& displace : m_vecForcedDisplace) {
        const unsigned id = displace.support_id();
        if (id == OperStageNoSupport || id == OperStageUnsetSupport) continue;
        namesById[id].push_back(displace.getSupportName());
    }
    for (auto& [id, names] : namesById) {
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        if (names.size() < 2) continue;
        vn_print_info(hostlink::kMessageError, "%s",
                      ("运营分析的强迫位移中支座[" + string_tools::merge_string(names, " ") +
                       "]的内部ID相同, 需要删除相关支座并重新添加")
                          .GetString());
    }
    GroupForcedDisplaceByLoad(groups, m_vecForcedDisplace, m_pModel, 1);
}

void CVND_OperStage::GetConsGradTemperature(std::vector<ConsGradTemperature>& groups) const {
    groups.clear();
    GroupGradTemperatureByLoad(groups, m_vecGradientTemperature, m_pModel);
}

double CVND_OperStage::GetImpactFactor(const CString& liveLoadName) const {
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) {
        if (load.m_strName == liveLoadName) return load.m_dImpactFactor;
    }
    for (const CVND_HXMovingLoad& load : m_vecHxLiveLoad) {
        if (load.m_strName == liveLoadName) return load.m_dImpactFactor;
    }
    for (const CVND_InfluenceSurface& surface : m_vecInfluenceSurface) {
        if (surface.m_strName == liveLoadName) return surface.m_dImpactFactor;
    }
    return 0.0;
}

void CVND_OperStage::GetLiveLoadGroup(std::vector<CString>& names) const {
    names.clear();
    if (m_pModel && m_pModel->GetSynModelGeneral().m_General.m_bLiveLoad == 0) return;
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) names.push_back(load.m_strName);
    for (const CVND_HXMovingLoad& load : m_vecHxLiveLoad) names.push_back(load.m_strName);
    for (const CVND_InfluenceSurface& surface : m_vecInfluenceSurface) names.push_back(surface.m_strName);
}

void CVND_OperStage::GetLiveLoadPattern(const CString& liveLoadName, std::vector<CString>& patterns) const {
    patterns.clear();
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) {
        if (load.m_strName == liveLoadName) OperStageAppendPatterns(load, patterns);
    }
    for (const CVND_HXMovingLoad& load : m_vecHxLiveLoad) {
        if (load.m_strName == liveLoadName) OperStageAppendPatterns(load, patterns);
    }
    for (const CVND_InfluenceSurface& surface : m_vecInfluenceSurface) {
        if (surface.m_strName != liveLoadName) continue;
        if (!surface.m_strText1.IsEmpty()) patterns.push_back(surface.m_strText1);
        if (!surface.m_strText2.IsEmpty()) patterns.push_back(surface.m_strText2);
    }
}

bool CVND_OperStage::GetLiveLoadType(const CVNM_SynModel* model, const CString& liveLoadName, CString& text) const {
    bool found = false;
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) {
        if (load.m_strName == liveLoadName && OperStageTakeLiveLoadType(model, load, text)) found = true;
    }
    for (const CVND_HXMovingLoad& load : m_vecHxLiveLoad) {
        if (load.m_strName == liveLoadName && OperStageTakeLiveLoadType(model, load, text)) found = true;
    }
    for (const CVND_InfluenceSurface& surface : m_vecInfluenceSurface) {
        if (surface.m_strName != liveLoadName) continue;
        found = true;
        const bool second = !surface.m_strText2.IsEmpty() && text == surface.m_strText2;
        const CString pattern = second ? surface.m_strText2 : surface.m_strText1;
        text.Empty();
        CCodeSettings::GetLiveLoadType(model, pattern, text);
    }
    return found;
}

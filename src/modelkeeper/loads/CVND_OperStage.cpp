#include "modelkeeper/loads/CVND_OperStage.h"

#include <algorithm>

#include <json/json.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/resulthubcenter/CCodeSettings.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"
#include "modelkeeper/loads/StageComponentRenames.h"
#include "modelkeeper/resulthubcenter/records/VnRecordStreams.h"

namespace {

constexpr int kOperStageVersion = 2;
constexpr const char* kOperStageOwnerText = "运营分析";
// The concentrated, linear, uniform, forced-displacement, temperature-
// gradient, longitudinal and transverse live-load and influence-surface lists.
constexpr const char* kLoadListKeys[] = {"m_vecConcload",          "m_vecLinearLoad",  "m_vecUniformLoad",
                                         "m_vecForcedDisplace",    "m_vecGradientTemperature",
                                         "m_vecZxLiveLoad",        "m_vecHxLiveLoad",  "m_vecInfluenceSurface"};

}  // namespace

// The records held in memory per stored list, in the order of the lists.
std::vector<std::size_t> CVND_OperStage::HeldRecordCounts() const {
    return {m_vecConcload.size(),    m_vecLinearLoad.size(),          m_vecUniformLoad.size(),
            m_vecForcedDisplace.size(), m_vecGradientTemperature.size(), m_vecZxLiveLoad.size(),
            m_vecHxLiveLoad.size(),  m_vecInfluenceSurface.size()};
}

bool CVND_OperStage::HoldsUnstoredSettings() const {
    return m_General.m_dIncreTemp != 0.0 || m_General.m_dDecreTemp != 0.0 || m_Bucking.m_nModeNum != 0 ||
           !m_Bucking.m_vecLoad.empty();
}

void CVND_OperStage::Serialize(CArchive& ar) {
    const std::vector<std::size_t> held = HeldRecordCounts();
    const int version = SerializeVersion(ar, kOperStageVersion);
    for (std::size_t list = 0; list < held.size(); ++list) {
        SerializeUnbuiltList(ar, held[list] + (list == 0 && HoldsUnstoredSettings() ? 1 : 0), kOperStageOwnerText);
    }
    // The concurrent-reaction groups.
    SerializeUnbuiltList(ar);
    if (version >= 2) vnrecord::SerializeValues(ar, m_vecBidirLoadName);
}

void CVND_OperStage::ToJsonValue(Json::Value& value) const {
    const std::vector<std::size_t> held = HeldRecordCounts();
    for (std::size_t list = 0; list < held.size(); ++list) {
        UnbuiltListToJson(value[kLoadListKeys[list]], held[list] + (list == 0 && HoldsUnstoredSettings() ? 1 : 0),
                          kLoadListKeys[list]);
    }
}

void CVND_OperStage::FromJsonValue(const Json::Value& value) {
    for (const char* key : kLoadListKeys) CheckUnbuiltListJson(value, key);
}

namespace {

constexpr double kSameTolerance = 1e-6;

bool SameFactor(double a, double b) { return IsSameDouble(a, b, kSameTolerance); }

template <typename Record, typename Same>
bool SameList(const std::vector<Record>& a, const std::vector<Record>& b, Same same) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

template <class Load>
bool SameUserLoad(const Load& a, const Load& b) {
    return a.IsDataSame(b);
}

bool SameDistribution(const CVND_HxfbLive& a, const CVND_HxfbLive& b) {
    return SameList(a.m_vecFactor, b.m_vecFactor, SameFactor);
}

bool SameLongitudinal(const CVND_ZXMovingLoad& a, const CVND_ZXMovingLoad& b) {
    const auto samePattern = [](const CVND_ZXfbLive& x, const CVND_ZXfbLive& y) {
        return x.m_strLiveName == y.m_strLiveName && x.m_strLiveGuiFan == y.m_strLiveGuiFan;
    };
    return a.m_strName == b.m_strName && SameFactor(a.m_dImpactFactor, b.m_dImpactFactor) &&
           SameFactor(a.m_dImpactFactor_Ne, b.m_dImpactFactor_Ne) &&
           SameList(a.m_vecZxfbLive, b.m_vecZxfbLive, samePattern) &&
           SameList(a.m_vecHxfbLive, b.m_vecHxfbLive, SameDistribution);
}

bool SameTransverse(const CVND_HXMovingLoad& a, const CVND_HXMovingLoad& b) {
    return a.m_strName == b.m_strName && SameFactor(a.m_dImpactFactor, b.m_dImpactFactor) &&
           SameFactor(a.m_dImpactFactor_Ne, b.m_dImpactFactor_Ne) &&
           SameList(a.m_vecHxfbLive, b.m_vecHxfbLive, SameDistribution);
}

bool SameSurface(const CVND_InfluenceSurface& a, const CVND_InfluenceSurface& b) {
    return a.m_strName == b.m_strName && SameFactor(a.m_dImpactFactor, b.m_dImpactFactor) &&
           SameFactor(a.m_dImpactFactor_Ne, b.m_dImpactFactor_Ne);
}

bool SameGradient(const CVND_GradientTemperature& a, const CVND_GradientTemperature& b) { return a.IsDataSame(b); }

bool SameBuckling(const CVND_Buckling& a, const CVND_Buckling& b) {
    return a.IsDataSame(b);
}

}  // namespace

bool CVND_OperStage::IsDataSame(const CVND_OperStage& other) const {
    const auto sameDisplace = [](const CVND_ForcedDisplace& a, const CVND_ForcedDisplace& b) { return a.IsDataSame(b); };
    return SameFactor(m_General.m_dIncreTemp, other.m_General.m_dIncreTemp) &&
           SameFactor(m_General.m_dDecreTemp, other.m_General.m_dDecreTemp) &&
           SameList(m_vecConcload, other.m_vecConcload, SameUserLoad<CVND_Concload>) &&
           SameList(m_vecLinearLoad, other.m_vecLinearLoad, SameUserLoad<CVND_LinearLoad>) &&
           SameList(m_vecUniformLoad, other.m_vecUniformLoad, SameUserLoad<CVND_UniformLoad>) &&
           SameList(m_vecForcedDisplace, other.m_vecForcedDisplace, sameDisplace) &&
           SameList(m_vecGradientTemperature, other.m_vecGradientTemperature, SameGradient) &&
           SameBuckling(m_Bucking, other.m_Bucking) &&
           SameList(m_vecZxLiveLoad, other.m_vecZxLiveLoad, SameLongitudinal) &&
           SameList(m_vecHxLiveLoad, other.m_vecHxLiveLoad, SameTransverse) &&
           SameList(m_vecInfluenceSurface, other.m_vecInfluenceSurface, SameSurface);
}

namespace {

bool IsBidirName(const std::vector<CString>& names, const CString& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <typename Load>
void SplitBidirLoads(std::vector<Load>& loads, const std::vector<CString>& names) {
    std::vector<Load> negatives;
    for (Load& load : loads) {
        if (!IsBidirName(names, load.m_strName)) continue;
        Load negative = load;
        negative.m_strName += "_负向";
        negatives.push_back(negative);
        load.m_strName += "_正向";
    }
    loads.insert(loads.end(), negatives.begin(), negatives.end());
}

}  // namespace

void CVND_OperStage::BuildBidirLoad() {
    SplitBidirLoads(m_vecConcload, m_vecBidirLoadName);
    SplitBidirLoads(m_vecLinearLoad, m_vecBidirLoadName);
}

double CVND_OperStage::GetImpactFactor(const CString& liveLoadName) const {
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) {
        if (load.m_strName == liveLoadName) return load.m_dImpactFactor;
    }
    return 0.0;
}

void CVND_OperStage::GetLiveLoadGroup(std::vector<CString>& names) const {
    names.clear();
    if (m_pModel && m_pModel->GetSynModelGeneral().m_General.m_bLiveLoad == 0) return;
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) {
        if (!IsBidirName(names, load.m_strName)) names.push_back(load.m_strName);
    }
}

void CVND_OperStage::GetLiveLoadPattern(const CString& liveLoadName, std::vector<CString>& patterns) const {
    patterns.clear();
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) {
        if (load.m_strName != liveLoadName) continue;
        for (const CVND_ZXfbLive& live : load.m_vecZxfbLive) {
            if (!live.m_strLiveGuiFan.IsEmpty()) patterns.push_back(live.m_strLiveGuiFan);
        }
    }
}

bool CVND_OperStage::GetLiveLoadType(const CVNM_SynModel* model, const CString& liveLoadName, CString& text) const {
    bool found = false;
    for (const CVND_ZXMovingLoad& load : m_vecZxLiveLoad) {
        if (load.m_strName != liveLoadName) continue;
        for (const CVND_ZXfbLive& live : load.m_vecZxfbLive) {
            if (live.m_strLiveGuiFan.IsEmpty() || !(text.IsEmpty() || text == live.m_strLiveGuiFan)) continue;
            // The pattern's type replaces the text; a code without one leaves it empty.
            const CString pattern = live.m_strLiveGuiFan;
            text.Empty();
            CCodeSettings::GetLiveLoadType(model, pattern, text);
            found = true;
            break;
        }
    }
    return found;
}

void CVND_OperStage::ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId) {
    for (CVND_GradientTemperature& gradient : m_vecGradientTemperature)
        RenameSetComponent(gradient.m_sComponent, oldName, newName, newId);
}

void CVND_OperStage::ReplaceStageComponentConsNames(const CString& component, const CString& oldName,
                                                    const CString& newName, int flag) {
    (void)flag;
    for (CVND_GradientTemperature& gradient : m_vecGradientTemperature)
        RenameSetSegment(gradient.m_sComponent, component, oldName, newName);
}

// The stage's node sets come with the live-load records.
void CVND_OperStage::ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName,
                                                      const CString& newName) {
    (void)component;
    (void)oldName;
    (void)newName;
}

// Loads keep their place; only the sets of the stage's own lists go, and the
// stage holds none yet beyond its loads.
void CVND_OperStage::RemoveStageInvalidComponentName(const CVNM_ComponentTable* table) { (void)table; }

void CVND_OperStage::CheckIdenticalLoad(std::unordered_map<std::string, CString>& loadTypes) const {
    for (const CVND_Concload& load : m_vecConcload) loadTypes.emplace(load.m_strName.str(), load.m_strLoadType);
    for (const CVND_LinearLoad& load : m_vecLinearLoad) loadTypes.emplace(load.m_strName.str(), load.m_strLoadType);
    for (const CVND_UniformLoad& load : m_vecUniformLoad)
        loadTypes.emplace(load.m_strName.str(), load.m_strLoadType);
}

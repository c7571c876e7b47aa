#pragma once
// The design object of a model's operation (service) stage, "运营分析" in
// its messages: its general settings, the static loads that act in
// service, the longitudinal and transverse moving live loads and the
// influence surfaces, the buckling, overturning and vibration definitions,
// the groups of supports whose concurrent reactions are wanted and the
// names of loads that act in both directions. The grouped load lists serve
// the host, which builds the solver's operation load cases from them.
#include <string>
#include <unordered_map>
#include <vector>

#include "modelkeeper/loads/operation/CVND_ConcurrentReaction.h"
#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"
#include "modelkeeper/loads/liveload/CVND_InfluenceSurface.h"
#include "modelkeeper/loads/operation/CVND_OperStageGeneral.h"
#include "modelkeeper/loads/operation/CVND_Overturning.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/stageloads/LoadNameUse.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
#include "modelkeeper/stage/analyses/CVND_Buckling.h"
#include "modelkeeper/stage/analyses/CVND_Vibration.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_ComponentTable;
class CVNM_SynModel;
struct ConcForcedDisplace;
struct ConcLinearUniLoad;
struct ConsGradTemperature;

class CVND_OperStage {
public:
    CVND_OperStage() = default;
    virtual ~CVND_OperStage() = default;
    CVND_OperStage(const CVND_OperStage&) = default;
    CVND_OperStage& operator=(const CVND_OperStage&) = default;

    // Stored with version 2; a version-1 stage ends after the
    // concurrent-reaction groups and keeps its bidirectional names.
    virtual void Serialize(CArchive& ar);
    // The general settings, the eight lists (empty ones null) and the
    // buckling definition; besides, the concurrent-reaction groups and the
    // bidirectional names, so that a JSON round trip keeps them. The
    // overturning and vibration definitions have no JSON form. A missing
    // key keeps its member.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Every member pairwise with its own comparison, the bidirectional
    // names included; the owning model takes no part.
    bool IsDataSame(const CVND_OperStage& other) const;

    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetModel(CVNM_SynModel* model) { m_pModel = model; }

    // Splits every concentrated and linear load named in m_vecBidirLoadName
    // into the load itself, renamed with "_正向", and a negated copy renamed
    // with "_负向" behind all loads of its list. Only ever run on a copy.
    void BuildBidirLoad();
    // One group per load name and type of the concentrated, linear and
    // uniform loads, the bidirectional ones split; the stage is unchanged.
    void GetConcLinearUniLoad(std::vector<ConcLinearUniLoad>& groups) const;
    // One group per load name of the forced displacements, after reporting
    // every support id that differently named supports share.
    void GetConcForcedDisplace(std::vector<ConcForcedDisplace>& groups) const;
    void GetConsGradTemperature(std::vector<ConsGradTemperature>& groups) const;

    // The impact factor of the live load of that name (longitudinal, then
    // transverse, then influence surfaces); 0 when there is none.
    double GetImpactFactor(const CString& liveLoadName) const;
    // The names of the longitudinal, transverse and influence-surface live
    // loads, as often as they occur; empty when the model computes no live
    // load.
    void GetLiveLoadGroup(std::vector<CString>& names) const;
    void GetLiveLoadPattern(const CString& liveLoadName, std::vector<CString>& patterns) const;
    // False when the stage has no live load of that name.
    bool GetLiveLoadType(const CVNM_SynModel* model, const CString& liveLoadName, CString& text) const;

    // Component references follow renames and deletions.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        unsigned id);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    // The component ids kept in the load positions, refreshed from the
    // owning model's component table.
    void RebuildNodeSetInfo();
    // The check of the stage's load names and load types that every
    // recalculation runs once; reports each fault and answers 1.
    int CheckLoadName() const;
    // Reports a load name used with another load type than the one the
    // model-wide record, shared with the construction stages, holds; false
    // when there is one.
    bool CheckIdenticalLoad(LoadNameUses& uses) const;

    CVND_OperStageGeneral m_General;
    std::vector<CVND_Concload> m_vecConcload;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ForcedDisplace> m_vecForcedDisplace;
    std::vector<CVND_GradientTemperature> m_vecGradientTemperature;
    std::vector<CVND_ZXMovingLoad> m_vecZxLiveLoad;
    std::vector<CVND_HXMovingLoad> m_vecHxLiveLoad;
    std::vector<CVND_InfluenceSurface> m_vecInfluenceSurface;
    CVND_Buckling m_Bucking;
    CVND_Overturning m_Overturning;
    CVND_Vibration m_Vibration;
    std::vector<CVND_ConcurrentReaction> m_vecConcurrentReaction;
    std::vector<CString> m_vecBidirLoadName;

private:
    CVNM_SynModel* m_pModel = nullptr;
};

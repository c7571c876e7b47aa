#pragma once
// The design object of one construction stage: its installed components,
// its general data, its loads, temperatures, buckling analysis, form-
// traveller operations, cable-force adjustments and supports. The stage's
// tendons and further settings come with the construction stages.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/loads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/CVND_Overturning.h"
#include "modelkeeper/loads/CVND_StageLoads.h"
#include "modelkeeper/stage/CVND_Buckling.h"
#include "modelkeeper/stage/CVND_CableForce.h"
#include "modelkeeper/stage/CVND_ConsStageGeneral.h"
#include "modelkeeper/stage/CVND_NodeConnection.h"
#include "modelkeeper/stage/CVND_StageOperations.h"
#include "modelkeeper/stage/CVND_Support.h"
#include "modelkeeper/stage/CVND_TendonGroup.h"
#include "modelkeeper/stage/InstallSectionInfo.h"

class CArchive;
class CVNM_ComponentTable;
class CVNM_ConstructStage;
class CVNM_SynModel;
namespace Json {
class Value;
}

class CVND_ConstructStage {
public:
    CVND_ConstructStage() = default;
    virtual ~CVND_ConstructStage() = default;
    CVND_ConstructStage(const CVND_ConstructStage&) = default;
    CVND_ConstructStage& operator=(const CVND_ConstructStage&) = default;

    // Component references follow renames: every set of the stage naming
    // the old component (or segment of the component) names the new one.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        int flag);
    // The stage's node sets come with the node-set expressions; until then
    // it holds no node-feature reference.
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    // Drops the sets whose component the table no longer has.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    // The install flags per segment come with the segments; the installed
    // list itself is kept as it is.
    void clearFlags(const CVNM_ComponentTable* table) { (void)table; }
    // The stored form: a version, the general data, seventeen lists and
    // the five records of buckling, travellers, overturning, cable forces
    // and script. Loading rebuilds the installed-set indexes.
    virtual void Serialize(CArchive& ar);
    // The JSON form carries the general data, the set, support, load,
    // tendon, sub-section and node-connection lists and the buckling
    // settings; reading leaves every other member as it is.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The stage data compared in order; relations and indexes are not.
    bool IsDataSame(const CVND_ConstructStage& other) const;
    // Maps each installed and removed set's expression text to its index
    // (a repeated text keeps its last index), then refreshes node sets.
    void RebuildSegmentInstallInfo();
    // Refreshes the component ids held by the stage's node sets from the
    // component names; does nothing without a model.
    void RebuildNodeSetInfo();

    // Installation queries. Element numbers are those within the component.
    // The position of the owner in the model's defining table; -1 without a
    // model, an owner, or a defined stage of the owner's name.
    int GetCurStageIndex() const;
    // The elements of each installed set by component, in set order; an
    // element named by two sets is listed twice.
    void GetInstalledComp(std::map<CString, std::vector<unsigned>>& out) const;
    // The components that a removed set takes away as a whole.
    void GetUnInstalledComp(std::map<CString, std::vector<unsigned>>& out) const;
    // The elements installed as of this stage: every earlier defined stage
    // and this one adds its installed elements and takes away each element
    // it removes, whole component or part.
    void GetInstalledCompEleIDCurStage(std::map<CString, std::vector<unsigned>>& out) const;
    // Whether the stage installs (removes) the component's element text or
    // the whole component by feature names; the index maps answer when they
    // hold the expression, else the sets themselves are searched.
    int IsInstalled(const CString& component, const CString& elements) const;
    int IsUnInstalled(const CString& component, const CString& elements) const;
    // Whether an entry of the tensioned (grouted, removed) tendon groups
    // names the tendon and batch, "all" in either text standing for any.
    int IsTensiledTendon(const CString& tendon, const CString& batch) const;
    int IsGroutedTendon(const CString& tendon, const CString& batch) const;
    int IsRemovedTendon(const CString& tendon, const CString& batch) const;

    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetMConstructStage(CVNM_ConstructStage* owner) { m_pMConstructStage = owner; }
    CVNM_ConstructStage* GetMConstructStage() const { return m_pMConstructStage; }
    void Refresh_SubSectionInfo(const std::vector<InstallSectionInfo>& info) { m_vecResInstallSection = info; }
    // The supports of a stage come with the construction stages; nothing
    // to compare yet.
    void CheckIdenticalSupport(const CVND_ConstructStage& other) const { (void)other; }
    // Remembers the type of every load name in the model-wide record.
    void CheckIdenticalLoad(std::unordered_map<std::string, CString>& loadTypes) const;

    // The construction sets installed in this stage.
    std::vector<CVND_ConstructSet> m_vecInstalledComp;
    // The construction sets removed in this stage.
    std::vector<CVND_ConstructSet> m_vecUnInstalledComp;
    // The supports (bearings) of the stage, in order.
    std::vector<CVND_Support> m_vecSupportConstrian;

    CVND_ConsStageGeneral m_General;
    CVND_ConsStageScript m_Script;
    std::vector<CVND_Concload> m_vecConcload;
    // The concentrated loads the stage builds itself (such as "附加重力" and
    // "索夹重力"), never given by the user.
    std::vector<CVND_Concload> m_vecConcload_Inr;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ForcedDisplace> m_vecForcedDisplace;
    std::vector<CVND_GradientTemperature> m_vecGradientTemperature;
    std::vector<CVND_TendonGroup> m_vecTensiledTendon;
    std::vector<CVND_TendonGroup> m_vecGroutedTendon;
    std::vector<CVND_TendonGroup> m_vecRemovedTendon;
    std::vector<CVND_NodeConnection> m_vecNodeConnection;
    CVND_Buckling m_Bucking;
    CVND_Overturning m_Overturning;
    // The form travellers the stage installs, pours with, moves and removes.
    CVND_BasketOper m_BasketOper;
    std::vector<CVND_BasketOperation> m_vecBasket;
    std::vector<CVND_CableForceAdjust> m_vecCableForce;
    // The forces the stage gives its cables; the cable elements take the
    // force of the latest stage that names them.
    CVND_CableForce m_StageCableForce;
    // What the stage itself installs at the finite elements.
    std::vector<InstallSectionInfo> m_vecInstallSection;
    // The installed-section information of the latest recalculation.
    std::vector<InstallSectionInfo> m_vecResInstallSection;

    CVNM_SynModel* m_pModel = nullptr;
    CVNM_ConstructStage* m_pMConstructStage = nullptr;
    std::unordered_map<std::string, int> m_mapInstalledIndex;
    std::unordered_map<std::string, int> m_mapUnInstalledIndex;
};

#pragma once
// The definition of one construction stage of a bridge model: its general
// data, the construction sets it installs and removes, its boundary
// conditions, its loads and the loads generated for it, the tendon groups it
// tensions, grouts or removes, the sub-sections it installs, its buckling
// settings, form-traveller operations, overturning data, cable forces and
// script. The stage table's entry holds it and gives it its name.
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "modelkeeper/loads/stageloads/LoadNameUse.h"
#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/fem/design/CVND_FreedomRelease.h"
#include "modelkeeper/fem/design/CVND_NonlinearSupport.h"
#include "modelkeeper/fem/design/CVND_Restrain.h"
#include "modelkeeper/loads/stageloads/CVND_GradientTemperature.h"
#include "modelkeeper/loads/operation/CVND_Overturning.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/stage/analyses/CVND_Buckling.h"
#include "modelkeeper/stage/records/CVND_CableForce.h"
#include "modelkeeper/stage/records/CVND_ConsStageGeneral.h"
#include "modelkeeper/stage/records/CVND_InstallSection.h"
#include "modelkeeper/stage/records/CVND_InstallSectionInfo.h"
#include "modelkeeper/stage/records/CVND_NodeConnection.h"
#include "modelkeeper/stage/records/CVND_StageOperations.h"
#include "modelkeeper/stage/records/CVND_Support.h"
#include "modelkeeper/stage/records/CVND_TendonGroup.h"
#include "modelkeeper/stage/construction/StageLoadGroups.h"

class CArchive;
class CVND_CompElement;
class CVNF_Model;
class CVNM_ComponentTable;
class CVNM_ConstructStage;
class CVNM_SynModel;
namespace Json {
class Value;
}

using StageElementMap = std::map<CString, std::vector<unsigned>>;

class CVND_ConstructStage {
public:
    CVND_ConstructStage() = default;
    virtual ~CVND_ConstructStage() = default;
    CVND_ConstructStage(const CVND_ConstructStage&) = default;
    CVND_ConstructStage& operator=(const CVND_ConstructStage&) = default;

    // The stored form: a version (any value reads the one layout), the
    // general data, seventeen lists (the releases last of them) and the five
    // records of buckling, travellers, overturning, cable forces and script.
    // Loading rebuilds the set indexes.
    virtual void Serialize(CArchive& ar);
    // The JSON form carries the general data, the set, support, load,
    // tendon, sub-section and node-connection lists and the buckling
    // settings; an empty list is written as null. Writing warns about the
    // stage's data the form leaves out; reading leaves them as they are.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // The stage data compared in order; relations and indexes are not.
    bool IsDataSame(const CVND_ConstructStage& other) const;
    // Maps each installed and removed set's expression text to its index
    // (a repeated text keeps its last index), then refreshes node sets.
    void RebuildSegmentInstallInfo();
    // Refreshes the component ids held by the stage's node sets and
    // positions from the component names; does nothing without a model.
    void RebuildNodeSetInfo();

    // Renames and removals. A renaming pass is any number of renames on
    // every stage, then clearFlags on every defined stage.
    // Every reference to the old component names the new one.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    // The segment is renamed in the sets, the overturning data and the
    // temperature-gradient sets; a set renamed once in a pass is not moved
    // again in it. Nothing without a model.
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName,
                                        unsigned componentId);
    // The feature is renamed in every node set and position.
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    // Drops the unflagged sets that select no element any more, then ends
    // the pass.
    void clearFlags(const CVNM_ComponentTable* table);
    // Drops every reference that no longer resolves in the table.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);

    // Load groups, one per load case of the stage.
    // Forced displacements by load name, after a report of supports that
    // share an id under different names.
    void GetConcForcedDisplace(std::vector<ConcForcedDisplace>& out) const;
    void GetConcLinearUniLoad(std::vector<ConcLinearUniLoad>& out) const;
    void GetConsGradTemperature(std::vector<ConsGradTemperature>& out) const;
    // The distinct load names of the stage, in order of first use.
    void GetAllUserLoadName(std::vector<CString>& out) const;

    // Installation queries. Element numbers are those within the component.
    // The position of the owner in the model's defining table; -1 without a
    // model, an owner, or a defined stage of the owner's name.
    int GetCurStageIndex() const;
    // The elements of each installed set by component, in set order; an
    // element named by two sets is listed twice.
    void GetInstalledComp(StageElementMap& out) const;
    // The components that a removed set takes away as a whole.
    void GetUnInstalledComp(StageElementMap& out) const;
    // Appends the elements of the installed (removed) sets.
    void GetInstalledCompElement(std::vector<CVND_CompElement*>& out) const;
    void GetUnInstalledCompElement(std::vector<CVND_CompElement*>& out) const;
    // The elements installed as of this stage: every earlier defined stage
    // and this one adds its installed elements and takes away each element
    // it removes, whole component or part.
    void GetInstalledCompEleIDCurStage(StageElementMap& out) const;
    // The components installed as of this stage, in text order.
    void GetInstalledCompNamesUntilCurStage(std::vector<CString>& out) const;
    // Whether the stage installs (removes) the component's element text or
    // the whole component by feature names; the index maps answer when they
    // hold the expression, else the sets themselves are searched.
    int IsInstalled(const CString& component, const CString& elements) const;
    int IsUnInstalled(const CString& component, const CString& elements) const;
    // The same by the set's parts, or else by the stored component and
    // segment ids when both are given.
    int IsInstalledById(const CString& component, const CString& elements, unsigned componentId,
                        unsigned segmentId) const;
    int IsUnInstalledById(const CString& component, const CString& elements, unsigned componentId,
                          unsigned segmentId) const;
    // Whether an entry of the tensioned (grouted, removed) tendon groups
    // names the tendon and batch, "all" in either text standing for any.
    int IsTensiledTendon(const CString& tendon, const CString& batch) const;
    int IsGroutedTendon(const CString& tendon, const CString& batch) const;
    int IsRemovedTendon(const CString& tendon, const CString& batch) const;
    // 1 when neither the stage nor the model's cap-pile foundations give a
    // boundary condition.
    int IsSupportEmpty() const;
    // The installed-section records of the stage in the finite-element
    // model: those of its installed sub-sections on the given and the
    // stage's remaining elements, then the main sub-sections of the stage's
    // elements that got none.
    void GetSectionInfo(const CVNF_Model& model, const std::vector<CVND_CompElement*>& elements,
                        std::vector<InstallSectionInfo>& out, const CString& context) const;

    void SetModel(CVNM_SynModel* model) { m_pModel = model; }
    CVNM_SynModel* GetModel() const { return m_pModel; }
    void SetMConstructStage(CVNM_ConstructStage* owner) { m_pMConstructStage = owner; }
    CVNM_ConstructStage* GetMConstructStage() const { return m_pMConstructStage; }
    // Gives the sub-sections the stage installs their loading ages: first
    // those of the stage's own installed sub-sections (an age of 0 or less
    // sets nothing), then those of the table's records of the stage, when
    // given. Does nothing without a model.
    void Refresh_SubSectionInfo(const std::vector<CVND_InstallSectionInfo>* records);
    // Checks before analysis. Messages go to the host; "%" in a name is
    // printed as it stands.
    //
    // Supports sharing an id or a seat id, coincident supports, three rigid
    // supports on a node, load names and types, cable forces, linear loads
    // whose ends coincide and tensioned tendons. 0 only when a cable force
    // fails, and the later checks are then skipped.
    int Check() const;
    // 1 when no cable-force item is negative beyond the tolerance, items of
    // kind "成桥z向位移" apart; a failing item is reported.
    int CheckCableForce() const;
    // Empty, repeated and reserved load and support names and the load
    // types the design code does not allow in construction stages; always 1.
    int CheckLoadName() const;
    // Every load name keeps the load type of its first use across the
    // stages that share the record; false when one does not (reported
    // with both loads).
    bool CheckIdenticalLoad(LoadNameUses& uses) const;
    // A support of both stages by name whose data differ is reported.
    void CheckIdenticalSupport(const CVND_ConstructStage& other) const;
    // Drops the supports whose element is not installed as of this stage.
    void EraseUninstalledCompSupport();
    // The checks the operation and impact stages share, with their own
    // prefix and stage kind.
    static void CheckDuplicateItemNames(const std::vector<CVND_Support>& items, std::map<CString, CString>& names,
                                        const CString& kind, const CString& prefix);
    static void CheckSystemLoadName(const CString& name, const CString& kind, const CString& prefix);
    static void CheckLoadType(const CString& name, const CString& type, const CString& kind, const CString& stageKind,
                              const CString& prefix, const std::vector<CString>& allowed);
    // False, reported with the first load of the name, when the name was
    // first used with another type; the first use is recorded otherwise.
    static bool CheckLoadTypeConsistency(const CString& name, const CString& type, const CString& kind,
                                         const CString& place, LoadNameUses& uses);
    // The load-case names the system gives its own loads.
    static const std::unordered_set<std::string>& GetSystemLoadNames();
    // "施工阶段[name]中" and "施工分析\"name\"" (empty without an owner).
    CString StagePrefix() const;
    CString AnalysisPrefix() const;

    CVND_ConsStageGeneral m_General;
    std::vector<CVND_ConstructSet> m_vecInstalledComp;
    std::vector<CVND_ConstructSet> m_vecUnInstalledComp;
    std::vector<CVND_Support> m_vecSupportConstrian;
    std::vector<CVND_NonlinearSupport> m_vecNonlinearSupportConstrian;
    std::vector<CVND_Restrain> m_vecRestrainConstrian;
    std::vector<CVND_Concload> m_vecConcload;
    // The concentrated loads the stage table generates for the stage (such
    // as "附加重力" and "索夹重力") at every recalculation.
    std::vector<CVND_Concload> m_vecConcload_Inr;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ForcedDisplace> m_vecForcedDisplace;
    std::vector<CVND_GradientTemperature> m_vecGradientTemperature;
    std::vector<CVND_TendonGroup> m_vecTensiledTendon;
    std::vector<CVND_TendonGroup> m_vecGroutedTendon;
    std::vector<CVND_TendonGroup> m_vecRemovedTendon;
    // The sub-sections the stage installs, each on a construction set.
    std::vector<CVND_InstallSection> m_vecInstallSection;
    std::vector<CVND_NodeConnection> m_vecNodeConnection;
    CVND_Buckling m_Bucking;
    // The form travellers the stage installs, pours with, moves and removes.
    CVND_BasketOper m_BasketOper;
    CVND_Overturning m_Overturning;
    // The forces the stage gives its cables.
    CVND_CableForce m_StageCableForce;
    CVND_ConsStageScript m_Script;
    std::vector<CVND_FreedomRelease> m_vecFreedomRelease;

    CVNM_SynModel* m_pModel = nullptr;
    CVNM_ConstructStage* m_pMConstructStage = nullptr;
    std::unordered_map<std::string, int> m_mapInstalledIndex;
    std::unordered_map<std::string, int> m_mapUnInstalledIndex;
    // The sets already renamed in the current segment-renaming pass.
    std::map<int, bool> m_mapRenamedInstalled;
    std::map<int, bool> m_mapRenamedUnInstalled;
};

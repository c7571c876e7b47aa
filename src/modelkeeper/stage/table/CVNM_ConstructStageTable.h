#pragma once
// A table of construction stages: the model keeps the stages as the user
// defines them ("m_ConsStageDefineTable", stored in the project file) and as
// the analysis uses them ("m_ConsStageTable", stored in the cache file).
// Stage number i of the queries is the entry at position i - 1.
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/stage/table/CVNM_CableForce.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTableSetting.h"
#include "modelkeeper/stage/settings/CVND_ConsStageCycleDlg.h"
#include "modelkeeper/stage/records/CVND_InstallSectionInfo.h"
#include "modelkeeper/stage/table/EleMasterPlateConstraint.h"
#include "modelkeeper/stage/table/EleStageTime.h"
#include "modelkeeper/stage/table/InsCompSectInfo.h"
#include "modelkeeper/stage/table/vnd_query_stages.h"
#include "modelkeeper/stage/records/InstallSectionInfo.h"

class CVND_Basket;
class CVND_CompElement;
class CVND_Component;
class CVND_CurveComponent;
class CVND_TendonGroup;
class CVND_ConstructStage;
class CVND_Support;
class CVNF_Model;
class CVNM_ConstructStage;
struct BasketOperInfo;
class CDblPoint3;
struct ComponentFemEleScale;
struct SegTendonShape;
struct TendonEndPointSection;
namespace Vn {
struct SectionTendon;
struct VnAnchorElement;
struct VnLengthWayTendon;
}

class CVNM_ConstructStageTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_ConstructStageTable)

public:
    // Registers the children "m_Setting" and "m_CableForce".
    CVNM_ConstructStageTable();
    ~CVNM_ConstructStageTable() override = default;

    // The entries, then version 2, the two children and the cycle-dialog
    // data. Version 1 has no cycle-dialog data, which keep their values;
    // another version raises the archive's error.
    void Serialize(CArchive& ar) override;
    // The entries and both children; not the cycle-dialog data nor the
    // caches.
    void Copy(const CVNMObject& other) override;
    // The model's working stages take the defined ones.
    void PostUpdate() override;

    // The first construction stage of that name (exact text); null when none.
    CVNM_ConstructStage* GetConstructStage(const CString& name) const;
    // The construction stage at the position; null for another entry or a
    // position outside the table.
    CVNM_ConstructStage* GetConstructStageAt(int position) const;
    // Cable forces are installed with the stage script; there is nothing to
    // recompute here.
    void RecalcInstallCableForce() {}
    // The stages install no transverse or vertical tendons of their own:
    // always false, the outputs untouched.
    bool GetInstallingPlaneTendons(double position, bool left, Vn::SectionTendon& tendons, int kind,
                                   const CVNF_Model& model) const {
        (void)position, (void)left, (void)tendons, (void)kind, (void)model;
        return false;
    }

    // Recalculation steps.
    // Empties the installed-section cache and builds it anew for every
    // stage; a stop request leaves it empty.
    void RecalcInstallSection();
    // Empties the query cache's id and day maps.
    void clear_query_stages() { m_QueryStages.clear(); }
    // The cached installed-section records of construction stage number
    // (from 1); null when the cache holds none for it. It never fills the
    // cache.
    const std::vector<CVND_InstallSectionInfo>* GetResInstallSectionInfo(int number) const;
    // The records of stage number alone, converted for the finite-element
    // model: records of elements the model does not know are left out, the
    // rest sorted by element id. Empty when the cache holds none for it.
    // These and GetInstallSectionInfo build the cache when it is empty.
    void GetInstallSectionInfo_ConsSelf(std::vector<InstallSectionInfo>& out, int number,
                                        const CVNF_Model* stageModel) const;
    // The converted records of construction stages 1 to number, stage after
    // stage, each stage's sorted by element id.
    void GetInstallSectionInfo(std::vector<InstallSectionInfo>& out, int number, const CVNF_Model* stageModel) const;
    // Builds the model of construction stage number from the whole model:
    // the ids of the whole model's nodes and elements in the stage, the
    // sub-sections installed on each element, the stage's rigid supports
    // (keys 1, 2, 3, ...) and the restraints the whole model records for
    // the stage. 0, the stage model untouched, when number is no
    // construction stage of the table; what the stage lacks is reported
    // and the build goes on.
    int GetVNF_Model(CVNF_Model& stageModel, const CVNF_Model& wholeModel, int number) const;

    // Installation queries. Stage number i is entry i - 1. A query without
    // "_ConsSelf" answers for the end of stage i: the stages 1 to min(i,
    // entries) are replayed, so a number past the last stage answers for
    // the last and one below 1 for the state before any stage. A "_ConsSelf"
    // query answers for what stage i itself does and is empty (0) for a
    // number outside the table or an entry that is no construction stage.
    // Every list is replaced.
    //
    // The elements installed at the end of stage i, by element number.
    void GetInstallElements(std::vector<CVND_CompElement*>& out, int number) const;
    // The elements stage i installs for the first time since their last
    // removal, by element number.
    void GetInstallElements_ConsSelf(std::vector<CVND_CompElement*>& out, int number) const;
    // The model's ids of the elements installed at the end of stage i, then
    // those the model added for stage i and not for stage i - 1; neither
    // sorted nor free of repeats.
    void GetInstallElementIds(std::vector<unsigned>& out, int number, const CVNF_Model& model) const;
    // The model's ids of what stage i installs itself: its new elements,
    // the launch bearings at their nodes and what the model added for it and
    // not for stage i - 1; ascending, each once.
    void GetInstallElementIds_ConsSelf(std::vector<unsigned>& out, int number, const CVNF_Model& model) const;
    // The restraints of those launch bearings, then the model's restraints
    // of stage i that stage i - 1 has not.
    void GetInstallRestrainIds_ConsSelf(std::vector<unsigned>& out, int number, const CVNF_Model& model) const;
    // The elements of the stage's removed sets, set after set.
    void GetUnInstallElements_ConsSelf(std::vector<CVND_CompElement*>& out, int number) const;
    // The model's ids of those elements, then the ids the model added for
    // stage i - 1 and not for stage i.
    void GetUnInstallElementIds_ConsSelf(std::vector<unsigned>& out, int number, const CVNF_Model& model) const;
    // The restraint ids of stage i - 1 that stage i has not, in order.
    void GetUnInstallRestrainIds_ConsSelf(std::vector<unsigned>& out, int number, const CVNF_Model& model) const;
    // The components of the stage's installed sets, each once, in order.
    void GetInstallComponents_ConsSelf(std::vector<CVND_Component*>& out, int number) const;
    // 2 when the part is first installed in stage count, 1 when before it,
    // 0 when not by then; a later removal changes nothing.
    int GetStageInstallState(int count, const CString& component, const CString& elements) const;
    int GetStageInstallStateById(int count, const CString& component, const CString& elements, unsigned componentId,
                                 unsigned segmentId) const;
    // The same for the removal of the part; the ids take no part.
    int GetStageUnInstallState(int count, const CString& component, const CString& elements) const;
    int GetStageUnInstallStateById(int count, const CString& component, const CString& elements,
                                   unsigned componentId, unsigned segmentId) const;
    // The install state with the state of the part's sub-sections: 2 for a
    // first installation in stage count, 1 for a later or earlier one, 0
    // when not installed or removed since.
    int GetStageInstallState_sect(InsCompSectInfo& info, int count, const CString& component,
                                  const CString& elements) const;
    int GetStageInstallState_sectById(InsCompSectInfo& info, int count, const CString& component,
                                      const CString& elements, unsigned componentId, unsigned segmentId) const;
    // The days from the start to the end of stage i; 0 for i below 1, the
    // total past the last stage.
    int GetStageDay(int number) const;
    // The day on which the stage that installs the element begins; 0 when
    // no stage installs it.
    double GetInstallPreDay(unsigned elementId, const CVNF_Model& model) const;
    // The element's age in days at the end of stage a: -1 before its stage,
    // the full duration for an element no stage installs.
    double GetInstalledDay(unsigned elementId, int number, const CVNF_Model& model) const;
    // Per entry: how many elements it installs and removes.
    void GetStageElementNumber(std::vector<int>& installed, std::vector<int>& removed) const;
    // The check types of the elements installed at the end of stage i: each
    // once, in text order, never empty.
    void GetInstalledCheckType(int number, std::vector<CString>& out) const;
    // The same for the elements of the component of that object id.
    void GetInstalledComponentCheckType(int number, unsigned componentId, std::vector<CString>& out) const;
    // The check type of the sub-section (of any, for an empty name) that the
    // stages up to n (0 for the last) installed on the element; the output
    // stays as it is when nothing is installed.
    void GetSectionCheckType(CString& out, int number, unsigned elementId, const CString& subSection,
                             const CVNF_Model& model);
    // 1 when stage i has a rigid support of the same name, seat, spring
    // switch and component node.
    int IsSupportExisted(const CVND_Support& support, int number) const;

    // Tendons. Stage number i counts from 1; the stages 1 to i end at the
    // last entry and skip entries that are no construction stage.
    //
    // One record per tendon path of the batches tensioned in stages 1 to i,
    // each path once, with its anchor forces spread over the elements around
    // both anchors (values per metre; a start anchor negative). The list is
    // replaced.
    void GetStretchedTendons(std::vector<Vn::VnLengthWayTendon>& out, int number, const CVNF_Model& model) const;
    // The anchorage sections on the named curve component of the tendons
    // tensioned in stages 1 to i, by tendon id, with the state of the
    // sub-section each anchors in; the installed-section cache is read as it
    // is, never built. The map is replaced.
    void GetTendonAnchorSection(const CVNF_Model& model, int number, const CString& component,
                                std::map<int, TendonEndPointSection>& out) const;
    // Appends the end zones of every composite beam installed whole at the
    // end of stage i.
    void GetAnchorElements(std::vector<Vn::VnAnchorElement>& out, int number, const CVNF_Model& model) const;
    // The grouted batches of stages 1 to i in stage and list order.
    void GetGroutedTendons(std::vector<CVND_TendonGroup>& out, int number) const;
    // 2 when stage i is the first of 1 to i that tensions (grouts, removes)
    // the batch, 1 when an earlier one is, 0 when none is.
    int GetStageTensiledTendonState(int number, const CString& tendon, const CString& batch) const;
    int GetStageGroutedTendonState(int number, const CString& tendon, const CString& batch) const;
    int GetStageRemovedTendonState(int number, const CString& tendon, const CString& batch) const;
    // How many of stages 1 to i grout the batch.
    int GetStageGroutedTendonCount(int number, const CString& tendon, const CString& batch) const;
    // How often stages 1 to i tension the batch and how many of its tendons
    // still wait; 2 when stage i tensions it, 1 when only an earlier stage
    // did, 0 when none did.
    int GetStageTensiledTendonState2(int& tensioned, int& remaining, int number, const CString& tendon,
                                     const CString& batch) const;
    // The stage numbers whose lists name the batch exactly; false when
    // neither list gets one.
    bool GetTendonStageIndexs(std::vector<int>& tension, std::vector<int>& grout, const CString& tendon,
                              const CString& batch) const;
    // The instance ids of the coupler pieces of the components that become
    // ready for tensioning in stage i; 1 done, 0 (out untouched) for i below
    // 1, no pieces or no model.
    int CalcStageCanBeTensiledTendonSeg(const std::vector<CString>& components, const CString& batch,
                                        const std::vector<SegTendonShape>& segments, int number,
                                        std::vector<int>& out) const;

    // Form travellers, replayed from the first stage. The element ids and
    // scales of every traveller that pours in stage i, by traveller; 0
    // without a model or for an entry that is no construction stage.
    int GetBasketElementScale(std::map<CString, std::vector<unsigned>>& ids,
                              std::map<CString, std::vector<double>>& scales, int number,
                              const CVNF_Model& model) const;
    int GetBasketElementScale(std::map<CString, std::vector<ComponentFemEleScale>>& out, int number,
                              const CVNF_Model& model) const;
    // The new insertion point of every traveller moved forward in stage i.
    int GetBasketForwardPoint(std::map<CString, CDblPoint3>& out, int number) const;
    // The starting insertion point of every traveller stage i installs.
    int GetBasketInsPoint(std::map<CString, CDblPoint3>& out, int number) const;
    // The traveller's operation code in stage i (0 never installed, 1
    // installed, 2 present, 3 pours, 4, 5 moved forward, 6 removed, 7
    // removed before) with its state, station and insertion point.
    int GetBasketInfo2(BasketOperInfo& info, const CString& name, double& distance, CDblPoint3& point,
                       int number) const;
    int GetBasketInfo(const CString& name, CDblPoint3& point, int number) const;

    // Master plates restrained by concrete: rebuilt by each recalculation of
    // a checked model; true when the element end's plate is restrained by
    // the stage.
    void RecalcMasterPlateConstraint();
    bool IsMasterPlateConstrained(int stage, int elementId, bool left, const CString& plate) const;

    // The generated loads of every stage: additional gravity of the nodes
    // each brings in, clamp gravity where its new hangers attach.
    void RecalcPointLoad_Inr();
    void UpdatePointLoad_Inr(int number);

    // The force the stages assign to the element at the index of a cable
    // component (the last adjustment of its cable wins); 1 when the element
    // could be identified, else 0 and force 0.
    int GetCableForce(double& force, const CString& component, int index) const;

    mutable vnd_query_stages m_QueryStages;
    CVNM_ConstructStageTableSetting m_Setting;
    // Of the define table: the cable forces the stage script worked out, by
    // stage index (from 0).
    CVNM_CableForce m_CableForce;
    CVND_ConsStageCycleDlg m_CycleDlg;
    // The sub-sections each construction stage (by number, from 1)
    // installs, with the check types they bring; the installed-section
    // recalculation fills it, the queries when it is empty.
    mutable std::map<int, std::vector<CVND_InstallSectionInfo>> m_mapInstallSectionInfo;
    // The master plates a concrete sub-section restrains, by whole-model
    // element id; rebuilt by RecalcMasterPlateConstraint only, neither
    // stored nor copied.
    std::map<int, std::vector<EleMasterPlateConstraint>> m_mapMasterPlateConstraint;

protected:
    // Replays the stages 1 to min(count, entries) into the history: each
    // stage installs before it removes. A stop request ends the replay with
    // the stages done so far.
    void Func_GetInstallElementSectionInfo(EleStageTimeMap& history, int count) const;
    // The installed-section records of every stage, by stage number; false
    // when a stop request cut the build short (the stages finished stay).
    bool Func_GetInstallVND_SectionInfo(std::map<int, std::vector<CVND_InstallSectionInfo>>& out) const;
    // One stage's records converted against the model, sorted by element id.
    void Func_VND_InstallSectionInfoConvert(const std::vector<CVND_InstallSectionInfo>& records,
                                            std::vector<InstallSectionInfo>& out, const CVNF_Model& model) const;

private:
    // The stage entry of number (from 1); null outside the table or for an
    // entry that is no construction stage.
    const CVNM_ConstructStage* StageOfNumber(int number) const { return GetConstructStageAt(number - 1); }
    // Fills the day map; the caller holds the query cache's lock.
    void recalc_day() const;
    // The model's installing stages, built on the first question about it.
    std::shared_ptr<const vnd_query_stages::InstallingStages> InstallingStagesOf(const CVNF_Model& model) const;
    // The launch bearings at the nodes of the elements new in stage i, for
    // the element ids or for the restraints holding them.
    void CollectLaunchBearings(std::vector<unsigned>& out, int number, const CVNF_Model& model, bool restraints) const;
    int StageInstallState(int count, bool removal,
                          const std::function<int(const CVND_ConstructStage&, bool)>& test) const;
    int StageInstallStateSect(InsCompSectInfo& info, int count, const CString& component, const CString& elements,
                              const CVND_Component* design,
                              const std::function<int(const CVND_ConstructStage&, bool)>& test) const;
    // Builds the cache when it is empty; a build cut short leaves it empty,
    // so that the next call builds every stage.
    void FillInstallSectionCache() const;
    // Tendon helpers.
    void CollectTensiledGroups(std::vector<CVND_TendonGroup>& out, int number) const;
    void FillAnchorTransferLoads(double x, const CVND_CurveComponent& component, const CVNF_Model& model,
                                 bool start, std::map<int, std::pair<double, double>>& loads) const;
    using TendonTest = int (CVND_ConstructStage::*)(const CString&, const CString&) const;
    int TendonStageState(int number, const CString& tendon, const CString& batch, TendonTest test) const;
    // The elements stage i itself installs on the components, less every
    // element it removes, added to out.
    void CollectStageElements(int number, const std::vector<CString>& components,
                              std::set<CVND_CompElement*>& out) const;
    // Traveller helpers: the forward count of each traveller after stages
    // 1 to i (-1 removed), and the travellers that pour in stage i with it.
    void ReplayBaskets(std::map<CString, int>& state, int number) const;
    int PouringBaskets(std::map<CString, std::pair<const CVND_Basket*, int>>& out, int number) const;
    // Master-plate helpers.
    using MasterPlateWork = std::map<int, std::vector<std::pair<const CVND_CompElement*, EleMasterPlateConstraint>>>;
    void AddConstrainedMasterPlate(const CVNF_Model& whole, const CVND_CompElement& element,
                                   MasterPlateWork& work) const;
    void SetConstrainedStage(const CVND_CompElement& element, EleMasterPlateConstraint& constraint) const;

    mutable std::mutex m_InstallSectionMutex;
};

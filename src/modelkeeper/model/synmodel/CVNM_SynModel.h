#pragma once
// One bridge model of a project: its 25 named tables, the design-model
// object that generates its finite-element models, the generated models of
// every analysis stage, its post-processor, an optional main-cable
// shape-finding copy of itself and a few caches.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <optional>
#include <utility>
#include <vector>

#include "modelkeeper/component/base/CVNM_CompTemplateTable.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/component/base/VND_Section3D.h"
#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/core/CVNM_BlockTable.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/tables/CVNM_CtrlLineTable.h"
#include "modelkeeper/model/tables/CVNM_DrillHole.h"
#include "modelkeeper/model/stages/CVNM_EarthQuakeStageTable.h"
#include "modelkeeper/model/tables/CVNM_Geology.h"
#include "modelkeeper/model/stages/CVNM_ImpactStage.h"
#include "modelkeeper/model/stages/CVNM_OperationStage.h"
#include "modelkeeper/model/stages/CVNM_OverLoadStage.h"
#include "modelkeeper/model/tables/CVNM_PierAbut.h"
#include "modelkeeper/model/tables/CVNM_QueryTable.h"
#include "modelkeeper/model/tables/CVNM_ReportTable.h"
#include "modelkeeper/model/tables/CVNM_Rib.h"
#include "modelkeeper/model/tables/CVNM_RigidArmTable.h"
#include "modelkeeper/model/tables/CVNM_SectionTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModelGeneral.h"
#include "modelkeeper/model/tables/CVNM_Water.h"
#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/stage/table/CVNM_ConstructStageTable.h"
#include "modelkeeper/steel/table/CVNM_SteelTable.h"
#include "modelkeeper/tendon/CVNM_TendonMaterial.h"
#include "modelkeeper/tendon/CVNM_TendonTable.h"

class CGuiFanJingZai;
class CVNM_ConstructStage;
class VnEffectiveWidthParameters;
struct VnModelPreprocessingOptions;
namespace Vn {
struct CalcStartupInfo;
}
class CGuiFanP0;
class CVND_ConstructStage;
class CVLGuiFanRuleTool;
class CVND_SynModel;
class CVNF_Model;
class CVnResultHubBase;
struct FemModelIndex;

class CVNM_SynModel : public CVNMObject {
    DECLARE_SERIAL(CVNM_SynModel)

public:
    // One entry of the model's list of named values, which the host keeps.
    struct NamedValue {
        double m_dValue = 0.0;
        CString m_strName;
        int m_nId = 0;
    };

    CVNM_SynModel();
    ~CVNM_SynModel() override;

    // The model's part of the project file: its design data, the 24 tables
    // but the analysis stages, and its own fields by version. A version below
    // 1 is reported and raises the archive's error. After reading, the model
    // counts as modified until its cache says otherwise.
    void Serialize(CArchive& ar) override;
    // The model's part of the cache file: what a recalculation generated, the
    // tables' caches and the shape-found copy.
    void SerializeCacheData(CArchive& ar) override;
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    void SetRelationPointer() override;
    // A new model: its design-model object, general information, component
    // templates, materials, ribs and first named value.
    void Init() override;
    // 1 when the object belongs to this model and is no query object.
    int IsRelationObject(const CVNMObject* other) const override;
    // The JSON form: the design-model object and 14 tables, each under its
    // member name; reading takes those same members, a missing one as null.
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;
    // The readable summary of the main tables, in the model's result folder:
    // named after the model's file name with "_Model.xml" when fileName is
    // empty, else fileName, which must be a plain file name. False, with a
    // message, when the name is refused or the file cannot be written.
    bool ExportXmlFile(const CString& fileName = CString()) const;

    // After the host copied the model: back to data mode, and the
    // reinforcement and tendons link to the copy.
    void PostCopy();

    // Passes a change notice of one of the model's objects to the objects
    // that may depend on it.
    void NotifyObjectModified(CVNMObject* object);

    // The 25 tables, in member order.
    std::vector<CVNMObject*> Tables();
    CVNM_ComponentTable& GetComponentTable() { return m_ComponentTable; }
    CVNM_ConstructStageTable& GetConsStageDefineTable() { return m_ConsStageDefineTable; }
    CVNM_ConstructStageTable& GetConsStageTable() { return m_ConsStageTable; }
    CVNM_CtrlLineTable& GetCtrlLineTable() { return m_CtrlLineTable; }
    CVNM_DrillHole& GetDrillHole() { return m_DrillHole; }
    CVNM_Material& GetMaterial() { return m_Material; }
    CVNM_OperationStage& GetOperation() { return m_Operation; }
    CVNM_PierAbut& GetPierAbut() { return m_PierAbut; }
    CVNM_SectionTable& GetSectionTable() { return m_SectionTable; }
    CVNM_SteelTable& GetSteelTable() { return m_SteelTable; }
    CVNM_SynModelGeneral& GetSynModelGeneral() { return m_SynModelGeneral; }
    const CVNM_SynModelGeneral& GetSynModelGeneral() const { return m_SynModelGeneral; }
    CVNM_TendonMaterial& GetTendonMaterial() { return m_TendonMaterial; }
    CVNM_TendonTable& GetTendonTable() { return m_TendonTable; }
    CVNM_Water& GetWater() { return m_Water; }

    // The design code named by the general information, from the design-code
    // library; null, reported, when the library has no such code.
    CGuiFanP0* GetGuiFan() const;
    // The library's rule tool of that code; null when it has none.
    const CVLGuiFanRuleTool* GetVLGuiFanTool() const;
    // Ordinary bars (and, with the prestress setting, tendons) count in the
    // transformed sections of the checks. Not stored; while it is off the
    // gross transformed section is the stored whole-section one.
    bool m_bSteelInSectionProperties = false;
    // Effective heights warn of a beam section without longitudinal bars or
    // tensioned tendons in the operation stage, such as where every tendon
    // bends up. Not stored.
    bool m_bWarnSectionWithoutSteel = true;

    // The design-model object; null before Init or reading.
    CVND_SynModel* GetDesignModel() const { return m_pModel; }
    // The first finite-element model of that index; null when none.
    CVNF_Model* GetFemModel(const FemModelIndex& index) const;
    void GetFModel(std::vector<CVNF_Model*>& models) const { models = m_vecFemModel; }
    // Takes the finite-element model over and binds it to this model; null
    // is ignored.
    void AddFemModel(CVNF_Model* model);

    int GetCalcMode() const { return m_nCalcMode; }
    void SetCalcMode(int mode) { m_nCalcMode = mode; }

    // Whether the stage models held are those of a recalculation that ran
    // to its end without an error: set by whoever judges the run, cleared
    // whenever the stage models are dropped, kept with them in the cache.
    // Stage models of a failed or stopped run are never solved.
    bool AreStageModelsComplete() const { return m_bStageModelsComplete; }
    void SetStageModelsComplete(bool complete) { m_bStageModelsComplete = complete; }

    // The digest of the model's design data as stored (its project form,
    // without the flags that say nothing about the design): what a product
    // of a job (stage models, result file, post-processing) records as made
    // from, and what a later job compares with the model as it is then.
    std::uint64_t GetDesignDigest() const;
    // The design digest the stage models held were made from; nothing
    // before a recalculation stamps them or for a cache older than the
    // stamp. Kept with the stage models in the cache.
    std::optional<std::uint64_t> GetStageModelsSource() const { return m_nStageModelsSource; }
    void SetStageModelsSource(std::optional<std::uint64_t> source) { m_nStageModelsSource = source; }
    // Complete stage models made from the model as it is now.
    bool AreStageModelsCurrent() const;

    int main_cable_shape_finding_status() const { return m_nMainCableShapeFindingStatus; }
    void set_main_cable_shape_finding_status(int status) { m_nMainCableShapeFindingStatus = status; }
    CVNM_SynModel* main_cable_shape_finding_model() const { return m_pMainCableShapeFindingModel; }
    bool IsMainCableShapeFindingSucceeded() const {
        return m_nMainCableShapeFindingStatus == 1 && m_pMainCableShapeFindingModel;
    }
    // Drops the shape-finding copy and, when make is true and the host has
    // counted no error, makes a new one from this model.
    void ResetMainCableShapeFindingModel(bool make);
    // Marks every installed main cable whose shape finding is switched on
    // as not yet shape-found; true when there is one.
    bool IsNeedMainCableShapeFinding() const;

    // Whether a stage of the analysis installs the component, found by its
    // id (a real one: neither 0 nor all bits set) or its name.
    bool IsComponentInstalled(const CString& name, unsigned id) const;
    // Stay cables all of type 1 and no main cable.
    bool IsCableStayedBridge() const;
    // The check types of the curve components, each distinct text once, in
    // table order; false when there is none.
    bool GetCompCheckType(std::vector<CString>& out) const;
    // The position in the analysis stages of the stage made from defined
    // stage i; i itself when there is none.
    int GetConsInstIndex(int index);
    // Records the component's present name under its path, once.
    void AddComonentName(CVNM_Component* component);
    void SteelTendonPostLoad() {}

    // The 3-D section outlines of an element, a cache the elements fill.
    void AddElementSectionPolygon(std::int64_t elementId, const std::vector<VND_Section3D>& outlines);
    bool FindElementSectionPolygon(std::int64_t elementId, std::vector<VND_Section3D>& outlines) const;

    // The post-processor, made on the first request through the creator that
    // the post-processor library registered with the working database. Null,
    // with a message, when it cannot be made.
    CVnResultHubBase* GetResultHubBase();
    // Whether GetResultHubBase can give one: the model has its post-processor
    // or the post-processor library registered its creator. Callers that
    // merely consult a post-processor ask this first, so that a run without
    // the library reports nothing.
    bool CanGetResultHubBase() const;
    // Binds the given post-processor to the model, which then owns it; false
    // for null.
    bool SetResultHubBase(CVnResultHubBase* resultHub);
    // Gives the model a fresh post-processor through the creator and reads
    // its results without calculating; the old one stays when none can be
    // made.
    void SetResultHub();
    void DeleteResultHub();
    void CloseResultFile() const;

    // Folders and the result file, all from the present project path and
    // model name.
    // The model's name fit for a file name; "非法模型名" when nothing, or
    // nothing but dots, is left of it.
    CString GetModelName_ForFile() const;
    CString GetModelFullFolder() const;
    void SetModelFullFolder() { m_strModelFullFolder = GetModelFullFolder(); }
    // Empty before the first SetModelFullFolder.
    const CString& GetModelFullFolderRef() const { return m_strModelFullFolder; }
    CString GetModelCalcResultFullFolder() const;
    CString GetModelCalcBookFullFolder() const;
    CString GetModelEarthQuakeResultFullFolder(int stage) const;
    CString GetResultFileName() const;
    // The model folder, the calculation-report folder and the result folder,
    // with their missing parents.
    void CreateModelCalcFolder() const;
    void CreateModelEarthQuakeCalcFolder(int stage) const;

    // The load-case lists of the analysis stages, rebuilt from the switches,
    // stage definitions, loads and design code on every request and never
    // stored. They change nothing of the model, its code or its stages, so
    // parallel post-processing loops may ask for them at the same time.
    //
    // The list of the index's stage, whose stage numbers it completes; true
    // when the list is not empty. An unknown stage kind leaves the list as
    // it came.
    bool GetLoadCaseList(const FemModelIndex& index, std::vector<Vn::LoadCase>& list) const;
    // Construction stage n (from 1) of the index. A number above the count
    // accumulates every stage; one of 0 or below reads no stage at all.
    void GetLoadCaseList_Construct(const FemModelIndex& index, std::vector<Vn::LoadCase>& list) const;
    // With layerShear true the live loads are listed by their shear envelope
    // alone. The index is not read.
    void GetLoadCaseList_Operation(bool layerShear, const FemModelIndex& index, std::vector<Vn::LoadCase>& list) const;
    // Appends the shear envelopes of every live load, emptying the list first
    // when clear is true.
    void GetLiveLoadCaseList_LayerShear(bool clear, std::vector<Vn::LoadCase>& list) const;
    // Earthquake stage m (from 1) of the index, or its push-over case when the
    // index carries one; empty for any number that names none.
    void GetLoadCaseList_Earthquake(const FemModelIndex& index, std::vector<Vn::LoadCase>& list) const;
    // Appends the impact stage's load cases the list does not hold yet.
    void GetLoadCaseList_Impact(const FemModelIndex& index, std::vector<Vn::LoadCase>& list) const;
    // The overload stages contribute no cases: always empty.
    void GetLoadCaseList_OverLoad(const FemModelIndex& index, std::vector<Vn::LoadCase>& list) const;
    // Adds the case of a system load name, named subName when that is not
    // empty, with the code's load type of the load name. False, with a
    // warning and nothing added, when the code has no such type or the model
    // no code; true also when an equal case was already there.
    bool AddLoadCase(const CString& loadName, Vn::STAGE_TYPE stage, std::vector<Vn::LoadCase>& list,
                     Vn::VN_LOAD_PROP prop, const CString& subName) const;
    // The load type of the case of that name in its stage's list; type keeps
    // what it held when there is none. True when type is not empty.
    bool GetLoadTypeName(Vn::LoadCase loadCase, CString& type) const;
    // The code's load type of a load name; false without code or type.
    bool GetSystemLoadCaseType(const CString& loadName, CString& type) const;
    // "附加重力" and "索夹重力", those of them the construction stages build.
    void GetLoadCaseInner(std::vector<CString>& names) const;
    // The envelope member order: maxima before minima, each by ascending
    // envelope selector (MAX_N ... MAX_MZ, MIN_N ... MIN_MZ).
    static bool IsEnvelopeMemberBefore(const Vn::LoadCase& first, const Vn::LoadCase& second);

    // Plastic hinges and temperature gradients, asked while sections and
    // elements are built. FillHingeInfo rebuilds the hinge map from the
    // earthquake stages; the model calls it when it rebuilds its stage
    // models, and HasPlasticHinge answers from what it left.
    void FillHingeInfo();
    bool HasPlasticHinge(unsigned componentId, unsigned second) const;
    // Component id to its marks: 1 for a component designated as a whole,
    // else component element ids at hinges; sorted, each once.
    const std::map<unsigned, std::vector<unsigned>>& GetPlasticHingeMap() const { return m_mapPlasticHinge; }
    // Whether a gradient of the operation or a construction stage acts on
    // the component (by name, or by id when it is not 0); out tells vertical
    // and transverse gradients apart.
    bool HasGradientTemperature(const CString& componentName, unsigned componentId,
                                std::pair<bool, bool>& out) const;
    // Whether an isotherm-based gradient acts on the component.
    bool HasIsotherm(const CString& componentName, unsigned componentId) const;

    // The process-wide switch, on while the host prepares an export to the
    // outside analysis program.
    static bool export_midas_model();
    static void set_export_midas_model(bool on);

    // The 25 tables, in this order.
    CVNM_Basic m_Basic;
    CVNM_SynModelGeneral m_SynModelGeneral;
    CVNM_CtrlLineTable m_CtrlLineTable;
    CVNM_Water m_Water;
    CVNM_Geology m_Geology;
    CVNM_DrillHole m_DrillHole;
    CVNM_PierAbut m_PierAbut;
    CVNM_Material m_Material;
    CVNM_TendonMaterial m_TendonMaterial;
    CVNM_SectionTable m_SectionTable;
    CVNM_ComponentTable m_ComponentTable;
    CVNM_SteelTable m_SteelTable;
    CVNM_TendonTable m_TendonTable;
    CVNM_ConstructStageTable m_ConsStageDefineTable;
    CVNM_ConstructStageTable m_ConsStageTable;
    CVNM_OperationStage m_Operation;
    CVNM_EarthQuakeStageTable m_EarthQuakeTable;
    CVNM_ImpactStage m_Impact;
    CVNM_OverLoadStage m_OverLoad;
    CVNM_QueryTable m_QueryTable;
    CVNM_ReportTable m_ReportTable;
    CVNM_BlockTable m_BlockTable;
    CVNM_RigidArmTable m_RigidArmTable;
    CVNM_Rib m_Rib;
    CVNM_CompTemplateTable m_CompTemplateTable;

    // For a component path, the names it has had, consumed by the stage
    // maintenance.
    std::map<CString, std::vector<CString>> m_mapCompNames;
    // Named selection sets: set name to member names.
    std::map<CString, std::vector<CString>> m_mapSelectSets;
    std::vector<NamedValue> m_vecNamedValues;
    // Model-export formulas by section entry id: "midasT1" to "midasZ3" in stored order.
    std::map<int, std::vector<CString>> m_mapSectionFormulas;
    // Kept for the host.
    int m_nHostSetting = 2019;
    bool m_bHostSwitch1 = true;
    bool m_bHostSwitch2 = true;
    CString m_strHostText;
    // Name maps of the export to the outside analysis program.
    std::map<CString, CString> m_mapMidasConsStageLoad;
    std::map<CString, CString> m_mapMidasOperStageLoad;
    std::map<CString, CString> m_mapMidasLiveLoad;
    std::map<CString, CString> m_mapMidasMaterial;


    // ---- Recalculation, stage maintenance, effective widths, start-up information ----
    // The full recalculation into the stage models; one model at a time in
    // the whole process. A model that is not modified is left as it is
    // unless the options ask to rebuild everything.
    void Recalc(const VnModelPreprocessingOptions& options);
    // The components and the whole-model finite-element model alone.
    void RecalcModelFem(const VnModelPreprocessingOptions& options);
    void ReInstall(const VnModelPreprocessingOptions& options) { Recalc_Install(options); }
    // What an installation derives from the components and the cache does
    // not hold: the curve components' elevation and centre lines, which
    // the crack lines of the shear checks are drawn between. Rebuilt after
    // a cache is read, so that a model restored from it answers as the
    // recalculation that wrote it did.
    void RefreshComponentLineCaches();
    // The switches of section "前处理" of the settings file as the latest
    // Recalc read them: tangents of the control lines for bars and tendons,
    // and their parallel installation.
    static bool steel_ctrl_line_tangent();
    static bool steel_parallel_install();
    static void ReadPreprocessingSwitches();
    // Takes the design-model object, deleting the one held.
    void SetDesignModel(CVND_SynModel* model);

    // Stage maintenance: renames and deletions of components reach the
    // stages, the reinforcement and the tendons here.
    bool IsNeedAutoReplace() const;
    void AutoReplaceStageSelectObjects();
    void ReplaceStageComponent(const CString& oldName, const CString& newName);
    void ReplaceStageComponentConsNames(const CString& component, const CString& oldName, const CString& newName);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldName, const CString& newName);
    void ReplaceSteelComponent(CVNMObject* component);
    void ReplaceTendonComponent(CVNMObject* component);
    void RemoveStageInvalidComponentName();
    // Refreshes the analysis copy of one defined stage.
    void UpdateConsStage(CVNM_ConstructStage* definition);
    // full not 0 rebuilds the analysis stages, 0 refreshes them position by
    // position.
    void UpdateConsStageData(int full);

    // The process-wide cache of effective widths, shared by every model.
    static void AddEffectiveWidth(const VnEffectiveWidthParameters& parameters, double width);
    static bool GetEffectiveWidth(const VnEffectiveWidthParameters& parameters, double& width);
    static void clear_effective_widths();

    // Fills what the host's analysis needs of the model besides its stage
    // models; the host's own members are left as they are.
    void GetExeStartupInfo(Vn::CalcStartupInfo& info) const;

protected:
    // 1 when the model can be analysed, 0 otherwise; reports why.
    int Check();
    void Recalc_Install(const VnModelPreprocessingOptions& options);
    void Recalc_Install_Component(const VnModelPreprocessingOptions& options);
    void Recalc_FemModel(const VnModelPreprocessingOptions& options);
    void Recalc_FemModel_Model(const VnModelPreprocessingOptions& options);

private:
    void RecalcLocked(const VnModelPreprocessingOptions& options);
    void RecalcEarthQuakeModels(const CVNF_Model& operationModel);
    void InstallCurveComponentValues();
    void ReportComponentsWithoutSteel();
    void UpdateSegmentInstallInfo();
    void RefreshStageInterchanges();
    void CopyScriptCableForces();
    // Makes a stage model bound to this model.
    CVNF_Model* NewFemModel(const FemModelIndex& index) const;
    // Startup-information steps.
    void FillStrengthenSections(Vn::CalcStartupInfo& info) const;
    void FillLiveLoadTypes(Vn::CalcStartupInfo& info) const;
    void FillLattices(Vn::CalcStartupInfo& info) const;
    void FillTransDiscounts(Vn::CalcStartupInfo& info) const;
    void FillEarthQuakeSteps(Vn::CalcStartupInfo& info) const;
    void FillMomentDiscountCases(Vn::CalcStartupInfo& info) const;
    void FillHingeElements(Vn::CalcStartupInfo& info) const;

    static std::vector<std::pair<VnEffectiveWidthParameters, double>>* effective_widths_;
    // ---- end of recalculation block ----

protected:
    int GetModelType() const { return m_SynModelGeneral.m_nModelType; }
    void SetModelType(int type) { m_SynModelGeneral.m_nModelType = type; }
    // Deletes every finite-element model and empties the outline cache.
    void clear_vnf_model();

private:
    // The load cases of a stage's four user-load lists, one per distinct name
    // and type, with the property of the type's row in the static table;
    // none without a table.
    void MakeUserLoadCases(const CGuiFanJingZai* table, std::vector<Vn::LoadCase>& out,
                           const std::vector<CVND_Concload>& concLoads,
                           const std::vector<CVND_Concload>& innerConcLoads,
                           const std::vector<CVND_LinearLoad>& linearLoads,
                           const std::vector<CVND_UniformLoad>& uniformLoads, Vn::STAGE_TYPE stage) const;
    // Every case a construction stage contributes to later lists, of the
    // given stage kind; previousMean is the mean temperature of the last
    // construction stage before it, first whether it heads the table.
    void MakeConsStageCases(const CGuiFanJingZai* table, const CVND_ConstructStage& stage, bool first,
                            double previousMean, Vn::STAGE_TYPE kind, std::vector<Vn::LoadCase>& out) const;
    // Steps of the operation list.
    void AppendOperationBuckling(const CVND_OperStage& stage, std::vector<Vn::LoadCase>& list) const;
    void AppendCarriedConsStageCases(const CGuiFanJingZai* table, std::vector<Vn::LoadCase>& list) const;
    void AppendOperationUserLoads(const CGuiFanJingZai* table, const CVND_OperStage& stage,
                                  std::vector<Vn::LoadCase>& list) const;
    void AppendPierAbutForces(std::vector<Vn::LoadCase>& list) const;
    void AttachTable(CVNMObject& table, const char* key);
    void CopyTables(const CVNM_SynModel& other);
    void SerializeDesignModel(CArchive& ar);
    void SerializeTables(CArchive& ar);
    void SerializeOwnFields(CArchive& ar, int version);
    void SerializeExportSettings(CArchive& ar, int version);
    void SerializeFemModels(CArchive& ar);
    void SerializeMainCableShapeFindingModel(CArchive& ar);

    CVND_SynModel* m_pModel = nullptr;
    std::vector<CVNF_Model*> m_vecFemModel;
    CVnResultHubBase* m_pResultHub = nullptr;
    int m_nMainCableShapeFindingStatus = -1;
    CVNM_SynModel* m_pMainCableShapeFindingModel = nullptr;
    CString m_strModelFullFolder;
    std::unordered_map<std::int64_t, std::vector<VND_Section3D>> m_mapElementSectionPolygon;
    int m_nCalcMode = 0;
    bool m_bStageModelsComplete = false;
    std::optional<std::uint64_t> m_nStageModelsSource;
    // Set while a post-processor is being bound to the model: binding gives
    // it design-code settings, whose messages ask the current model for its
    // post-processor again, and that request must not make another one.
    bool m_bBindingResultHub = false;
    // The plastic-hinge marks of FillHingeInfo. Not stored.
    std::map<unsigned, std::vector<unsigned>> m_mapPlasticHinge;

public:
    // Export to the outside analysis program: the settings of this model, in
    // stored order, read from the settings files by SetMidasDefault.
    void SetMidasDefault();
    bool m_bMidasBentupSteelbar = true;
    bool m_bMidasVerticalTendon = true;
    bool m_bMidasShearStirrup = true;
    bool m_bMidasTorsionStirrup = true;
    bool m_bMidasTransformedEffectiveWidth = false;
    bool m_bMidasSrcUniformToGradientTemperature = false;
    bool m_bMidasLoadCombination = false;
    int m_nMidasCsStiffnessScaleMethod = 0;
    bool m_bMidasExtraSwitch = false;
    bool m_bMidasConstraintToGeneralLink = false;
    bool m_bMidasArmToRigidLink = false;
    bool m_bMidasPmAuto = false;
    double m_dPmKPct = 0.7;
    double m_dPmKyX2 = 0.7;
    double m_dPmKzX2 = 0.7;
    double m_dPmKPcby = 0.4;
    double m_dPmKPcbz = 0.4;
    double m_dPmKyt = 0.9;
    double m_dPmKyc = 0.9;
    double m_dPmKx = 0.9;
    bool m_bMidasCableStayedBridgeByVnStiffnessMethod = false;
};

#pragma once
// The post-processor of one model. ModelKeeper drives it through the
// virtual operations of its base: reload the results, with a calculation
// or without. A calculation runs the checking items stage by stage; during
// it the hub keeps references to the blocks of the running stage (the
// blocks themselves belong to the result file) and forgets them when the
// file releases a block.
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "modelkeeper/cases/VnLoadCase.h"
#include "modelkeeper/cases/records/VnLongitudinalSteelAndTendon.h"
#include "modelkeeper/cases/vndefine.h"
#include "platform/afx/CString.h"
#include "codes/rules/GuiFanConst.h"
#include "resulthub/checks/items/_FemModel.h"
#include "resulthub/log/CVnCalcLogStream.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/settings/CVnTestConfigure.h"
#include "resulthub/vnresulthub/CR93002018_Section.h"
#include "resulthub/vnresulthub/_KeySection.h"

class CCGuiFanMatGangban;
class CCombination_export;
class CVnLoadComb;
class CCGuiFanMatPreSteel;
class CGuiFanP0;
class CGuiFanYansuanBase;
class CObject;
class CProgressWnd;
class CSecSelfStrainPvd;
class CVnPoint3D;
class CVnCheckSection;
class CVnDataIndex;
class CVNF_Element;
class CVNF_Model;
class CVND_PlasticHinge;
class CVnCheckingItemManager;
namespace vn_substructure {
class Load;
class Result;
}  // namespace vn_substructure
class CZuHeCalUIProp;
class DataBlock;
struct FemModelIndex;
struct _CompFemModel;
struct _FemModelFilter;

class ShardedSharedMutex;
namespace boost {
class shared_mutex;
}

namespace Vn {
struct CombCase;
struct VnCombItem;
class VnStressPoint;
struct VnVerSteel;
}

namespace VnData {
class AnchorLoadData;
class CrackCheck;
class ElementClassifiedEffect;
class ElementEffect;
class ElementResults;
class LatticeSectionCombForces;
class NodeClassifiedEffect;
class NodeEffectResults;
class SubSectionCombForces;
struct MomentPhaiParams;
class Force;
class Stress;
class StressPair;
class VnCalcModelItem;
class VnCalcStageItem;
class VnStructElasticSingleStress;
class VnStructSelfStress;
class VnStructTorsionStress;
}  // namespace VnData

// The load types of the system load cases "预应力总效应_运营阶段" and
// "预应力总效应_施工阶段", taken at the start of every run.
extern CString g_strPreStressTypeOperation;
extern CString g_strPreStressTypeConstruction;

class CVnResultHub : public CMechanicsResult {
public:
    CVnResultHub();
    ~CVnResultHub() override;

    // The virtual operations of the post-processor.
    bool ReloadResult(bool calculate) override;
    bool IsShowOptionDialog() const override;
    bool IsNeedCalculate() const override;
    bool IsCheckCalcOnly() const override { return m_bCheckCalcOnly; }
    void SetCheckCalcOnly(bool only) override { m_bCheckCalcOnly = only; }
    bool IsReGenerateModel() const override;
    bool DeleteResultFile() override;
    void SetConfigureFileName(const CString& fileName) override { m_strConfigFile = fileName; }
    // One line of the running calculation's log, else of the query log:
    // warnings, errors and debug lines; information is not logged. The
    // format is a format: the message functions double their "%".
    void WriteLog(CALC_LOG_LEVEL level, const char* format, ...) override __attribute__((format(printf, 3, 4)));
    bool IsHaveVerticalTendon() const override { return m_bHaveVerticalTendon; }
    int IsSettingEnabled(const CString& key) const override;
    const DataBlock* GetBufferSection() const override { return m_pBufferSection; }
    const DataBlock* GetBufferStressSection() const override { return m_pBufferStressSection; }
    const DataBlock* GetBufferVerticalSection() const override { return m_pBufferVerticalSection; }
    const DataBlock* GetPresStageStressSection() const override { return m_pPreStageStressSection; }
    virtual const DataBlock* GetBufferTendonStageRst() const { return m_pBufferTendonStageRst; }

    // The run.
    // The frame around CalcAll: the logs, the messages, the log copy.
    void CalcBuffer(bool full);
    // Preparation, the checking items stage by stage, the file reopened.
    void CalcAll(bool full);
    void OnPreCalcAll();
    // Frees the run's self-strain data and the per-stage section caches.
    void OnPostCalc();
    // Builds and writes the calculation-item block.
    void CalcItems();
    // The calculation plan of the item's stage type (its stage number 0:
    // every stage) from the code's check settings.
    void FillCombCalcItems(VnData::VnCalcStageItem& stageItem) const;
    // Read back from the result file; null when absent.
    const VnData::VnCalcModelItem* GetCalcItem() const;
    // Stores a valid block at the path (listing the path first); the result
    // file's answer.
    int WriteObject(const CVnDataIndex& path, const DataBlock* block);
    int WritePointer(const CVnDataIndex& path, const DataBlock* block, int mode);

    // False once the host asked to stop.
    static bool IsCaculationContinue();
    // Also false when the progress window was cancelled or the run checks
    // nothing.
    bool IsCaculationContinueEx() const;
    bool IsNoCheckRun() const { return m_bNoCheckRun; }
    // The running stage loop's window was cancelled: the run ends as one
    // that the host asked to stop.
    void NoteRunCancelled() { m_bRunCancelled = true; }
    bool IsCalculating() const { return m_bCalculating != 0; }
    bool IsCalcCrackWidth() const { return true; }
    // Detail output: the settings' target stages and elements.
    bool IsTargetStage(Vn::STAGE_TYPE type, int stage) const;
    bool IsTargetElement(Vn::STAGE_TYPE type, int stage, int element) const;
    bool IsTargetElement(Vn::STAGE_TYPE type, double position) const;
    int IsCalcNonCheckComp() const { return m_bCalcNonCheckComp; }
    double GetMinStress() const { return m_dMinStress; }
    const CVnTestConfigure& GetTestConfigure() const { return m_TestConfigure; }
    const std::vector<CString>& GetCombNames() const { return m_vecCombName; }
    // The pushover combinations the stage loop combined, for the pushover
    // strength checks; each name once.
    const std::vector<CString>& GetElementCombNames() const { return m_vecElementCombName; }
    void AddElementCombName(const CString& name);

    // The calculation buffers.
    // The element effect of the load case in the running stage, or null.
    virtual const DataBlock* GetElementForceBuffer(const Vn::LoadCase& loadCase) const;
    // Row 0 the previous construction stage, 1 the running stage.
    const VnData::VnStructElasticSingleStress* GetSectionStressBuffer(const Vn::LoadCase& loadCase, int row) const;
    const VnData::VnStructSelfStress* GetElementSelfStressBuffer(const Vn::LoadCase& loadCase, int row) const;
    const VnData::VnStructWrapStress* GetElementWrapStressBuffer(const Vn::LoadCase& loadCase, int row) const;
    const VnData::VnStructTorsionStress* GetElementTorsionStressBuffer(const Vn::LoadCase& loadCase, int row) const;
    void ClearCalcBuffer();
    void ClearDataBlockBuffer();
    // The same, but the stage's check sections and stress-point sections
    // stay buffered, and so do its combinations' element effects as read
    // from the file: every check of the stage reads them again, and
    // decoding them anew kept the other threads waiting on the file.
    void ClearDataBlockBufferKeepingSections(Vn::STAGE_TYPE kind, int stage);
    void TempBufferStart();
    void TempBufferEnd(int stage);
    void AddSelfStrainBuffer(int stage, const CString& key);
    // -1 frees every stage's.
    void ClearSelfStrainBuffer(int stage);
    // Clears every buffer slot that refers to the block; true when any did.
    bool RemoveBuffer(const DataBlock* block);
    static ShardedSharedMutex& SelfStrainMutex();

    // The stage models as the checks walk them.
    bool VnGetFemModel(Vn::STAGE_TYPE type, unsigned stage, _FemModel& out, bool mainOnly, bool useCache) const;
    bool FilterGetFemModel(const _FemModelFilter& filter, std::map<CString, _CompFemModel>& out, bool flag) const;
    CVNF_Model* _GetFemElementList(Vn::STAGE_TYPE type, unsigned stage, std::vector<CVNF_Element*>& out,
                                   bool mainOnly) const;
    int GetFemID(const CVNF_Element* element, int stage) const;

    // The report text form of the whole process, loaded from the settings
    // key "输出文本格式" at every reload: 1 XML-like, 0 plain text. Until
    // then XML-like, as the settings give it when they do not say.
    static int bOutputNewText;
    // "组合算法": which combination engine the run uses.
    static int m_bNewCombMethod;
    static int IsXmlFormat() { return t_nThreadOutputNewText >= 0 ? t_nThreadOutputNewText : bOutputNewText; }
    // Loads bOutputNewText from the default settings file.
    static void LoadReportFormat();

    CGuiFanP0* GetGuiFan() const { return m_pGuiFan; }
    // The design code and its name, the key of the outside engine's context.
    void ResetGuiFan(CGuiFanP0* code);
    void GetModelFolder(CString& folder) const { folder = m_strModelFolder; }
    CProgressWnd* GetProgress() const { return m_pProgress; }
    void SetProgress(CProgressWnd* progress) { m_pProgress = progress; }

    void SetBufferSection(DataBlock* block) { m_pBufferSection = block; }
    void SetBufferStressSection(DataBlock* block) { m_pBufferStressSection = block; }
    void SetBufferVerticalSection(DataBlock* block) { m_pBufferVerticalSection = block; }
    void SetBufferTendonStageRst(DataBlock* block) { m_pBufferTendonStageRst = block; }
    void SetPresStageStressSection(DataBlock* block) { m_pPreStageStressSection = block; }
    void SetBufferBlock(DataBlock* block) { m_pBufferBlock = block; }

protected:
    // The per-run reset before a calculation.
    void ClearBuffer() override;
    void GetLogFileName(bool calculation, CString& out) const;
    // The manager whose stage loop the run drives, built for the model: a
    // derived hub may hand the run a manager with items of its own.
    virtual std::unique_ptr<CVnCheckingItemManager> CreateCheckingItemManager();

    // One load case's buffered blocks: element effect, section single
    // stress, self stress, warping stress, torsion stress. Each slot records
    // whether it was looked up; a looked-up null is a block that does not
    // exist.
    enum BufferSlot { kSlotEffect, kSlotSingleStress, kSlotSelfStress, kSlotWrapStress, kSlotTorsionStress, kSlotCount };
    struct BufferEntry {
        std::array<std::pair<bool, const DataBlock*>, kSlotCount> slots{};
    };
    using StressBufferMap = std::map<CString, BufferEntry>;

    // [row][column]: row 0 the previous construction stage, 1 the running
    // one; column the load case's incremental flag.
    mutable StressBufferMap m_mapStressBuffer[2][2];
    CVnTestConfigure m_TestConfigure;
    CString m_strConfigFile;
    CString m_strModelFolder;
    CGuiFanP0* m_pGuiFan = nullptr;
    CVnCalcLogStream m_CalcLog;   // "Calc.txt", during a run
    CVnCalcLogStream m_QueryLog;  // "Query.txt", outside runs
    int m_bCalculating = 0;
    bool m_bNoCheckRun = false;
    bool m_bRunCancelled = false;
    bool m_bCheckCalcOnly = false;

private:
    const DataBlock* RecordBuffered(const Vn::LoadCase& loadCase, int row, BufferSlot slot,
                                    const DataBlock* block) const;
    bool FindBuffered(const Vn::LoadCase& loadCase, int row, BufferSlot slot, const DataBlock*& block) const;
    void ClearStressBuffer();
    void ClearSingleBlocks();
    void ClearFemModels();
    void ReadRunSettings();
    void CopyApplicationLog() const;

    mutable std::map<CString, const CCGuiFanMatGangban*> m_mapSteelPlateMat;
    mutable std::map<CString, const CCGuiFanMatPreSteel*> m_mapPreStressSteel;
    // Self-strain data by file path; the paths found without a file, so
    // that the points of a case without one do not each look for it under
    // the exclusive lock; and the keys each stage added to either.
    std::map<CString, std::unique_ptr<CObject>> m_mapSelfStrain;
    std::set<CString> m_setSelfStrainMissing;
    std::map<int, std::set<CString>> m_mapSelfStrainKeys;
    mutable std::atomic<bool> m_bHavePlateSection{false};
    double m_dMinStress = 0.001;
    bool m_bHaveVerticalTendon = false;
    int m_bOutputCalcFile = 0;
    std::map<CString, _KeySection> m_mapKeyPosition;
    std::vector<CString> m_vecElementCombName;
    CProgressWnd* m_pProgress = nullptr;
    CString m_strStressPoint;
    CString m_strStressCase;
    int m_nStressPointSection = 1;
    CString m_strCodeName;
    int m_bShowProgress = 0;
    mutable std::map<CString, std::vector<Vn::LoadCase>> m_mapLoadCaseBuffer;
    DataBlock* m_pBufferSection = nullptr;
    DataBlock* m_pBufferStressSection = nullptr;
    DataBlock* m_pBufferVerticalSection = nullptr;
    DataBlock* m_pBufferBlock = nullptr;
    DataBlock* m_pBufferTendonStageRst = nullptr;
    DataBlock* m_pPreStageStressSection = nullptr;
    unsigned m_nMaxElementID = 0;
    int m_bHaveCombComp = 0;
    int m_bCalcNonCheckComp = 0;
    std::map<CString, int> m_mapEffectType;
    int m_bShearByElementSection = 0;
    // The cached stage models: read under a shared lock, stored under an
    // exclusive one.
    mutable std::map<unsigned, _FemModel> m_mapFemModel;
    std::map<int, std::vector<CString>> m_mapTKOnlyCombList;
    std::unique_ptr<vn_substructure::Result> m_pFdnResult;
    std::pair<double, double> m_dShearOutputRange{0.0, 0.0};

public:
    // Progress of the running stage loop. The forwarding acts only while the
    // loop's window exists and progress display is on; the caption needs the
    // window alone.
    void BeginProgress(const CString& title, int steps) const;
    void StepProgress() const;
    void EndProgress() const;
    void BeginTasks();
    void SetProgressText(const CString& text);
    int IsShowProgress() const { return m_bShowProgress; }
    void SetShowProgress(int show) { m_bShowProgress = show; }
    void SetNoCheckRun(bool noCheck) { m_bNoCheckRun = noCheck; }
    bool IsHavePlateSection() const { return m_bHavePlateSection; }
    bool IsHaveTorsionSection() const { return m_bHaveTorsionSection; }
    // What the check-section pass records while its groups run in parallel:
    // a section with torsion data, folded-plate sections (ORed in), and the
    // strengthening type of an element (inserted once, under a lock; 0 for
    // an element without entry).
    void SetHaveTorsionSection() const { m_bHaveTorsionSection = true; }
    void AddHavePlateSection(bool have) const {
        if (have) m_bHavePlateSection = true;
    }
    void SetStrengthenTableEntry(unsigned element, int type) const;
    int GetStrengthenTableEntry(unsigned element) const;
    // The largest element id of the model, as the run read it.
    unsigned GetMaxElementID() const { return m_nMaxElementID; }
    // The foundation check after the stage loop: the model folder's
    // substructure files opened with the model's material file, their loads
    // filled from the results and handed to the substructure's check, which
    // stores them in the result folder's "fdn" folder.
    void FdnCheck();
    // The stored substructure results of one component, or of several
    // together, in place of what the hub held; true when they were read and
    // hold something. A missing file is a warning naming the component and
    // its stage.
    bool ReloadSubstructureResult(const CString& component, int stageType, int stageID, const CString& subName);
    bool ReloadSubstructureResult(const std::vector<CString>& components, int stageType, int stageID,
                                  const CString& subName);
    // True when the stored substructure results (if any) were made from the
    // result file of the model as it is now (its design digest, taken before
    // the hub was bound) and the substructure files as they are now;
    // otherwise false with an error naming the job to run.
    bool IsSubstructureResultCurrent(std::uint64_t modelDigest) const;
    // Null before the first foundation check or reload.
    const vn_substructure::Result* substructure_result() const { return m_pFdnResult.get(); }
    // The vehicle loads of a group, by the operation stage's load cases.
    void FillVehicleLoad(vn_substructure::Load& group) const;
    // What decides which checking items a run builds.
    bool IsRailwayCode() const;
    bool IsHaveCombComp() const;
    bool IsCalcElasticStress() const;
    bool IsCalcCrackStress() const;
    bool IsCalcMainTensileStress() const { return IsCalcCrackStress(); }
    bool IsCalcOverturn(bool operationOnly) const;

public:
    // Calculation switches, self-strain and effect stresses.
    bool IsNeedCalcElementComb(Vn::STAGE_TYPE type, const CString& comb) const;
    // The strain that the case's shrinkage, creep or temperature file leaves
    // at the point; other cases leave none. The file is read once and kept
    // until its stage's data are freed.
    bool GetPointSelfStrain(bool otherPoint, const CString& folder, const Vn::LoadCase& loadCase, int element,
                            const Vn::VnStressPoint& point, const CVnPoint3D& coordinates, double& strain);

    // The railway crack-width factor K2 = 1 + α·|M1/M| + 0.5·|M2/M| of the
    // element's combined moment M and its live (M1) and dead (M2) parts.
    double GetLoadInfluenceFactor(unsigned element, const Vn::CombCase& comb, bool alpha, bool maximum) const;
    bool GetRailWayCombForce(unsigned element, const Vn::CombCase& comb, bool maximum, VnData::Force& dead,
                             VnData::Force& live) const;
    // A combined stress rebuilt from the single cases of the combination and
    // the element's combination factors; kind 0 elastic, 1 warping, 2
    // torsion, 3 self, 4 pure stress.
    bool CalcCombStressByForceCombFactor(const Vn::CombCase& comb, unsigned element, int side, const CString& point,
                                         int kind, VnData::StressPair& out) const;
    // The effective prestress of the tendon at the distance along it, in the
    // element of the component that holds the position; a negative distance
    // asks for the mean of the element's two ends.
    double GetEffectStress(const _CompFemModel* component, double position, int tendon, double distance) const;

    // Element position, span and setting queries. Positions in millimetres.
    // -1 when the end has no node or no place on a curve component.
    double GetElementPosition(const CVNF_Element* element, bool left) const;
    bool IsCantilever(const CVNF_Element* element, bool left) const;
    // The span that holds the element over the depth of its check section
    // at the end (both in millimetres): 0 without a component, a section or
    // a depth, -1 when the element lies in no span.
    double GetElementSpanHeightRation(const CVNF_Element* element, bool left) const;
    // The effective span in metres between the supports of the element's
    // component; 0 when none.
    double GetElementValidSpan(const CVNF_Element* element, bool left) const;
    bool GetConnectorShearSetting(Vn::STAGE_TYPE type, const CString& checkType, const CString& comb, int& option,
                                  double& value) const;
    bool GetMosonryBiasFactor(Vn::STAGE_TYPE type, const CString& checkType, const CString& comb,
                              double& factor) const;
    bool GetMosonryPressComb(Vn::STAGE_TYPE type, const CString& checkType, const CString& comb,
                             CString& pressComb) const;
    bool IsNeedShearSpanZone(Vn::STAGE_TYPE type) const;
    // The prestress stresses at the section's top and bottom edges: those of
    // the construction and the operation case of the prestress effect.
    void GetEdgeStress(const CVnCheckSection* section, unsigned element, bool left, double& top,
                       double& bottom) const;
    const VnData::AnchorLoadData* GetAnchorLoad(unsigned stage, int selector) const;
    void LoadPreStageSection(int stage);
    void UnLoadPreStageSection(int stage);
    // Built once, whichever thread asks first; never null.
    const Vn::VnLongitudinalSteelAndTendon* GetLongiSteelAndTendon() const;
    bool IsHaveConcreteFillTube() const;
    void CalcKeyPosition();
    // Leaves out as it was for a component without key sections; true.
    bool FindKeyPosition(const CString& component, _KeySection& out) const;

protected:
    // Where these services read what other parts of the reader and the hub
    // answer: the single-case point stresses by kind (0 to 4 as above) and
    // the section stress at a named point are the reader's, the load cases
    // of a combination and the live-load sub-items the load-case lists'.
    // Tests feed them through these seams. The table of bar and tendon
    // materials comes with the reinforcement and tendon materials: until
    // then it stays empty.
    virtual bool ReadCaseStressPair(int kind, unsigned element, const Vn::LoadCase& loadCase, int side,
                                    const CString& point, VnData::StressPair& out) const;
    virtual bool ReadSectionPointStress(unsigned element, const Vn::LoadCase& loadCase, int subSection,
                                        const CString& point, bool left, VnData::Stress& out) const;
    virtual bool ListCombLoadCases(const Vn::CombCase& comb, std::vector<Vn::LoadCase>& out) const;
    virtual void ListLiveLoadSubItems(unsigned element, const Vn::CombCase& comb, std::vector<CString>& out) const;
    virtual void BuildLongiSteelAndTendon(Vn::VnLongitudinalSteelAndTendon& table) const;

private:
    const CSecSelfStrainPvd* FindSelfStrain(const CString& key) const;
    // Reads the file into m_mapSelfStrain under the key; the caller holds the
    // self-strain lock exclusively.
    void LoadSelfStrain(const CString& key, const CString& file, int bufferStage);
    const CGuiFanYansuanBase* FindCheckRow(int checkType, Vn::STAGE_TYPE type, const CString& compType,
                                           const CString& comb) const;

    mutable Vn::VnLongitudinalSteelAndTendon m_LongiSteelAndTendon;
    mutable bool m_bLongiSteelReady = false;

private:
    mutable std::atomic<bool> m_bHaveTorsionSection{false};  // set by the check-section preparation
    mutable std::mutex m_StrengthenTableMutex;
    mutable std::map<unsigned, int> m_mapStrengthenTable;

public:
    // Tendon names and lengths, steel-plate grades, strengthening and the
    // material of each component, answered from the result file where it can
    // and from the model's tables otherwise.
    // The result file's tendon block first, then the model's tendons.
    bool GetTendonName(unsigned tendon, CString& name) const override;
    // The text of an id as the id texts write it, "{7}"; false for a text of
    // fewer than three characters.
    bool GetTendonName(const CString& idText, CString& name) const;
    // Rebuilds the tendon tables from the model's tendon objects. A length
    // that a tendon object cannot give is traced and taken from the result
    // file's tendon block; unknown there too, it stays unknown.
    void UpdateTendonName();
    // In m; the result file's tendon block for a tendon the model's tables
    // have no length of, 0 when it is unknown there too.
    double GetTendonLength(unsigned tendon) const override;
    // "{%d}" of every tendon id, in the order the tendon objects gave them.
    const std::vector<CString>& GetTendonIdTexts() const { return m_vecTendonIdText; }
    // The model's tendon tables as UpdateTendonName built them, by tendon
    // id; lengths in mm.
    const std::map<unsigned, CString>& GetTendonNames() const { return m_mapTendonName; }
    const std::map<unsigned, double>& GetTendonLengths() const { return m_mapTendonLength; }
    // The design code's grade of the thickness band, cached by the thickness
    // rounded to whole millimetres and the grade: a miss is cached too. Null
    // without a design code. Safe from parallel check loops.
    const CCGuiFanMatGangban* GetSteelMaterialProp(const CString& grade, double thickness) const;
    // The method of the finite-element structure, refined by the end's
    // check section of the operation stage or the running stage.
    Vn::STRENGTHEN_METHOD GetStrengthenType(unsigned element, bool left) const override;
    // Tells the combination rules the material of every component of the
    // stage and records each component's factor of the design code's
    // component-material table.
    void SetCompMat(Vn::STAGE_TYPE type, int stage);
    // Component name to its factor, for the stage last prepared; a component
    // without entry takes 1.
    const std::map<CString, double>& GetCompMat() const { return m_mapCompMat; }

private:
    std::map<unsigned, CString> m_mapTendonName;
    std::map<unsigned, double> m_mapTendonLength;  // mm
    std::vector<CString> m_vecTendonIdText;
    std::map<CString, double> m_mapCompMat;

    // The load-case lists of the stages and the combination set-up that the
    // engines read before any effect is combined.
public:
    // The cases of one stage as the model lists them, read once per run and
    // handed out as copies; safe from worker threads. False without a model,
    // true for an empty list.
    bool BufferGetLoadCase(const FemModelIndex& index, std::vector<Vn::LoadCase>& out) const;
    // The cases of the stage whose load type takes part in the combination
    // (an impact stage adds the operation stage's behind its own), each
    // stamped with the type index of the engine the switch names (non-zero:
    // the outside engine). An empty combination name gives every case of
    // the stage unstamped. True when the list is not empty.
    bool GetLoadCaseListExt(const FemModelIndex& index, std::vector<Vn::LoadCase>& out, const CString& comb,
                            int newCombMethod) const;
    bool GetLoadCaseList(const FemModelIndex& index, std::vector<Vn::LoadCase>& out, const CString& comb) const;
    // Appends the cases of the pattern's stage and load type that are dead
    // loads or the stage sum; true when out is not empty.
    bool GetSpecifiedLoadList(const Vn::LoadCase& pattern, std::vector<Vn::LoadCase>& out) const;
    // Stamps the outside engine's load-set id of the case's load type; false,
    // the case unchanged, when the engine has none.
    bool UpdateLoadcaseTypeIndex(Vn::LoadCase& loadCase) const;
    int GetSubStageCount(Vn::STAGE_TYPE type) const;
    // The live-load group's load types, then the element's combined-effect
    // sub-items that are live-load combination kinds.
    void GetLiveLoadSubItemList(unsigned element, const Vn::CombCase& comb, bool force,
                                std::vector<CString>& out) const;
    // The part of a load-type name before its first "." (a live load's type
    // carries its load's name behind it).
    static CString GetLoadTypeKey(const CString& loadType);

    // Describes the model to both engines: the load type of every case, the
    // dependent cases, the effect kinds and the valid combinations.
    void SetCombinationInfo();
    // The outside engine, which combines principal stresses under either
    // algorithm, is told the load types and combinations that
    // SetCombinationInfo registered when the design-code engine's run left
    // it untold; nothing when it knows them.
    void PrepareOutsideCombinationEngine();
    void SetHzType(const FemModelIndex& index, CZuHeCalUIProp* property);
    void SetEffectType(CZuHeCalUIProp* property);
    // The property registered for the model's name; null without one.
    CZuHeCalUIProp* FindCombUiProp() const;
    bool IsEffectTypeHaveDefine(const CString& name) const { return m_mapEffectType.count(name) != 0; }
    // The effect kind of the component list is now known to both engines.
    void NoteEffectTypeDefined(const CString& name) { m_mapEffectType[name] = 1; }
    bool GetCombList(Vn::STAGE_TYPE type, std::vector<CString>& out) const;
    bool IsCombItem(Vn::STAGE_TYPE type, const CString& componentType, bool force, const CString& comb) const;
    // The lists of the calculation items: names, or result texts with their
    // prefixes; false without calculation items.
    bool GetValidStressCombList(Vn::STAGE_TYPE type, std::vector<CString>& out) const;
    bool GetValidLengthShearCombList(Vn::STAGE_TYPE type, std::vector<CString>& out) const;
    bool GetValidCombList(Vn::STAGE_TYPE type, std::vector<CString>& out, bool withLinks, bool withInterfaceShear,
                          bool withPushover) const;
    // The combinations the design code names for the check kind and the
    // check types of the stage's elements, each once.
    void GetCheckCombList(Vn::STAGE_TYPE type, int stage, GuiFanConst::EYansuanType kind,
                          std::vector<CString>& out) const;
    void GetPushCombList(std::vector<CString>& out) const;
    void GetPushCombExtCaseList(std::vector<Vn::LoadCase>& out) const override;

protected:
    // The combinations of the calculation items, the valid ones of both
    // engines.
    std::vector<CString> m_vecCombName;
    // What the outside engine was told: load-type keys, the component texts
    // of the effect kinds, and its load-set id of every load type.
    std::set<std::string> m_setLoadType;
    std::vector<std::string> m_vecEffectTypeName;
    std::map<std::string, std::uint64_t> m_mapLsetID;

private:
    void RegisterCaseType(const Vn::LoadCase& loadCase, CZuHeCalUIProp* property, bool withDependency);
    void RegisterLoadType(const Vn::LoadCase& loadCase);
    void StampTypeIndices(std::vector<Vn::LoadCase>& list, int newCombMethod) const;
    void HandCombinationsToEngine();
    // The combinations of the calculation items of the stage type; false
    // without calculation items or code settings.
    bool GetCalcItemCombs(Vn::STAGE_TYPE type, std::vector<Vn::VnCombItem>& out) const;
    void AppendValidCombTexts(const std::vector<Vn::VnCombItem>& items, std::vector<CString>& out, bool withLinks,
                              bool withInterfaceShear, bool withPushover) const;

public:
    // Hinges of the earthquake stages, moment-curvature parameters and the
    // prestress level of the railway check. Stage numbers count from 1;
    // missing models, stages, hinges and sections answer false, null or 0.
    // True at the first hinge of any earthquake stage and push-over model
    // whose link element is the id, negative for side true.
    bool IsLinkHinge(int element, bool side) const;
    const CVND_PlasticHinge* GetHinge(int quakeStage, const CString& name) const;
    // The hinges of the stage grouped by the component of their element; the
    // first group by component name that holds the hinge answers.
    bool GetHingeGroup(int quakeStage, const CString& name, std::vector<CString>& group,
                       CString& component) const override;
    // The largest magnitudes of the local y and of the local z displacement
    // over both ends of the component's operation-stage elements under the
    // stage's total seismic action; true when any end was read.
    bool GetAbsMaxOfLocalAseimicDisplace(int quakeStage, const CString& component, VnData::MaxAbsLocalDisplace& y,
                                         VnData::MaxAbsLocalDisplace& z) const override;
    // Sets the report text form (1 XML-like, 0 plain) of the calling thread
    // alone for its lifetime; the thread's previous form comes back however
    // the scope ends. Other threads keep the process-wide form.
    class ThreadReportFormat {
    public:
        explicit ThreadReportFormat(int form) : m_nSaved(t_nThreadOutputNewText) { t_nThreadOutputNewText = form; }
        ~ThreadReportFormat() { t_nThreadOutputNewText = m_nSaved; }
        ThreadReportFormat(const ThreadReportFormat&) = delete;
        ThreadReportFormat& operator=(const ThreadReportFormat&) = delete;

    private:
        int m_nSaved;
    };
    // The report text form is switched for the calling thread alone while
    // the detail file is written.
    bool GetMomentPhaiParams(int seismicKey, const CString& seismicText, unsigned element, bool left,
                             VnData::MomentPhaiParams& params, const CString& dumpFile) const override;
    // The combinations of the prestress-level check (kind 26) of the stage
    // and check type, each once in text order; unchanged without settings.
    virtual void GetPrestressLevelCombList(Vn::STAGE_TYPE type, const CString& checkType,
                                           std::vector<CString>& out) const;
    // The smallest prestress level of the check's combinations at the bottom
    // point for a positive moment, else at the top; 0 when nothing is found.
    double GetSectionPrestressLevel(const Vn::CombCase& comb, const CString& checkType, int element, bool left,
                                    double moment, CString& governing) const;
    // The design code's prestressing-steel grade, cached once found; safe
    // from parallel section preparation. Null when the code has none.
    const CCGuiFanMatPreSteel* GetPreStressSteel(const CString& name) const;

    // The stirrups of a plastic-hinge zone and the check types that the
    // construction stages install.
    // The first hoop within a metre either side of the section's place on
    // its curve component in the operation model; false when there is none.
    bool GetHingeHoop(const CVnCheckSection* section, Vn::VnVerSteel& hoop) const;
    // The check types installed by the end of the construction stage; stage 0
    // appends those of every stage not yet in the list, in stage order.
    // Nothing without a model.
    void GetSubSectionCheckTypeList(int stage, std::vector<CString>& out) const;

protected:
    // The prestress level's seams: the section's top and bottom points and
    // the reader's level of a point.
    virtual bool FindPrestressLevelPoints(unsigned element, bool left, unsigned stage, CString& top,
                                          CString& bottom) const;
    virtual bool ReadPrestressLevel(unsigned element, const Vn::CombCase& comb, const CString& point, double& left,
                                    double& right) const;

public:
    // Crack-width parameters, fatigue amplitudes and range searches along
    // elements, for the checks of the sections.
    // The design code's crack factors, the member's kind, the modulus ratio
    // and the permitted width of the element under the short-term
    // combination. False, with the missing figure reported, when the design
    // code lacks a figure the check needs; false and the record untouched
    // without a code, a model, code settings or a curve component.
    bool GetCrackCalcParam(const CVNF_Element* element, const CString& shortComb, VnData::CrackCheck& check) const;
    // The span (m), the cantilever flag and the section height (mm) of the
    // element end; nothing is written for a span of 0.
    void FillCrackParam(const CVNF_Element* element, bool left, VnData::CrackCheck& check) const;

    // The ranges of the normal stress at the stress point through which the
    // fatigue live load moves it, by fatigue combination, then the shear
    // ranges raised to the largest over the section's main points. The
    // result is that of the normal-stress pass.
    bool CalcFatigueStressAmplitude(const CVNF_Element* element, Vn::STAGE_TYPE type, int subSection,
                                    const CString& point, std::map<CString, VnData::StressPair>& out) const;
    // True when at least one combination was entered; a combination without
    // load types ends the pass with false.
    bool CalcFatigueStressAmplitude_Sigma(const CVNF_Element* element, Vn::STAGE_TYPE type, int subSection,
                                          const CString& point, std::map<CString, VnData::StressPair>& out) const;
    // The range of the shear stress at the point and end; 0 when it cannot
    // be formed.
    double CalcFatigueStressAmplitude_Tau(const CVNF_Element* element, Vn::STAGE_TYPE type, const CString& comb,
                                          int subSection, bool left, const CString& point) const;

    // The smallest effective width b0 and depth h0 over the range of element
    // ends; an abrupt change of height at one position splits the range and
    // only the segment that holds xi is searched. The range becomes the
    // positions searched. True when the range was split.
    bool GetRangeMinB0H0(CVNF_Model* model, double xi, double& start, double& end, int stage, bool side,
                         bool width, const std::vector<std::pair<int, bool>>& entries, double& b0, double& h0,
                         bool& variableHeight) const;
    // The shear of largest magnitude over the range, with its sign; 0 for an
    // empty range. Qz with the shear-plane flag, else Qy.
    double GetRangeMaxShear(int element, CVNF_Model* model, double start, double end, const Vn::CombCase& comb,
                            const std::vector<std::pair<int, bool>>& entries, bool shearZ) const;
    // The ends of largest and smallest moment (My with the flag, else Mz) of
    // the elements and their prestress levels; true when any end was read.
    bool GetRangePrestressLevel(CVNF_Model* model, const Vn::CombCase& comb, const std::vector<int>& elements,
                                bool momentY, CR93002018_Section& largest, CR93002018_Section& smallest) const;

public:
    // The combination passes of one combination case over a stage. Each
    // gathers the load cases of the combination (an earthquake stage adds
    // the operation stage's behind its own), combines every element end,
    // sub-section, lattice section or support and stores the classified
    // effects in the block; false without a model.
    // Every element of the stage, in parallel groups: the block's validity.
    bool CalcCombEffect_Struct(const FemModelIndex& stage, const CString& comb, VnData::ElementResults* block,
                               bool force);
    // One element's ends; the combiner's answer, so that a failed
    // combination stores nothing.
    bool CalcCombEffect_Element(const CVNF_Element& element, const FemModelIndex& stage, const CString& comb,
                                VnData::ElementClassifiedEffect* target, bool force,
                                const std::vector<Vn::LoadCase>& cases, CCombination_export* engine) const;
    bool CalcCombEffect_SubSection(const FemModelIndex& stage, const CString& comb,
                                   VnData::SubSectionCombForces* block) const;
    bool CalcCombEffect_ElementSubSection(unsigned element, const FemModelIndex& stage, const CString& comb,
                                          int subSection, VnData::ElementClassifiedEffect* target,
                                          const std::vector<Vn::LoadCase>& cases,
                                          CCombination_export* engine) const;
    bool CalcCombEffect_Lattice(const FemModelIndex& stage, const CString& comb,
                                VnData::LatticeSectionCombForces* block) const;
    bool CalcCombEffect_LatticeSection(const CString& component, const FemModelIndex& stage, const CString& comb,
                                       int section, VnData::NodeClassifiedEffect* target,
                                       const std::vector<Vn::LoadCase>& cases) const;
    bool CalcCombEffect_SecondStageForce(const FemModelIndex& stage, const CString& comb,
                                         VnData::ElementResults* block) const;
    bool CalcCombEffect_SecondStageDisplace(const FemModelIndex& stage, const CString& comb,
                                            VnData::ElementResults* block) const;
    bool CalcCombEffect_SecondStageElement(bool force, const CVNF_Element& element, const FemModelIndex& stage,
                                           const CString& comb, VnData::ElementClassifiedEffect* target,
                                           const std::vector<Vn::LoadCase>& cases) const;
    // The force of one side of a strengthened element (the left side fills
    // the first force of out, the right side the second) in the load case at
    // a stage: -1 the last construction stage before the strengthening, 0
    // the operation stage, k construction stage k, moved to the centroid of
    // the section before strengthening. False, the side untouched, for a
    // construction stage at or before the strengthening or without a check
    // section.
    bool CalcSecondStageForce(unsigned element, bool left, const Vn::LoadCase& loadCase, int stage,
                              VnData::ForcePair& out) const;
    // The element's displacements in the load case at such a stage; false
    // when the element has no stage before its second stage, or for a
    // construction stage at or before it.
    bool CalcSecondStageDisplace(unsigned element, bool left, const Vn::LoadCase& loadCase, int stage,
                                 VnData::DispPair& out) const;
    // Every support of the stage: true when any support was stored.
    bool CalcCombEffect_Support(const Vn::CombCase& comb, VnData::NodeEffectResults* block, bool force);
    bool CalcCombEffect_SupportNode(int node, const Vn::CombCase& comb, VnData::NodeClassifiedEffect* target,
                                    bool force);
    // The load cases of the combination in the stage with the operation
    // stage's behind an earthquake stage's own, stamped for the engine the
    // method names; true when the list is not empty.
    bool GetCombPassLoadCases(const FemModelIndex& stage, const CString& comb, int newCombMethod,
                              std::vector<Vn::LoadCase>& out) const;

private:
    // A combiner for one pass item: the model's name, design code and
    // importance factor, and the engine lent to it (may be null).
    CVnLoadComb MakePassCombiner(const CString& comb, CCombination_export* engine) const;
    // The stage-II forces (or displacements) of a strengthened element as a
    // simple effect, the left end first.
    bool ReadSecondStageEffect(unsigned element, const Vn::LoadCase& loadCase, bool force,
                               VnData::ElementEffect& out) const;

    // -1 while the calling thread follows the process-wide form.
    static thread_local int t_nThreadOutputNewText;
};

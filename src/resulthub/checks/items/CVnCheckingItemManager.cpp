#include "resulthub/checks/items/CVnCheckingItemManager.h"

#include <algorithm>

#include <memory>

#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/vndefine.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "codes/rules/CGuiFanP0.h"
#include "platform/win32/SystemServices.h"
#include "resulthub/checks/items/CVnCheckingItemBase.h"
#include "resulthub/checks/items/ElementGroups.h"
#include "resulthub/checks/cables/CVnChecking_Cable.h"
#include "resulthub/combination/CombCallCounters.h"
#include "resulthub/progress/CProgressWnd.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// Items that ran for less than this are left out of the timing report.
constexpr double kReportedTime = 0.001;
constexpr double kSecondsPerTick = 0.001;

double SecondsSince(DWORD startTick) { return (GetTickCount() - startTick) * kSecondsPerTick; }

// The design code's live-load rule for the foundation check, put back to 0
// however the check ends.
class LiveLoadRuleScope {
public:
    explicit LiveLoadRuleScope(CGuiFanP0* code) : m_pCode(code) {
        if (m_pCode) m_pCode->ModifyLiveLoadCombRule(1);
    }
    ~LiveLoadRuleScope() {
        if (m_pCode) m_pCode->ModifyLiveLoadCombRule(0);
    }
    LiveLoadRuleScope(const LiveLoadRuleScope&) = delete;
    LiveLoadRuleScope& operator=(const LiveLoadRuleScope&) = delete;

private:
    CGuiFanP0* m_pCode;
};

}  // namespace

CVnCheckingItemManager::CVnCheckingItemManager(CVNM_SynModel* model) : m_pModel(model) {
    if (!m_pModel) return;
    m_pHub = dynamic_cast<CVnResultHub*>(m_pModel->GetResultHubBase());
    if (m_pHub) BuildItems();
}

CVnCheckingItemManager::~CVnCheckingItemManager() {
    for (CVnCheckingItemBase* item : m_vecItems) delete item;
    g_pCurrentCheckingItem = nullptr;
}

void CVnCheckingItemManager::Register(CVnCheckingItemBase* item) {
    item->m_pHub = m_pHub;
    item->m_pModel = m_pModel;
    m_vecItems.push_back(item);
}

int CVnCheckingItemManager::ConstructionStageCount() const { return m_pModel->GetConsStageTable().size(); }

int CVnCheckingItemManager::EarthquakeStageCount() const { return m_pModel->m_EarthQuakeTable.size(); }

bool CVnCheckingItemManager::IsSeismic() const {
    return m_pModel->GetSynModelGeneral().GetVND_SynModelGeneral().m_bSeismic != 0;
}

void CVnCheckingItemManager::RunCableItem() {
    const int stages = ConstructionStageCount();
    for (int stage = 0; stage <= stages; ++stage) {
        if (stage == 0)
            RunCableStage(Vn::STAGE_OPERATION, 0);
        else
            RunCableStage(Vn::STAGE_CONSTRUCTION, stage);
    }
}

void CVnCheckingItemManager::RunCableStage(int stageKind, int stageNumber) {
    CVnChecking_Cable cable;
    cable.m_pHub = m_pHub;
    cable.m_pModel = m_pModel;
    cable.Run(stageKind, stageNumber);
}

int CVnCheckingItemManager::ProgressRange() const {
    int range = ConstructionStageCount() + 1;
    if (!IsSeismic()) return range;
    range += EarthquakeStageCount();
    for (int position = 0; position < EarthquakeStageCount(); ++position) {
        const auto* stage = dynamic_cast<const CVNM_EarthQuakeStage*>(m_pModel->m_EarthQuakeTable[position]);
        if (stage) range += static_cast<int>(stage->GetEarthquakeStage().m_vecPushOver.size());
    }
    return range;
}

void CVnCheckingItemManager::CreateProgress() {
    if (!m_pHub->IsShowProgress()) return;
    auto* progress = new CProgressWnd(nullptr, "结构验算", 1, m_pHub->GetTestConfigure().GetParallelNum());
    progress->SetRange(0, ProgressRange());
    progress->SetText(false, "启动结构验算");
    m_pHub->SetProgress(progress);
}

void CVnCheckingItemManager::DestroyProgress() {
    if (CProgressWnd* progress = m_pHub->GetProgress()) {
        if (progress->Cancelled()) m_pHub->NoteRunCancelled();
        progress->DestroyWindow();
        delete progress;
    }
    m_pHub->SetProgress(nullptr);
    g_pCurrentCheckingItem = nullptr;
}

void CVnCheckingItemManager::StepProgress() {
    CProgressWnd* progress = m_pHub->GetProgress();
    if (!progress) return;
    progress->StepIt(false);
    progress->PeekAndPump(true);
}

CString CVnCheckingItemManager::StageCaption(int stageKind, int stageNumber) const {
    CString caption;
    if (stageKind == Vn::STAGE_CONSTRUCTION) caption.Format("施工阶段 %d/%d", stageNumber, ConstructionStageCount());
    if (stageKind == Vn::STAGE_OPERATION) caption = "运营阶段";
    if (stageKind == Vn::STAGE_EARTHQUAKE) caption.Format("地震阶段 %d/%d", stageNumber, EarthquakeStageCount());
    if (stageKind == Vn::STAGE_IMPACT) caption = "撞击阶段";
    return caption;
}

void CVnCheckingItemManager::RunItems(int stageKind, int stageNumber, bool lastConsStage, bool clearAfterItem,
                                      bool timed) {
    CProgressWnd* progress = m_pHub->GetProgress();
    const CString stage = StageCaption(stageKind, stageNumber);
    const int checks = static_cast<int>(
        std::count_if(m_vecItems.begin(), m_vecItems.end(), [](CVnCheckingItemBase* item) { return item->IsItemEnabled(); }));
    int check = 0;
    for (CVnCheckingItemBase* item : m_vecItems) {
        if (!m_pHub->IsCaculationContinueEx()) break;
        if (!item->IsItemEnabled()) continue;
        ++check;
        if (timed && progress) progress->SetText(true, "%s", item->GetDisplayName().GetString());
        // The overall caption tells the stage and the check the run is at.
        if (progress && !stage.IsEmpty())
            progress->SetText(false, "%s, 验算 %d/%d %s", stage.GetString(), check, checks,
                              item->GetDisplayName().GetString());
        g_pCurrentCheckingItem = item;
        const DWORD start = GetTickCount();
        item->Run(stageKind, stageNumber);
        if (lastConsStage) item->OnLastConsStageDone();
        if (timed && m_bEfficiencyTest) m_mapItemTime[item->GetKeyName()] += SecondsSince(start);
        if (clearAfterItem)
            m_pHub->ClearDataBlockBufferKeepingSections(static_cast<Vn::STAGE_TYPE>(stageKind), stageNumber);
    }
}

void CVnCheckingItemManager::RunConstructionStages(int filter) {
    const int stages = ConstructionStageCount();
    for (int stage = 1; stage <= stages; ++stage) {
        const CProgressWnd* progress = m_pHub->GetProgress();
        if (!m_pHub->IsCaculationContinueEx() || (progress && progress->Cancelled())) break;
        if (filter != -1 && filter != stage) continue;
        VnPrintTrace("  [施工阶段-%d]:", stage);
        if (CProgressWnd* window = m_pHub->GetProgress()) window->SetText(false, "施工阶段: %d/%d", stage, stages);
        m_pHub->TempBufferStart();
        RunItems(Vn::STAGE_CONSTRUCTION, stage, stage == stages, false, true);
        m_pHub->TempBufferEnd(stage);
        StepProgress();
    }
}

void CVnCheckingItemManager::RunOperationStage() {
    m_pHub->ClearDataBlockBuffer();
    if (CProgressWnd* progress = m_pHub->GetProgress()) progress->SetText(false, "运营阶段");
    VnPrintTrace("  [运营阶段]:");
    RunItems(Vn::STAGE_OPERATION, 0, false, true, true);
    StepProgress();
}

void CVnCheckingItemManager::RunEarthquakeStages() {
    const int stages = EarthquakeStageCount();
    if (!IsSeismic() || stages <= 0) return;
    VnPrintTrace("地震阶段:");
    for (int stage = 1; stage <= stages; ++stage) {
        const CProgressWnd* progress = m_pHub->GetProgress();
        if (!m_pHub->IsCaculationContinueEx() || (progress && progress->Cancelled())) break;
        if (CProgressWnd* window = m_pHub->GetProgress()) window->SetText(false, "地震阶段: %d/%d", stage, stages);
        VnPrintTrace("  [地震阶段-%d]:", stage);
        RunItems(Vn::STAGE_EARTHQUAKE, stage, false, false, true);
    }
}

void CVnCheckingItemManager::RunImpactStage() {
    if (m_pModel->m_Impact.GetImpactStage().m_vecConcload.empty()) return;
    VnPrintTrace("撞击阶段:");
    if (CProgressWnd* progress = m_pHub->GetProgress()) progress->SetText(false, "撞击阶段");
    RunItems(Vn::STAGE_IMPACT, 0, false, false, false);
}

void CVnCheckingItemManager::RunFoundationCheck() {
    if (m_pHub->m_CalcFlag.m_nSubstructure == 0) return;
    LiveLoadRuleScope rule(m_pHub->GetGuiFan());
    CVND_SubSection::clear_part_geometries();
    const DWORD start = GetTickCount();
    m_pHub->FdnCheck();
    if (m_bEfficiencyTest) m_mapItemTime["Fdn"] = SecondsSince(start);
}

void CVnCheckingItemManager::PrintItemTimes() const {
    VnPrint("计算时间组成:");
    double total = 0.0;
    for (const auto& [key, seconds] : m_mapItemTime) {
        if (seconds <= kReportedTime) continue;
        VnPrint("%30s: %.3f\n", key.GetString(), seconds);
        total += seconds;
    }
    VnPrint("%35s", "--------------------------------------");
    VnPrint("%30s: %.3f\n", "Total", total);
    // The items' times add up the loops they run on many threads and what
    // each does alone; this is the wall time during which at least one
    // element-wise loop ran, the part of the run that every core can share.
    VnPrint("%30s: %.3f\n", "逐单元并行循环墙钟时间", VnData::ElementGroupLoopSeconds() - m_elementLoopSecondsAtStart);
    VnPrint("荷载组合调用次数: %d", g_nCombCallCount.load());
}

void CVnCheckingItemManager::Run() {
    if (!m_pModel || !m_pHub) return;
    m_elementLoopSecondsAtStart = VnData::ElementGroupLoopSeconds();
    RunCableItem();
    m_bEfficiencyTest = m_pHub->GetTestConfigure().IsEnabled("效率测试", 0) != 0;
    CreateProgress();
    // All bits set (-1) is every stage.
    const int filter = static_cast<int>(m_pHub->m_CalcFlag.m_uStageFilter);
    VnPrintTrace("施工阶段:");
    RunConstructionStages(filter);
    if (filter == -1 || filter == 0) RunOperationStage();
    RunEarthquakeStages();
    RunImpactStage();
    RunFoundationCheck();
    DestroyProgress();
    if (m_bEfficiencyTest) PrintItemTimes();
}

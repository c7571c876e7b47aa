#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "modelkeeper/model/stages/CVNM_EarthQuakeStage.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/AskHook.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "codes/rules/CGuiFanP0.h"
#include "resulthub/checks/items/CVnCheckingItemManager.h"
#include "resulthub/checks/strength/CVnChecking_Enum.h"
#include "resulthub/combination/CombCallCounters.h"
#include "resulthub/progress/CProgressWnd.h"
#include "resulthub/vnresulthub/CVnResultHub.h"
#include "support/AppFolder.h"
#include "support/CapturingSink.h"
#include "support/models/GirderModel.h"
#include "support/results/ProbeItem.h"
#include "support/RecordingProgress.h"

namespace {

using Call = ProbeCall;

class ProbeManager : public CVnCheckingItemManager {
public:
    explicit ProbeManager(CVNM_SynModel* model) : CVnCheckingItemManager(model) {}
    ProbeItem* AddProbe() {
        auto* probe = new ProbeItem;
        Register(probe);
        return probe;
    }
    using CVnCheckingItemManager::m_mapItemTime;
    using CVnCheckingItemManager::m_vecItems;
    using CVnCheckingItemManager::PrintItemTimes;
};

// A model of five construction stages with its post-processor.
class StageLoop : public ::testing::Test {
protected:
    StageLoop() {
        for (int stage = 0; stage < 5; ++stage) m_model.m_ConsStageTable.push_back(new CVNM_ConstructStage);
        m_model.SetResultHubBase(new CVnResultHub);
        Hub().ResetGuiFan(&m_code);
    }
    ~StageLoop() override { vn_global_parameters::clear_stop_calculate(); }

    CVnResultHub& Hub() { return *dynamic_cast<CVnResultHub*>(m_model.GetResultHubBase()); }
    void Seismic(int earthquakeStages) {
        m_model.GetSynModelGeneral().GetVND_SynModelGeneral().m_bSeismic = 1;
        for (int stage = 0; stage < earthquakeStages; ++stage)
            m_model.m_EarthQuakeTable.push_back(new CVNM_EarthQuakeStage);
    }
    void Impact() { m_model.m_Impact.GetImpactStage().m_vecConcload.emplace_back(); }
    std::vector<Call> RunProbe(int filter, const std::function<void(ProbeItem&)>& setUp = {}) {
        Hub().m_CalcFlag.m_uStageFilter = static_cast<unsigned>(filter);
        ProbeManager manager(&m_model);
        ProbeItem* probe = manager.AddProbe();
        if (setUp) setUp(*probe);
        manager.Run();
        EXPECT_TRUE(probe->sawItself);
        for (const std::thread::id& thread : probe->threads) EXPECT_EQ(thread, std::this_thread::get_id());
        return probe->calls;
    }

    AppFolder m_folder;
    CapturingSink m_messages;
    CGuiFanP0 m_code;
    CVNM_SynModel m_model;
};

// The stage headings are the run's trace, the timings information.
bool Printed(const CapturingSink& sink, const char* text) {
    return sink.Contains(hostlink::kMessageInformation, text) || sink.Contains(hostlink::kMessageTrace, text);
}

}  // namespace

TEST_F(StageLoop, StageFilterSelectsTheStages) {
    Seismic(2);
    Impact();
    const struct {
        int filter;
        std::vector<Call> calls;
    } cases[] = {
        {-1, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {0, 0}, {2, 0}, {4, 1}, {4, 2}, {3, 0}}},
        // The hook belongs to stage 5 alone: a filter without it has none.
        {3, {{1, 3}, {4, 1}, {4, 2}, {3, 0}}},
        {0, {{2, 0}, {4, 1}, {4, 2}, {3, 0}}},
    };
    for (const auto& row : cases) {
        m_messages.Clear();
        EXPECT_EQ(RunProbe(row.filter), row.calls) << row.filter;
        EXPECT_TRUE(Printed(m_messages, "施工阶段:")) << row.filter;
        EXPECT_EQ(Printed(m_messages, "  [施工阶段-3]:"), row.filter != 0) << row.filter;
        EXPECT_EQ(Printed(m_messages, "  [运营阶段]:"), row.filter != 3) << row.filter;
        EXPECT_TRUE(Printed(m_messages, "地震阶段:"));
        EXPECT_TRUE(Printed(m_messages, "撞击阶段:"));
    }
    EXPECT_EQ(g_pCurrentCheckingItem.load(), nullptr);
}

TEST_F(StageLoop, WithoutSeismicOrImpactThoseStagesDoNotRun) {
    Seismic(0);  // on, but without stages
    EXPECT_EQ(RunProbe(0), (std::vector<Call>{{2, 0}}));
    EXPECT_FALSE(Printed(m_messages, "地震阶段:"));
    EXPECT_FALSE(Printed(m_messages, "撞击阶段:"));
    m_model.GetSynModelGeneral().GetVND_SynModelGeneral().m_bSeismic = 0;
    m_model.m_EarthQuakeTable.push_back(new CVNM_EarthQuakeStage);  // a stage, but the setting is off
    m_messages.Clear();
    EXPECT_EQ(RunProbe(0), (std::vector<Call>{{2, 0}}));
    EXPECT_FALSE(Printed(m_messages, "地震阶段:"));
}

TEST_F(StageLoop, StopRequestEndsTheStagesButNotTheFrame) {
    Impact();
    const std::vector<Call> calls = RunProbe(-1, [](ProbeItem& probe) {
        probe.onRun = [](int kind, int number) {
            if (kind == 1 && number == 2) vn_global_parameters::request_stop_calculate();
        };
    });
    // The operation and impact stages start, but no item runs in them.
    EXPECT_EQ(calls, (std::vector<Call>{{1, 1}, {1, 2}}));
    EXPECT_TRUE(Printed(m_messages, "  [运营阶段]:"));
    EXPECT_TRUE(Printed(m_messages, "撞击阶段:"));
    EXPECT_FALSE(Printed(m_messages, "  [施工阶段-3]:"));
}

TEST_F(StageLoop, CancelledWindowEndsTheStages) {
    Seismic(1);
    Hub().SetShowProgress(1);
    hostlink::AskHookScope yes([](const CString&) { return hostlink::kAnswerYes; });
    const std::vector<Call> calls = RunProbe(-1, [this](ProbeItem& probe) {
        probe.onRun = [this](int kind, int number) {
            if (kind == 1 && number == 3) Hub().GetProgress()->OnCancel();
        };
    });
    EXPECT_EQ(calls, (std::vector<Call>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_FALSE(Printed(m_messages, "  [地震阶段-1]:"));
    EXPECT_EQ(Hub().GetProgress(), nullptr);
    EXPECT_FALSE(vn_global_parameters::need_stop_calculate());
}

TEST_F(StageLoop, RunWithoutCheckingRunsNoItem) {
    Seismic(1);
    Impact();
    Hub().SetNoCheckRun(true);
    EXPECT_TRUE(RunProbe(-1).empty());
    EXPECT_TRUE(Printed(m_messages, "施工阶段:"));
    Hub().SetNoCheckRun(false);
}

TEST_F(StageLoop, ProgressWindowLivesForTheLoopAndReachesTheHost) {
    Seismic(2);
    Hub().SetShowProgress(1);
    RecordingProgress progress;
    RunProbe(-1);
    const std::vector<std::string> lines = progress.Lines();
    ASSERT_FALSE(lines.empty());
    // Five construction stages, the operation stage and two earthquake stages.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "begin " + std::string(CString("启动结构验算").GetString()) + " 8"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "position 6"), lines.end());
    EXPECT_EQ(lines.back(), "end");
    EXPECT_EQ(Hub().GetProgress(), nullptr);
    EXPECT_EQ(g_pCurrentCheckingItem.load(), nullptr);
}

TEST_F(StageLoop, FoundationCheckLeavesTheLiveLoadRuleAtZero) {
    Hub().m_CalcFlag.m_nSubstructure = 1;
    m_code.ModifyLiveLoadCombRule(1);
    RunProbe(-1);
    EXPECT_EQ(m_code.m_nLiveLoadCombRule, 0);
}

TEST_F(StageLoop, TimingReportLeavesOutShortItems) {
    ProbeManager manager(&m_model);
    manager.m_mapItemTime = {{"Section", 0.25}, {"Comb", 0.0005}, {"Flex", 1.5}, {"Ecc", 0.001}};
    // The call count is the process's: tests run before this one in the
    // same process (a shard, another order) have added to it.
    g_nCombCallCount = 0;
    m_messages.Clear();
    manager.PrintItemTimes();
    std::vector<CString> expected = {"计算时间组成:"};
    for (const auto& [key, seconds] : {std::pair<const char*, double>{"Flex", 1.5}, {"Section", 0.25}}) {
        CString line;
        line.Format("%30s: %.3f\n", key, seconds);
        expected.push_back(line);
    }
    CString dashes, total;
    dashes.Format("%35s", "--------------------------------------");
    total.Format("%30s: %.3f\n", "Total", 1.75);
    expected.insert(expected.end(), {dashes, total, "荷载组合调用次数: 0"});
    // After the total, the element-wise loops' wall time of the run, which
    // the items' sum does not show; its figure is whatever loops this
    // process has run, so only its name is compared.
    std::vector<CString> printed = m_messages.Texts(hostlink::kMessageInformation);
    const CString loops = "        逐单元并行循环墙钟时间: ";
    ASSERT_EQ(printed.size(), expected.size() + 1);
    EXPECT_EQ(printed[expected.size() - 1].str().rfind(loops.str(), 0), 0u) << printed[expected.size() - 1].GetString();
    printed.erase(printed.begin() + static_cast<std::ptrdiff_t>(expected.size() - 1));
    EXPECT_EQ(printed, expected);
}

TEST_F(StageLoop, ItemListFollowsTheFlags) {
    const auto keys = [this] {
        ProbeManager manager(&m_model);
        std::vector<CString> names;
        for (const CVnCheckingItemBase* item : manager.m_vecItems) names.push_back(item->GetKeyName());
        return names;
    };
    EXPECT_EQ(keys(), (std::vector<CString>{"Ecc", "Amplitude"}));
    ResultHubCalcFlag& flag = Hub().m_CalcFlag;
    flag.m_nCheckSection = flag.m_nForceDispComb = flag.m_nNormalStrength = flag.m_nDeflection = 1;
    flag.m_nStressExtra[1] = 1;
    Seismic(1);
    EXPECT_EQ(keys(), (std::vector<CString>{"Section", "EarthquakeEffect", "Comb", "SteelStress", "NormalCapacity",
                                            "Flex", "Ecc", "Amplitude", "HingzoneShearCapacity"}));
    // A railway code builds the stress-amplitude and stirrup-spacing items
    // whatever the flags say.
    flag = ResultHubCalcFlag();
    m_model.GetSynModelGeneral().GetVND_SynModelGeneral().m_bSeismic = 0;
    m_code.m_eCalType = GuiFanConst::CAL_TB_10002_3_2005;
    EXPECT_EQ(keys(), (std::vector<CString>{"StressAmplitude", "HoopGap", "Ecc", "Amplitude"}));
}

// The exhaustive item takes the section at each position as the left end
// of the element after the node ("1", negative id) or the right end of the
// element before it; no position, no item.
TEST(CheckingItemManager, TheExhaustivePositionsGiveTheItemItsElementSides) {
    GirderModel girder({0, 10, 20, 30}, {0, 30});
    auto* hub = new CVnResultHub;
    girder.m_model.SetResultHubBase(hub);
    CGuiFanP0 code;
    hub->ResetGuiFan(&code);
    const auto enumItem = [&girder]() -> std::vector<int> {
        ProbeManager manager(&girder.m_model);
        for (const CVnCheckingItemBase* item : manager.m_vecItems) {
            if (const auto* found = dynamic_cast<const CVnChecking_Enum*>(item)) return found->GetElements();
        }
        return {-1000};
    };
    EXPECT_EQ(enumItem(), std::vector<int>{-1000});
    // Node 2 joins elements 1 and 2 of the girder.
    girder.m_pGirder->m_vecCompNode[1]->m_vecCompElement = {1, 2};
    girder.m_pStage->AddCompNodeFemID(CVNF_Model::ComponentObjectKey("主梁", 2), 2);
    girder.m_model.m_Operation.GetVNDOperStage().m_General.m_strEnumStrengthPos =
        "0|主梁|2|1||~0`0|主梁|2|0||~0`0|桥墩|1|1||~0";
    EXPECT_EQ(enumItem(), (std::vector<int>{-102, 101}));
}

TEST(CheckingItemManager, WithoutModelOrHubNothingRuns) {
    CVnCheckingItemManager noModel(nullptr);
    noModel.Run();
    EXPECT_EQ(g_pCurrentCheckingItem.load(), nullptr);
}

namespace {

// A hub whose loaded switches a test can reload, as a run does.
class SwitchHub : public CVnResultHub {
public:
    void LoadSwitches() { m_TestConfigure.Initialize(CString()); }
};

}  // namespace

TEST_F(StageLoop, EfficiencyTestTimesEveryItemAndTheFoundationCheck) {
    m_folder.WriteConfig("VnResultHub.ini", "[文件标记]\n效率测试=1\n");
    auto* hub = new SwitchHub;
    m_model.SetResultHubBase(hub);
    hub->ResetGuiFan(&m_code);
    hub->LoadSwitches();
    hub->m_CalcFlag.m_nSubstructure = 1;
    hub->m_CalcFlag.m_uStageFilter = ~0u;
    ProbeManager manager(&m_model);
    ProbeItem* probe = manager.AddProbe();
    probe->onRun = [](int, int) { std::this_thread::sleep_for(std::chrono::milliseconds(3)); };
    manager.Run();
    // Six stage passes of at least 3 ms each, added up under the item's key.
    ASSERT_EQ(manager.m_mapItemTime.count("Probe"), 1u);
    EXPECT_GE(manager.m_mapItemTime["Probe"], 0.006);
    EXPECT_EQ(manager.m_mapItemTime.count("Fdn"), 1u);
    EXPECT_TRUE(Printed(m_messages, "计算时间组成:"));
    CString line;
    line.Format("%30s: %.3f\n", "Probe", manager.m_mapItemTime["Probe"]);
    EXPECT_TRUE(Printed(m_messages, line));
}

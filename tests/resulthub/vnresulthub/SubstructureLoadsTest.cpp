// The loads that the foundation check hands to the substructure, filled
// from results the hand calculation gives.
//
// The two-span girder (2 × 30 m, 100 kN/m, elements of 15 m, supports at
// nodes 1, 3, 5): over the pier M = -wL²/8 = -11,250 kN·m, at 15 m
// +5625 kN·m, the pier's reaction 10wL/8 = 3750 kN, the abutments'
// 3wL/8 = 1125 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modelkeeper/LoadCaseListTestSupport.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/blockstore/CVnDataFile.h"
#include "platform/hostlink/HostLink.h"
#include "platform/pierbase/UserLoad.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/effects/EleRst.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/ReactionRst.h"
#include "resulthub/vnresulthub/DynCheckComponent.h"
#include "support/CapturingSink.h"
#include "support/TempFolder.h"
#include "support/results/TwoSpanGirderFile.h"

namespace {

constexpr int kLoadQz = 2, kLoadMy = 4;

vn_substructure::ForceRecord Record(int id, bool support) {
    vn_substructure::ForceRecord record;
    record.m_bSupport = support;
    (support ? record.m_nSupportID : record.m_nElementID) = id;
    record.m_dForce.fill(7.0);  // what the substructure file held before
    return record;
}

class SubstructureOperationLoads : public TwoSpanGirderFile {};

TEST_F(SubstructureOperationLoads, ElementEndsArriveInKilonewtonsAndReactionsAsTheForceOnTheSupport) {
    struct Row {
        const char* what;
        int id;
        bool support;
        int component;
        double expected;
    };
    const Row rows[] = {
        {"the pier moment at the left end of element 3", 3, false, kLoadMy, -11250.0},
        {"the span moment at the left end of element 2", 2, false, kLoadMy, 5625.0},
        {"the pier's reaction", 3, true, kLoadQz, -3750.0},
        {"an abutment's reaction", 1, true, kLoadQz, -1125.0},
    };
    for (const Row& row : rows) {
        vn_substructure::ForceRecord record = Record(row.id, row.support);
        ASSERT_TRUE(m_reader.FillSubstructureForce(m_gravity, record)) << row.what;
        EXPECT_NEAR(record.m_dForce[row.component], row.expected, 1e-6) << row.what;
    }
    // A reaction's zero components stay a plain 0, never -0.
    vn_substructure::ForceRecord pier = Record(3, true);
    ASSERT_TRUE(m_reader.FillSubstructureForce(m_gravity, pier));
    for (int i : {0, 1, 3, 4, 5}) {
        EXPECT_EQ(pier.m_dForce[i], 0.0) << i;
        EXPECT_FALSE(std::signbit(pier.m_dForce[i])) << i;
    }
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageWarning).empty());
}

TEST_F(SubstructureOperationLoads, AForceTheResultsCannotGiveIsReportedWithTheLoadAndLeftAtZero) {
    struct Row {
        int id;
        bool support;
        const char* warning;
    };
    const Row rows[] = {
        {9, false, "下部结构荷载[结构重力]: 计算结果中没有单元9的内力, 按0计"},
        {2, true, "下部结构荷载[结构重力]: 计算结果中没有支座2的反力, 按0计"},
    };
    for (const Row& row : rows) {
        vn_substructure::ForceRecord record = Record(row.id, row.support);
        EXPECT_FALSE(m_reader.FillSubstructureForce(m_gravity, record)) << row.warning;
        for (double value : record.m_dForce) EXPECT_EQ(value, 0.0) << row.warning;
        EXPECT_TRUE(m_sink.Contains(hostlink::kMessageWarning, row.warning)) << row.warning;
    }
}

// Earthquake stage 1's total action: My 2000 kN·m at the left end of
// element 5, the reaction Fz 500 kN at support 3.
class SubstructureSeismicLoads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_reader.GetResultFile()->OpenEx(CString((m_folder / "quake.vn").string()),
                                                   CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                                                   CVnDataFile::flagCreate),
                  1);
        VnData::StgBasicRst results;
        VnData::EleRst element;
        element.m_nID = 5;
        VnData::ForcePair force;
        force.first[kLoadMy] = 2000e3;
        element.SetForce(force);
        results.m_mapElements[5] = element;
        VnData::ReactionRst support;
        support.m_nNodeID = 3;
        support.m_dForce[kLoadQz] = 500e3;
        results.m_mapReactions[3] = support;
        // The cases carry no envelope suffix: the first selector's block.
        for (const bool elementPath : {true, false}) {
            CVnDataIndex path;
            path.SetEarthQuakeSummaryPath(1, true, elementPath, true, 1);
            ASSERT_EQ(m_reader.GetResultFile()->WriteObject(path, results), 1);
        }
    }

    static vn_substructure::UserLoad Load(int type, const CString& name, vn_substructure::ForceRecord record) {
        vn_substructure::UserLoad load;
        load.m_nLoadType = type;
        load.m_strLoadType = "E1";
        load.m_strName = name;
        load.m_vecForce.push_back(record);
        return load;
    }

    CapturingSink m_sink;
    TempFolder m_folder;
    TwoSpanGirderReader m_reader;
};

TEST_F(SubstructureSeismicLoads, StageLoadsAreFilledAndScaledExceptSuppliedForcesAndTheCapInertia) {
    vn_substructure::Load group;
    group.m_nStageType = Vn::STAGE_EARTHQUAKE;
    group.m_nStageID = 1;
    group.m_vecUserLoad = {
        Load(11, "E1纵向", Record(5, false)),
        Load(11, "E1反力", Record(3, true)),
        Load(11, "补充地震力_风", Record(5, false)),
        Load(11, "E1补充地震力_x", Record(5, false)),
        Load(vn_substructure::kPushoverStepLoadType, "承台惯性力", Record(5, false)),
    };
    vn_substructure::UserLoad empty;
    empty.m_strName = "无力";
    group.m_vecUserLoad.push_back(empty);
    m_reader.FillSeismicStageLoad(0.7, group);
    const std::vector<vn_substructure::UserLoad>& loads = group.m_vecUserLoad;
    // 2000 × 0.7 and -500 × 0.7.
    EXPECT_NEAR(loads[0].m_vecForce[0].m_dForce[kLoadMy], 1400.0, 1e-9);
    EXPECT_NEAR(loads[1].m_vecForce[0].m_dForce[kLoadQz], -350.0, 1e-9);
    // A supplied force keeps its values and loses its prefix; the prefix
    // further in is an ordinary name.
    EXPECT_EQ(loads[2].m_strName, CString("风"));
    EXPECT_EQ(loads[2].m_vecForce[0].m_dForce[kLoadMy], 7.0);
    EXPECT_EQ(loads[3].m_strName, CString("E1补充地震力_x"));
    EXPECT_NEAR(loads[3].m_vecForce[0].m_dForce[kLoadMy], 1400.0, 1e-9);
    // The pile cap's inertia is the substructure's own.
    EXPECT_EQ(loads[4].m_vecForce[0].m_dForce[kLoadMy], 7.0);
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageWarning).empty());
}

TEST(SubstructureStageFactor, OnlyTheMembersAStagesDynamicAnalysisVerifiesAreReduced) {
    CVNM_SynModel model;
    CVND_EarthQuakeStage& quake = AddEarthQuakeStage(model, "E1");
    quake.m_General.m_dInterForceReduFactor = 0.7;
    CVND_ConstructSet pier;
    pier.m_strComponentName = "1号墩";
    quake.m_General.m_sDynAnalysisCheck = {pier};
    struct Row {
        const char* component;
        int stageType;
        int stageID;
        double factor;
    };
    const Row rows[] = {
        {"1号墩", Vn::STAGE_EARTHQUAKE, 1, 0.7},
        {"2号墩", Vn::STAGE_EARTHQUAKE, 1, 1.0},
        {"1号墩", Vn::STAGE_EARTHQUAKE, 2, 1.0},  // no such stage
        {"1号墩", Vn::STAGE_EARTHQUAKE, 0, 1.0},
        {"1号墩", Vn::STAGE_OPERATION, 1, 1.0},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(SubstructureStageFactor(model, row.component, row.stageType, row.stageID), row.factor)
            << row.component << " " << row.stageType << " " << row.stageID;
    }
}

}  // namespace

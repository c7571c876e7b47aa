// Form travellers replayed over the construction stages: where a traveller
// stands, what it pours and its operation code at a stage.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/general/CVND_Basket.h"
#include "modelkeeper/stage/table/BasketOperInfo.h"
#include "modelkeeper/stage/StageWorksGirder.h"
#include "support/CapturingSink.h"

namespace {

// Traveller "T1" on girder "主梁" (0 to 12000 along x, elements of 1000 as
// finite elements 101 to 112, segments of three elements): positions 0,
// 3000, 3000, 3000 (stations 0, 3000, 6000, 9000), one scale entry of
// [0.4, 0.6] at each. Stages S1 to S6.
struct StageBasketsBridge {
    StageBasketsBridge() {
        auto girder = std::make_unique<CVND_CurveComponent>();
        girder->m_CenterLine.m_strCurveType = "points";
        girder->m_CenterLine.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(12000, 0, 0)});
        CVND_Component& design = Add("主梁", std::move(girder));
        design.ResetMCompMoFlag();
        for (unsigned id = 1; id <= 12; ++id) {
            auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
            element->m_dLeftPos = 1000.0 * (id - 1);
            element->m_dRightPos = 1000.0 * id;
            design.AddCompElement(std::move(element));
            fem.AddCompElementFemID(CVNF_Model::ComponentObjectKey("主梁", id), 100 + id);
        }
        design.m_vecConsElements.resize(4);
        for (unsigned segment = 0; segment < 4; ++segment)
            design.m_vecConsElements[segment].m_vecElementID = {3 * segment + 1, 3 * segment + 2, 3 * segment + 3};
        auto traveller = std::make_unique<CVND_Basket>();
        basket = traveller.get();
        Add("T1", std::move(traveller));
        basket->m_strWorkComponent = "主梁";
        basket->m_nDirection = 0;
        basket->m_vecPosition = {0, 3000, 3000, 3000};
        CVND_BasketScaleCoeff group;
        group.m_vecRows.assign(4, {0.4, 0.6});
        group.m_strComponent = "主梁";
        basket->m_vecScaleCoeff = {group};
        for (const char* name : {"S1", "S2", "S3", "S4", "S5", "S6"}) stages.push_back(&AddConstructStage(model, name));
    }

    CVND_Component& Add(const CString& name, std::unique_ptr<CVND_Component> design) {
        auto* entry = new CVNM_Component;
        entry->SetName(name);
        model.m_ComponentTable.push_back(entry);
        design->SetName(name);
        design->SetModel(&model);
        CVND_Component& added = *design;
        entry->SetComponent(std::move(design));
        return added;
    }

    CVND_BasketOper& Oper(int number) { return stages[static_cast<size_t>(number - 1)]->m_BasketOper; }

    CVNM_SynModel model;
    CVNF_Model fem;
    CVND_Basket* basket = nullptr;
    std::vector<CVND_ConstructStage*> stages;
};

}  // namespace

TEST(StageBaskets, AForwardAndPourReplayGivesPositionCodeAndState) {
    CapturingSink sink;
    StageBasketsBridge bridge;
    bridge.Oper(1).m_vecInstall = {"T1"};
    bridge.Oper(2).m_vecForward = {"T1"};
    bridge.Oper(3).m_vecForward = {"T1"};
    bridge.Oper(3).m_vecPour = {"T1"};
    bridge.Oper(5).m_vecRemove = {"T1"};
    const CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;

    // Position 2 stands at 6000: the segment of elements 7 to 9.
    std::map<CString, std::vector<unsigned>> ids;
    std::map<CString, std::vector<double>> scales;
    EXPECT_EQ(table.GetBasketElementScale(ids, scales, 3, bridge.fem), 1);
    EXPECT_EQ(ids["T1"], (std::vector<unsigned>{107, 108, 109}));
    EXPECT_EQ(scales["T1"], (std::vector<double>{0.4, 0.6}));
    std::map<CString, CDblPoint3> points;
    EXPECT_EQ(table.GetBasketForwardPoint(points, 3), 1);
    ASSERT_EQ(points.count("T1"), 1u);
    EXPECT_NEAR(points["T1"].x, 6000, 1e-9);
    EXPECT_EQ(table.GetBasketInsPoint(points, 1), 1);
    EXPECT_NEAR(points["T1"].x, 0, 1e-9);

    BasketOperInfo info;
    double distance = 0;
    CDblPoint3 point;
    EXPECT_EQ(table.GetBasketInfo2(info, "T1", distance, point, 3), 3) << "the pour list comes first";
    EXPECT_NEAR(distance, 6000, 1e-9);
    EXPECT_EQ(info.m_nRestForward, 1);
    EXPECT_EQ(info.m_nRestPour, 1);
    EXPECT_DOUBLE_EQ(info.m_dPourScale, 0.4);
    EXPECT_EQ(info.m_nLastOper, 5);
    EXPECT_EQ(info.m_bInstalledBefore, 1);
    struct Row {
        int stage;
        int code;
    };
    for (const Row& row : {Row{1, 1}, Row{2, 5}, Row{4, 2}, Row{5, 6}, Row{6, 7}})
        EXPECT_EQ(table.GetBasketInfo("T1", point, row.stage), row.code) << row.stage;
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(StageBaskets, ATravellerRemovedBeforeItMovesStaysRemoved) {
    CapturingSink sink;
    StageBasketsBridge bridge;
    bridge.Oper(1).m_vecInstall = {"T1"};
    bridge.Oper(2).m_vecRemove = {"T1"};
    bridge.Oper(4).m_vecForward = {"T1"};
    const CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;
    CDblPoint3 point;
    EXPECT_EQ(table.GetBasketInfo("T1", point, 3), 7);
    EXPECT_EQ(table.GetBasketInfo("T1", point, 4), 5) << "named in the forward list";
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S4\"前移的挂蓝\"T1\"已被拆除。"));
    // Installed again, it starts from position 0.
    bridge.Oper(5).m_vecInstall = {"T1"};
    BasketOperInfo info;
    double distance = -1;
    EXPECT_EQ(table.GetBasketInfo2(info, "T1", distance, point, 6), 2);
    EXPECT_NEAR(distance, 0, 1e-9);
    EXPECT_EQ(info.m_nRestForward, 3);
}

TEST(StageBaskets, MissingTravellersAreReportedAndAnUnnamedOneStandsAtItsStart) {
    CapturingSink sink;
    StageBasketsBridge bridge;
    bridge.Oper(1).m_vecPour = {"T9"};
    bridge.Oper(2).m_vecForward = {"T1"};
    const CVNM_ConstructStageTable& table = bridge.model.m_ConsStageTable;
    CDblPoint3 point(1, 1, 1);
    EXPECT_EQ(table.GetBasketInfo("T9", point, 1), 0);
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S1\"挂蓝\"T9\"不存在。"));
    EXPECT_NEAR(point.x, 1, 1e-9) << "the point is not set";
    EXPECT_EQ(table.GetBasketInfo("T1", point, 2), 0);
    EXPECT_NEAR(point.x, 0, 1e-9) << "position 0";
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S2\"前移的挂蓝\"T1\"还未安装过。"));
    EXPECT_TRUE(sink.Contains(0, "施工分析\"S1\"浇注的挂蓝\"T9\"还未安装过。"));
}

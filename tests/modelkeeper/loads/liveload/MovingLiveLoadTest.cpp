// The operation stage's general settings with their position-value texts,
// the concurrent-reaction groups, and the transverse and longitudinal
// moving live loads: stored forms, lanes, deck points and distribution
// factors on a small cross beam.
#include <map>
#include <memory>

#include <gtest/gtest.h>
#include <json/value.h>

#include "curveworks/curves/CVND_KeyPoint.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/loads/operation/CVND_ConcurrentReaction.h"
#include "modelkeeper/loads/liveload/CVND_HXMovingLoad.h"
#include "modelkeeper/loads/operation/CVND_OperStageGeneral.h"
#include "modelkeeper/loads/liveload/CVND_ZXMovingLoad.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"
#include "support/CapturingSink.h"
#include "support/models/GirderModel.h"

namespace {

CVND_Position MovingLoadPosition(const char* component, const char* node, const char* x = "0") {
    CVND_Position position;
    position.SetExpression(component, "", node, 0, x, "0", "0");
    return position;
}

CVND_HXfbFactor MovingLoadFactor(const char* node, double factor, const char* x = "0") {
    CVND_HXfbFactor entry;
    entry.m_Pos = MovingLoadPosition("横梁", node, x);
    entry.m_dFactor = factor;
    return entry;
}

// A cross beam "横梁" along x with nodes at 0, 4000 and 10000 mm (ids 1 to
// 3) and elements 1 (nodes 1-2) and 2 (nodes 2-3), on a straight control
// line through the nodes.
class CrossBeamModel : public ::testing::Test {
protected:
    CrossBeamModel() {
        auto* entry = new CVNM_Component;
        entry->SetName("横梁");
        auto design = std::make_unique<Girder>();
        design->SetName("横梁");
        design->SetModel(&m_model);
        m_pBeam = design.get();
        const double xs[] = {0, 4000, 10000};
        for (unsigned id = 1; id <= 3; ++id) {
            CVND_CompNode& node = *design->AddCompNode(std::make_unique<CVND_CompNode>());
            node.m_nID = id;
            node.m_x = node.m_xStart = node.m_data.m_dPos = xs[id - 1];
        }
        for (unsigned id = 1; id <= 2; ++id)
            design->AddCompElement(std::make_unique<CVND_CompElement>(id, id, id + 1));
        design->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(10000, 0, 0)});
        entry->SetComponent(std::move(design));
        m_model.m_ComponentTable.push_back(entry);
    }

    CVND_ConstructSet Set(const char* elements) const {
        CVND_ConstructSet set;
        set.SetExpression("横梁", "", elements, 0);
        return set;
    }

    CVNM_SynModel m_model;
    Girder* m_pBeam = nullptr;
    CapturingSink m_sink;
};

TEST(OperStageGeneral, PositionValueTextsParseTheirEntriesAndSkipMalformedOnes) {
    std::vector<std::pair<CVND_Position, double>> entries;
    CVND_OperStageGeneral::SpliteInflexbilibyPos("0|主梁|3|0|0|0~1.5`1|主梁|P1|0|0|0~2", entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first.component_name(), "主梁");
    EXPECT_EQ(entries[0].first.node_list(), "3");
    EXPECT_EQ(entries[0].first.select_type(), 0);
    EXPECT_DOUBLE_EQ(entries[0].second, 1.5);
    EXPECT_EQ(entries[1].first.node_list(), "P1");
    EXPECT_EQ(entries[1].first.select_type(), 1);
    EXPECT_DOUBLE_EQ(entries[1].second, 2.0);

    // Only "1" selects by feature name; missing parts are empty. The output
    // is appended to, and entries of three parts or of one are skipped.
    CVND_OperStageGeneral::SpliteInflexbilibyPos("a~b~c`2|主梁|3~4`abc`0|桥墩|1|0.5|0|0~x", entries);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[2].first.select_type(), 0);
    EXPECT_EQ(entries[2].first.node_list(), "3");
    EXPECT_TRUE(entries[2].first.xdir_distance().IsEmpty());
    EXPECT_TRUE(entries[2].first.zdir_distance().IsEmpty());
    EXPECT_DOUBLE_EQ(entries[2].second, 4.0);
    EXPECT_EQ(entries[3].first.component_name(), "桥墩");
    EXPECT_EQ(entries[3].first.xdir_distance(), "0.5");
    EXPECT_DOUBLE_EQ(entries[3].second, 0.0) << "a value that is no number reads as 0";
}

TEST(OperStageGeneral, OlderArchivesKeepTheTextsAndEveryMemberCounts) {
    CVND_OperStageGeneral general;
    general.m_strFlexibilityPos = "旧柔度";
    general.m_strEnumStrengthPos = "旧枚举";
    // Version 1: the seven values, no texts.
    const Bytes version1 =
        ByteBuilder().Int32(1).Int32(7).Double(20).Double(-15).Double(30).Int32(1).Double(0).Double(0).bytes();
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { general.Serialize(ar); }), 0u);
    EXPECT_EQ(general.m_nCSDuration, 7);
    EXPECT_DOUBLE_EQ(general.m_dDecreTemp, -15);
    EXPECT_EQ(general.m_strFlexibilityPos, "旧柔度");
    EXPECT_EQ(general.m_strEnumStrengthPos, "旧枚举");

    const CVND_OperStageGeneral back = ArchiveRoundTrip<CVND_OperStageGeneral>(
        general, [](CVND_OperStageGeneral& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(general);

    const struct {
        const char* what;
        void (*change)(CVND_OperStageGeneral&);
    } rows[] = {
        {"enumeration text", [](CVND_OperStageGeneral& g) { g.m_strEnumStrengthPos = "新"; }},
        {"flexibility text", [](CVND_OperStageGeneral& g) { g.m_strFlexibilityPos = "新"; }},
        {"second spare value", [](CVND_OperStageGeneral& g) { g.m_dSpare2 = 1e-5; }},
        {"creep switch", [](CVND_OperStageGeneral& g) { g.m_bLoadCreep = 0; }},
    };
    for (const auto& row : rows) {
        CVND_OperStageGeneral other = general;
        row.change(other);
        EXPECT_FALSE(other.IsDataSame(general)) << row.what;
    }

    // The JSON form has the five values and the two texts; a missing value
    // reads as 0.
    Json::Value value;
    general.ToJsonValue(value);
    EXPECT_EQ(value.size(), 7u);
    value.removeMember("m_fSpan");
    CVND_OperStageGeneral read;
    read.m_fSpan = 99;
    read.FromJsonValue(value);
    EXPECT_EQ(read.m_nCSDuration, 7);
    EXPECT_DOUBLE_EQ(read.m_fSpan, 0.0);
}

TEST(ConcurrentReaction, AVersionOneGroupReadsItsNameAndSupportsOnly) {
    CVND_ConcurrentReaction group;
    group.m_vecElasticLinkName = {"弹性连接"};
    const Bytes version1 = ByteBuilder().Int32(1).Text("组1").Int32(2).Text("支座A").Text("支座B").bytes();
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { group.Serialize(ar); }), 0u);
    EXPECT_EQ(group.m_strName, "组1");
    EXPECT_EQ(group.m_vecSupportName, (std::vector<CString>{"支座A", "支座B"}));
    EXPECT_EQ(group.m_vecElasticLinkName, std::vector<CString>{"弹性连接"});
    CVND_ConcurrentReaction other = group;
    other.m_vecSupportID = {3};
    EXPECT_FALSE(other.IsDataSame(group));
}

TEST(ZXMovingLoad, LaneTextsSetLanesOrTheSingleLaneValue) {
    const struct {
        const char* text;
        size_t lanes;
        double lower, upper, single;
    } rows[] = {
        {"0,3.75;3.75,7.5", 2, 0, 7500, 0},
        {"3.5", 0, 0, 0, 3500},
        {"2,2;1,4,3", 2, 1000, 4000, 0},  // a lane of no width counts for no edge
        {"2,2", 1, 0, 0, 0},
    };
    for (const auto& row : rows) {
        CVND_ZXMovingLoad load;
        load.SetTransLanes(row.text);
        EXPECT_EQ(load.m_vecTransLane.size(), row.lanes) << row.text;
        EXPECT_EQ(load.IsMultilane(), row.lanes > 0) << row.text;
        double lower = -1, upper = -1;
        load.GetLaneOutside(lower, upper);
        EXPECT_DOUBLE_EQ(lower, row.lower) << row.text;
        EXPECT_DOUBLE_EQ(upper, row.upper) << row.text;
        EXPECT_DOUBLE_EQ(load.m_dSingleLane, row.single) << row.text;
    }
    CVND_ZXMovingLoad load;
    load.SetTransLanes("0,3.75;3.75,7.5,2");
    EXPECT_DOUBLE_EQ(load.m_vecTransLane[1].m_dStart, 3750);
    EXPECT_DOUBLE_EQ(load.m_vecTransLane[1].m_dEnd, 7500);
    EXPECT_EQ(load.m_vecTransLane[1].m_nValue, 2);
    load.SetTransLanes("");
    EXPECT_EQ(load.m_vecTransLane.size(), 2u) << "an empty text changes nothing";
}

TEST(ZXMovingLoad, StoredFormsKeepEveryMemberAndOlderVersionsKeepTheirDefaults) {
    CVND_ZXMovingLoad load;
    load.m_strName = "汽车";
    load.m_dImpactFactor = 0.2;  // μ, as the JSON reading takes it
    load.m_strRefLine = "道路中线";
    load.m_nRefLineID = 4;
    load.SetTransLanes("0,3.75;3.75,7.5");
    load.m_dFactor2 = 0.8;
    load.m_vecHxfbLive.emplace_back();
    load.m_vecHxfbLive[0].m_strLiveGuiFan = "公路-I级";
    load.m_vecHxfbLive[0].m_FactorList = {MovingLoadFactor("1", 0.5)};
    const CVND_ZXMovingLoad back =
        ArchiveRoundTrip<CVND_ZXMovingLoad>(load, [](CVND_ZXMovingLoad& l, CArchive& ar) { l.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(load);
    EXPECT_EQ(back.m_vecTransLane.size(), 2u);

    // The JSON form carries the lanes, the reference line and the factors.
    Json::Value value;
    load.ToJsonValue(value);
    EXPECT_TRUE(value["m_DeckElement"].isNull());
    CVND_ZXMovingLoad read;
    read.FromJsonValue(value);
    EXPECT_EQ(read.m_strRefLine, "道路中线");
    EXPECT_EQ(read.m_nRefLineID, 4u);
    EXPECT_EQ(read.m_vecTransLane.size(), 2u);
    EXPECT_DOUBLE_EQ(read.m_dFactor2, 0.8);
    ASSERT_EQ(read.m_vecHxfbLive.size(), 1u);
    EXPECT_EQ(read.m_vecHxfbLive[0].m_FactorList[0].m_Pos.m_strExpression, load.m_vecHxfbLive[0].m_FactorList[0].m_Pos.m_strExpression);

    // Version 2 lacks the lanes and both factors.
    const Bytes version2 = ByteBuilder()
                               .Int32(2).Text("旧").Int32(0).Double(1).Int32(0).Double(1.1).Double(0.9).Double(30)
                               .Text("线").Double(0).Double(0).Int32(7).Int32(3)
                               .bytes();
    CVND_ZXMovingLoad old;
    EXPECT_EQ(LoadBytes(version2, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_strRefLine, "线");
    EXPECT_EQ(old.m_nRefLineID, 3u);
    EXPECT_EQ(old.id(), 7u);
    EXPECT_TRUE(old.m_vecTransLane.empty());
    EXPECT_DOUBLE_EQ(old.m_dFactor1, 1.0);
    EXPECT_DOUBLE_EQ(old.m_dFactor2, 1.0);
}

TEST(HXMovingLoad, StoredFormsKeepTheImpactFactorsAndVersionOneTheFactorDefaults) {
    CVND_HXMovingLoad load;
    load.m_strName = "横向";
    load.m_dImpactFactor = 0.25;  // μ, as the JSON reading takes it
    load.m_dImpactFactor_Ne = 0.1;
    load.m_dFactor2 = 0.7;
    load.m_vecHxfbLive.emplace_back();
    load.m_vecHxfbLive[0].m_FactorList = {MovingLoadFactor("2", 0.4)};
    const CVND_HXMovingLoad back =
        ArchiveRoundTrip<CVND_HXMovingLoad>(load, [](CVND_HXMovingLoad& l, CArchive& ar) { l.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(load);
    Json::Value value;
    load.ToJsonValue(value);
    EXPECT_TRUE(value["m_vecTransInfo"].isNull());
    CVND_HXMovingLoad read;
    read.FromJsonValue(value);
    EXPECT_DOUBLE_EQ(read.m_dImpactFactor, 0.25);
    EXPECT_DOUBLE_EQ(read.m_dImpactFactor_Ne, 0.1);
    EXPECT_DOUBLE_EQ(read.m_dFactor2, 0.7);
    CVND_HXMovingLoad other = load;
    other.m_vecHxfbLive[0].m_FactorList[0].m_dFactor = 0.41;
    EXPECT_FALSE(other.IsDataSame(load));

    const Bytes version1 =
        ByteBuilder().Int32(1).Text("旧").Int32(0).Double(2).Int32(0).Int32(0).Double(1.3).Double(0).Int32(5).bytes();
    CVND_HXMovingLoad old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_DOUBLE_EQ(old.m_dImpactFactor, 1.3);
    EXPECT_DOUBLE_EQ(old.m_dFactor1, 1.0);
    EXPECT_DOUBLE_EQ(old.m_dFactor2, 1.0);
}

TEST_F(CrossBeamModel, TransverseDeckPointsFollowTheElementIdsAndTheLowestZ) {
    CVND_HXMovingLoad load;
    load.m_DeckElement = {Set("2"), Set("1")};
    m_pBeam->m_vecCompNode[1]->m_z = -300;
    std::vector<CDblPoint3> points;
    load.GetDeckTransversePoints(&m_model, points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0].x, 0);
    EXPECT_DOUBLE_EQ(points[1].x, 4000);
    EXPECT_DOUBLE_EQ(points[2].x, 10000);
    EXPECT_DOUBLE_EQ(load.GetDeckTransversePointsZ(&m_model), -300);

    CVND_HXMovingLoad empty;
    std::vector<CDblPoint> plan{CDblPoint(1, 1)};
    empty.GetDeckTransversePoints(&m_model, plan);
    EXPECT_TRUE(plan.empty());
    EXPECT_DOUBLE_EQ(empty.GetDeckTransversePointsZ(&m_model), 0.0);
}

TEST_F(CrossBeamModel, LongitudinalDeckPointsKeepTheSetOrderAndThinThePlanPoints) {
    CVND_ZXMovingLoad load;
    load.m_DeckElement = {Set("2"), Set("1")};
    std::vector<CDblPoint3> points;
    load.GetDeckLongitudePoints(&m_model, points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0].x, 4000) << "set order, not element order";
    EXPECT_DOUBLE_EQ(points[1].x, 10000);
    EXPECT_DOUBLE_EQ(points[2].x, 4000);
    EXPECT_DOUBLE_EQ(load.GEtDeckLongitudePointsZ(&m_model), 0);
}

TEST_F(CrossBeamModel, DistributionFactorsAreKeyedByTheirDistanceAlongTheDeck) {
    CVND_HXMovingLoad load;
    load.m_DeckElement = {Set("1-2")};
    std::vector<CDblPoint3> points;
    load.GetDeckTransversePoints(&m_model, points);
    CVND_HXfbLive live;
    live.m_FactorList = {MovingLoadFactor("1", 0.2), MovingLoadFactor("2", 0.6), MovingLoadFactor("2", 0.7),
                         MovingLoadFactor("3", 0.4)};
    std::map<double, double> coefs;
    live.GetDistributionCoefs(&m_model, points, "横线", coefs);
    EXPECT_EQ(coefs, (std::map<double, double>{{0, 0.2}, {4000, 0.7}, {10000, 0.4}}));
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"横向影响线[横线]横向分布系数的位置存在重复。"});

    // A factor before the start of the deck cannot be placed on it.
    m_sink.Clear();
    live.m_FactorList = {MovingLoadFactor("1", 0.3, "-2"), MovingLoadFactor("3", 0.4)};
    live.GetDistributionCoefs(&m_model, points, "横线", coefs);
    EXPECT_EQ(coefs, (std::map<double, double>{{10000, 0.4}}));
    const std::vector<CString> errors = m_sink.Texts(hostlink::kMessageError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "横向影响线\"横线\"横向分布系数0.300000对应的位置\"" +
                             live.m_FactorList[0].m_Pos.m_strExpression + "\"求不到。");
}

TEST_F(CrossBeamModel, LongitudinalFactorsTakeThePlanLengthWhereTheChainClimbs) {
    // A chain that climbs 8000 over its first 6000 in plan: the middle node
    // (4000, 0, 0) lies 3200 off it in 3-D, but 4000 along it in plan, and
    // the plan length places it.
    const std::vector<CDblPoint3> chain{{0, 0, 0}, {6000, 0, 8000}, {10000, 0, 0}};
    CVND_ZXfbLive live;
    live.m_FactorList = {MovingLoadFactor("2", 0.5)};
    std::map<double, double> coefs;
    live.GetTransverseDistributionCoefs(&m_model, chain, "纵线", coefs);
    EXPECT_EQ(coefs, (std::map<double, double>{{4000, 0.5}}));
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());
}

}  // namespace

// The reference and feature lines of a curve component: the outline in
// elevation and plan from the nodes' section rectangles, the named lines
// for reinforcement and tendons, the lines in one section's plane, the
// bottom edge's angle and the vertical lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "curveworks/curves/CVND_3DPoint.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"
#include "support/models/TrussModel.h"

namespace {

using Lines = std::map<CString, ReferVecPoint>;
using Points = std::vector<CDblPoint>;
using section_inst_fixture::LoopsPart;

// A girder laid out by hand: its stations are real distances, its axis
// runs along x at the height 500, and its nodes carry the instances given.
class HandGirder : public CVND_CurveComponent {
public:
    HandGirder() { SetName("主梁"); }
    double GetRealPos(double distance, const CDblPoint3&) const override { return distance; }
    void GetPoint(CVND_3DPoint& point, double distance) const override { point = CVND_3DPoint(distance, 0, 500); }

    unsigned AddSection(std::unique_ptr<CVND_SectionInst> instance) {
        const auto id = static_cast<unsigned>(m_mapCompSection.size() + 1);
        m_mapCompSection[id] = std::move(instance);
        return id;
    }
    CVND_CompNode& AddNode(double station, std::vector<unsigned> sections) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = static_cast<unsigned>(m_vecCompNode.size() + 1);
        node->m_xStart = station;
        node->m_vecCompSection = std::move(sections);
        return *AddCompNode(std::move(node));
    }
};

// A section named as given: one rectangle w wide and h high centred at
// (0, y).
std::unique_ptr<CVND_SectionInst> Box(const char* name, double w, double h, double y = 0) {
    auto instance = std::make_unique<CVND_SectionInst>();
    instance->m_Basic.SetName(name);
    instance->AddSubSection(section_inst_fixture::RectPart("", 0, y, w, h, 1));
    return instance;
}

CVND_SectionSteelReferPoint ReferPoint(const char* name, int type, double x, double y, const char* text = "") {
    CVND_SectionSteelReferPoint point;
    point.m_Name = name;
    point.m_Type = type;
    point.m_X.SetValue(x);
    point.m_Y.SetValue(y);
    point.m_strAngle = text;
    return point;
}

void ExpectPoints(const Points& actual, const Points& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(actual[k].x, expected[k].x, 1e-9) << what << " point " << k;
        EXPECT_NEAR(actual[k].y, expected[k].y, 1e-9) << what << " point " << k;
    }
}

// Installed along a straight line 20 m long: node 1 of section "A" (1000 x
// 2000 about the origin), node 2 where "A" ends and the right section
// begins, node 3 of the right section.
struct SteppedGirder {
    explicit SteppedGirder(double rightHeight) {
        truss_model::AddRectSection(model, "A", 1000, 2000);
        truss_model::AddRectSection(model, "B", 1000, rightHeight);
        girder = truss_model::AddComponent<CVND_CurveComponent>(model, "主梁");
        girder->m_strName = "主梁";
        girder->m_CtrlLine.m_Curve.m_strCurveType = "points";
        girder->m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(20000, 0, 0)});
        girder->m_vecCompNodeDataDefine = {truss_model::Row("0", "A", "A"), truss_model::Row("10000", "A", "B"),
                                           truss_model::Row("20000", "B", "B")};
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        girder->Install(options);
    }

    CapturingSink sink;
    CVNM_SynModel model;
    CVND_CurveComponent* girder = nullptr;
};

TEST(CurveComponentLines, TheBottomLineStepsWhereTheSectionChangesByMoreThanAThousandth) {
    struct Case {
        double rightHeight;
        std::size_t bottomPoints;
    };
    // Bottoms at -1000 and -h / 2: 500, 0.0011 and 0.0009 apart.
    for (const Case& row : {Case{3000, 4}, Case{2000.0022, 4}, Case{2000.0018, 3}}) {
        SteppedGirder stepped(row.rightHeight);
        const CVND_CurveComponent& girder = *stepped.girder;
        ASSERT_EQ(girder.m_vecCompNode.size(), 3u);
        const double middle = girder.m_vecCompNode[1]->GetRealXStart();
        Points bottom, top;
        girder.GetBotLine_LM(bottom);
        girder.GetTopLine_LM(top);
        ASSERT_EQ(bottom.size(), row.bottomPoints) << row.rightHeight;
        EXPECT_EQ(top.size(), 3u) << row.rightHeight;
        EXPECT_NEAR(bottom[1].x, middle, 1e-9);
        EXPECT_NEAR(bottom[1].y, -1000, 1e-9);
        EXPECT_NEAR(top[1].y, 1000, 1e-9) << "the top takes the section ending at the node";
        if (row.bottomPoints == 4) {
            EXPECT_NEAR(bottom[2].x, middle, 1e-9);
            EXPECT_NEAR(bottom[2].y, -row.rightHeight / 2, 1e-9);
        }
        EXPECT_EQ(girder.m_BotLineCache.m_vecPoints.size(), row.bottomPoints) << "cached at installation";
    }
}

// Nodes every 10 along a girder of one section 1000 wide and 2000 high:
// a named support, a plain node, a support without a name at the third
// place, mid-span, a named joint, a feature named "L" and a plain end.
class FeatureGirder : public ::testing::Test {
protected:
    FeatureGirder() {
        const unsigned box = m_girder.AddSection(Box("S", 1000, 2000));
        for (int k = 0; k <= 6; ++k) m_girder.AddNode(10.0 * k, {box});
        Node(1).m_bSpanLine = 1;
        Node(1).m_sFeatureName = "ZD0";
        Node(3).m_bSpanLine = 1;
        Node(4).m_sFeatureName = "跨中";
        Node(5).m_sFeatureName = "SG";
        Node(5).m_sConsStageName = "一期";
        Node(5).m_sConsStageName2 = "二期";
        Node(6).m_sFeatureName = "L";
    }
    VnCompNodeData& Node(int place) { return m_girder.m_vecCompNode[static_cast<std::size_t>(place - 1)]->m_data; }

    CapturingSink m_sink;
    HandGirder m_girder;
};

TEST_F(FeatureGirder, SupportsMidSpanJointsAndNamedNodesGiveTheirLines) {
    Lines lines;
    m_girder.GetFeatureLine_LM(lines, 0);
    struct Expected {
        const char* key;
        int kind;
        double x;
    };
    const Expected rows[] = {{"ZD0", 5, 0}, {"支座3", 5, 20}, {"跨中", 6, 30}, {"SG", 8, 40}, {"L", 10, 50}};
    ASSERT_EQ(lines.size(), std::size(rows));
    for (const Expected& row : rows) {
        ASSERT_EQ(lines.count(row.key), 1u) << row.key;
        EXPECT_EQ(lines[row.key].m_nType, row.kind) << row.key;
        ExpectPoints(lines[row.key].m_vecPoint, {{row.x, -1000}, {row.x, 1000}}, row.key);
    }
    EXPECT_EQ(lines["SG"].m_strStage1, "一期");
    EXPECT_EQ(lines["SG"].m_strStage2, "二期");
    EXPECT_EQ(lines["L"].m_strStage1, "");

    m_girder.GetFeatureLine_PM(lines, 1);
    ASSERT_EQ(lines.size(), 2u) << "mode 1 takes the supports only";
    ExpectPoints(lines["支座3"].m_vecPoint, {{20, -500}, {20, 500}}, "plan");
}

TEST_F(FeatureGirder, AFeatureNamedLDoesNotReplaceTheStartLine) {
    Lines lines;
    m_girder.GetTendonReferLine_LM(lines, 1);
    ASSERT_EQ(lines.count("L"), 1u);
    EXPECT_EQ(lines["L"].m_nType, 0);
    ExpectPoints(lines["L"].m_vecPoint, {{0, -1000}, {0, 1000}}, "L");
    EXPECT_EQ(lines["R"].m_nType, 1);
    ExpectPoints(lines["R"].m_vecPoint, {{60, -1000}, {60, 1000}}, "R");
    EXPECT_EQ(lines["支座3"].m_nType, 5);
    EXPECT_EQ(lines.size(), 6u);

    m_girder.GetTendonReferLine_PM(lines, 1);
    ExpectPoints(lines["L"].m_vecPoint, {{0, -500}, {0, 500}}, "plan L");
    ExpectPoints(lines["R"].m_vecPoint, {{60, -500}, {60, 500}}, "plan R");
}

TEST(CurveComponentLines, FiveBuiltInLinesOfTheFirstSectionLeaveTheSideLinesOut) {
    for (const bool builtin : {false, true}) {
        HandGirder girder;
        auto section = Box("S", 1000, 2000, 100);
        if (builtin) {
            for (const char* name : {"PHT", "PHB", "PCL", "LHT", "LHB"})
                section->m_vecSteelReferPoint.push_back(ReferPoint(name, 2, 40, 300));
        }
        const unsigned box = girder.AddSection(std::move(section));
        girder.AddNode(0, {box});
        girder.AddNode(10, {box});
        Lines elevation, plan, cross;
        girder.GetTendonReferLine_LM(elevation, 0);
        girder.GetTendonReferLine_PM(plan, 0);
        girder.GetTendonReferLine_DM(5, cross, 1, nullptr);
        if (builtin) {
            EXPECT_TRUE(elevation.empty());
            EXPECT_TRUE(plan.empty());
            EXPECT_EQ(cross.at("PHT").m_nType, 12) << "the section's own point gives the line";
            ExpectPoints(cross.at("PHT").m_vecPoint, {{-500, 300}, {500, 300}}, "own PHT");
            continue;
        }
        ASSERT_EQ(elevation.size(), 2u);
        EXPECT_EQ(elevation["LHT"].m_nType, 2);
        ExpectPoints(elevation["LHB"].m_vecPoint, {{0, -900}, {10, -900}}, "LHB");
        EXPECT_EQ(elevation["LHB"].m_nType, 3);
        ASSERT_EQ(plan.size(), 3u);
        ExpectPoints(plan["PHB"].m_vecPoint, {{0, 500}, {10, 500}}, "PHB at the right x");
        EXPECT_EQ(plan["PHB"].m_nType, 2);
        ExpectPoints(plan["PHT"].m_vecPoint, {{0, -500}, {10, -500}}, "PHT at the left x");
        EXPECT_EQ(plan["PCL"].m_nType, 6);
        ExpectPoints(cross["PHT"].m_vecPoint, {{-500, -900}, {-500, 1100}}, "rectangle PHT");
        EXPECT_EQ(cross["PHB"].m_nType, 1);
        EXPECT_EQ(cross["PCL"].m_nType, 6);
    }
}

TEST(CurveComponentLines, ReferencePointsGiveLinesAlongTheComponent) {
    CapturingSink sink;
    HandGirder girder;
    for (double height : {200.0, 260.0}) {
        auto section = Box("T", 1000, 2000);
        section->m_vecSteelReferPoint = {ReferPoint("N1", 0, 30, height, "2.5"), ReferPoint("N2", 1, -40, 0),
                                         ReferPoint("", 2, 0, 0)};
        girder.AddNode(height == 200 ? 0 : 10, {girder.AddSection(std::move(section))});
    }
    girder.m_vecCompNode[1]->m_data.m_nConsDirection = 1;
    Lines lines;
    girder.GetTendonReferLine(lines, 1);
    ASSERT_EQ(lines.size(), 1u) << "the horizontal-only point is not a vertical one";
    const ReferVecPoint& line = lines["N1"];
    ExpectPoints(line.m_vecPoint, {{0, 200}, {10, 260}}, "N1");
    EXPECT_EQ(line.m_nType, 12);
    EXPECT_DOUBLE_EQ(line.m_dValue, 2.5);
    EXPECT_EQ(line.m_ptRefer, CDblPoint(30, 260));
    EXPECT_EQ(line.m_nDirection, 0) << "from the last node's row";
    EXPECT_TRUE(sink.Contains(0, "构件\"主梁\"节点[2]截面\"T\"中定义的钢束参考点的名称不能为空。"));

    girder.GetTendonReferLine(lines, 0);
    ASSERT_EQ(lines.size(), 1u);
    ExpectPoints(lines["N2"].m_vecPoint, {{0, -40}, {10, -40}}, "N2");
    EXPECT_EQ(lines["N2"].m_nDirection, 0);
}

TEST(CurveComponentLines, OutlineLoopsOfTheNearestSectionAreNamedAndClosed) {
    HandGirder girder;
    auto section = std::make_unique<CVND_SectionInst>();
    section->m_Basic.SetName("S");
    section->AddSubSection(LoopsPart("", {{"", {{0, 0}, {100, 0}, {0, 80}}}, {"", {}}, {"肋", {{10, 10}, {10, 60}}}}));
    auto plate = LoopsPart("钢板", {{"", {{0, 90}, {100, 90}, {100, 100}, {0, 100}}}});
    plate->m_MatInfo.m_MatType = VND_MAT_STEEL;
    section->AddSubSection(std::move(plate));
    girder.AddNode(0, {girder.AddSection(Box("far", 10, 10))});
    girder.AddNode(100, {girder.AddSection(std::move(section))});

    Lines lines;
    std::map<CString, CString> aliases{{"stale", "stale"}};
    girder.GetTendonReferLine_DM(90, lines, 0, &aliases);
    ASSERT_EQ(lines.count("S_子截面_1_1"), 1u);
    ExpectPoints(lines["S_子截面_1_1"].m_vecPoint, {{0, 0}, {100, 0}, {0, 80}, {0, 0}}, "three points closed");
    EXPECT_EQ(lines["S_子截面_1_1"].m_nType, 4);
    EXPECT_FALSE(lines["S_子截面_1_1"].m_bSteel);
    ExpectPoints(lines.at("S_子截面_1_肋").m_vecPoint, {{10, 10}, {10, 60}}, "two points open");
    EXPECT_EQ(lines.count("S_子截面_1_2"), 0u) << "an empty loop gives no line";
    EXPECT_TRUE(lines.at("S_钢板_1").m_bSteel);
    EXPECT_EQ(lines.at("S_钢板_1").m_vecPoint.size(), 5u);
    EXPECT_EQ(aliases, (std::map<CString, CString>{{"S_子截面_1_3", "S_子截面_1_肋"}}));
    EXPECT_EQ(lines.at("LHT").m_nType, 2);
    ExpectPoints(lines["LHB"].m_vecPoint, {{0, 0}, {100, 0}}, "LHB");
}

TEST(CurveComponentLines, TheSectionFormWithoutASectionAtTheNearestNodeReports) {
    CapturingSink sink;
    HandGirder girder;
    girder.AddNode(0, {7});   // an id no instance has
    Lines lines{{"stale", ReferVecPoint()}};
    girder.GetTendonReferLine_DM(0, lines, 1, nullptr);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(sink.Contains(0, "找不到最近的节点"));
}

// A component whose layout gives no nodes, counting the layouts asked of it.
class UnlaidGirder : public CVND_CurveComponent {
public:
    void Install(const VnModelPreprocessingOptions& options) override {
        ++m_nInstalls;
        m_Options = options;
    }
    int m_nInstalls = 0;
    VnModelPreprocessingOptions m_Options;
};

TEST(CurveComponentLines, AComponentWithoutNodesIsLaidOutOnceAndThenReports) {
    CapturingSink sink;
    UnlaidGirder girder;
    Lines lines{{"stale", ReferVecPoint()}};
    girder.GetTendonReferLine_PM(lines, 1);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(girder.m_nInstalls, 1);
    EXPECT_TRUE(girder.m_Options.m_bReinstallAll);
    EXPECT_FALSE(girder.m_Options.m_bInstallSteel || girder.m_Options.m_bInstallTendon || girder.m_Options.m_bOption4 ||
                 girder.m_Options.m_bValidSection || girder.m_Options.m_bSectionMesh ||
                 girder.m_Options.m_bStirrupRegionMesh || girder.m_Options.m_bValidSectionProperty);
    EXPECT_TRUE(sink.Contains(0, "未对梁进行结构离散,无法求钢束参考线"));
}

TEST(CurveComponentLines, TheBottomAngleIsTheCachedSegmentsDirection) {
    HandGirder girder;
    girder.m_BotLineCache.m_vecPoints = {{0, 0}, {10, 10}, {20, 10}, {30, 0}};
    constexpr double pi = std::numbers::pi;
    const std::pair<double, double> rows[] = {{-1, 0}, {0, pi / 4}, {5, pi / 4}, {15, 0}, {25, 1.75 * pi}, {30, 1.75 * pi},
                                              {31, 0}};
    for (const auto& [position, angle] : rows) EXPECT_NEAR(girder.GetBotLinePosLineAngle(position), angle, 1e-12) << position;
    girder.m_BotLineCache.m_vecPoints.resize(1);
    EXPECT_EQ(girder.GetBotLinePosLineAngle(0), 0);
}

TEST(CurveComponentLines, VerticalLinesRunFromTheBottomToTheTopEdge) {
    HandGirder girder;
    const unsigned low = girder.AddSection(Box("S", 1000, 2000));
    const unsigned high = girder.AddSection(Box("S", 1000, 3000));
    girder.AddNode(0, {low});
    girder.AddNode(10, {high});
    std::vector<std::pair<CDblPoint3, CDblPoint3>> lines{{}};
    girder.GetVerLine({5, 20}, lines);
    ASSERT_EQ(lines.size(), 1u) << "a position off the edges gives none";
    EXPECT_NEAR(lines[0].first.x, 5, 1e-9);
    EXPECT_NEAR(lines[0].first.z, 500 - 1250, 1e-9);
    EXPECT_NEAR(lines[0].second.z, 500 + 1250, 1e-9);
    girder.GetVerLine({}, lines);
    EXPECT_TRUE(lines.empty());
}

TEST(CurveComponentLines, FeatureNamesComeFromTheComputedRowsInOrderOnce) {
    HandGirder girder;
    for (const char* name : {"ZD1", "跨中", "", "ZD1", "ZD0"}) {
        VnCompNodeData row;
        row.m_sFeatureName = name;
        girder.m_vecCompNodeData.push_back(row);
    }
    std::vector<CString> names{"stale"};
    girder.GetFeatureName(names);
    EXPECT_EQ(names, (std::vector<CString>{"ZD1", "跨中", "ZD0"}));
}

}  // namespace

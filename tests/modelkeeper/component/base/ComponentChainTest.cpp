#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_ComponentTable.h"
#include "modelkeeper/core/PlaneGeometryTools.h"
#include "support/models/TrussModel.h"

namespace {

using Lines = std::map<CString, ReferVecPoint>;

ReferVecPoint Line(std::vector<CDblPoint> points, int kind = 0) {
    ReferVecPoint line;
    line.m_vecPoint = std::move(points);
    line.m_nType = kind;
    return line;
}

// A component of a chain with the answers a test gives it: its length, its
// lines in plan by mode, its lines through the sections' reference points,
// its plate names; it remembers the station its cross-section was asked at.
class ChainPiece : public CVND_CurveComponent {
public:
    double GetLength(COMP_LENGTH_TYPE) const override { return m_dLength; }
    double GetRealLength() const override { return m_dLength; }
    void GetTendonReferLine_PM(Lines& lines, int mode) const override { lines = mode == 0 ? m_side : m_ends; }
    void GetTendonReferLine(Lines& lines, int) const override { lines = m_points; }
    void GetTendonReferLine_DM(double station, Lines& lines, int, std::map<CString, CString>*) const override {
        m_dAskedAt = station;
        lines = {{"DM", Line({{0, 0}, {100, 0}})}};
    }
    void GetSteelSectionPlateNames(std::map<CString, std::vector<CString>>& names) const override { names = m_plates; }

    void AddNode(double station, const char* feature) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = static_cast<unsigned>(m_vecCompNode.size() + 1);
        node->m_xStart = station;
        node->m_data.m_sFeatureName = feature;
        AddCompNode(std::move(node));
    }

    double m_dLength = 0.0;
    Lines m_ends;
    Lines m_side;
    Lines m_points;
    std::map<CString, std::vector<CString>> m_plates;
    mutable double m_dAskedAt = -1.0;
};

// Two pieces "第一" (30 long) and "第二" (40 long), in that order.
class ComponentChainTest : public ::testing::Test {
protected:
    ComponentChainTest() {
        m_first = truss_model::AddComponent<ChainPiece>(m_model, "第一");
        m_first->m_dLength = 30;
        m_second = truss_model::AddComponent<ChainPiece>(m_model, "第二");
        m_second->m_dLength = 40;
    }

    const CVNM_ComponentTable& Table() const { return m_model.m_ComponentTable; }

    static std::vector<CDblPoint> Points(const ReferLine& line) {
        std::vector<CDblPoint> points;
        GetCurveLinePoints(line, points);
        return points;
    }

    CVNM_SynModel m_model;
    ChainPiece* m_first = nullptr;
    ChainPiece* m_second = nullptr;
    const std::vector<CString> m_names{"第一", "第二"};
};

TEST_F(ComponentChainTest, MidspanStationsRunOnAlongTheChainOrFallToItsMiddle) {
    std::vector<double> stations;
    Table().GetKZPos(m_names, stations);
    EXPECT_EQ(stations, std::vector<double>{35});
    m_first->AddNode(0, "L");
    m_first->AddNode(15, "跨中");
    m_second->AddNode(20, "跨中");
    Table().GetKZPos(m_names, stations);
    EXPECT_EQ(stations, (std::vector<double>{15, 50}));
    Table().GetFeaturePos({}, stations);
    EXPECT_EQ(stations, (std::vector<double>{0, 15, 50})) << "no names: the whole table";
    Table().GetZZPos(m_names, stations);
    EXPECT_TRUE(stations.empty());
}

TEST_F(ComponentChainTest, PlanLinesTakeTheFirstStartTheLastEndAndPrefixLaterLines) {
    m_first->m_ends = {{"L", Line({{0, 1}, {30, 1}})}, {"R", Line({{0, 2}, {30, 2}}, 1)}, {"单点", Line({{5, 0}})}};
    m_second->m_ends = {{"L", Line({{0, 3}, {40, 3}})}, {"R", Line({{0, 4}, {40, 4}}, 1)}};
    std::map<CString, ReferLine> lines;
    Table().GetTendonReferLine_PW(m_names, lines, 1);
    ASSERT_EQ(lines.size(), 2u) << "a line of one point is left out";
    EXPECT_EQ(Points(lines.at("L")), (std::vector<CDblPoint>{{0, 1}, {30, 1}}));
    EXPECT_EQ(Points(lines.at("R")), (std::vector<CDblPoint>{{30, 4}, {70, 4}}));
    EXPECT_EQ(lines.at("R").m_nType, 1);

    m_first->m_side = {{"PHB", Line({{0, -5}, {30, -5}}, 2)}, {"PHT", Line({{0, 5}, {30, 5}}, 3)}};
    m_second->m_side = {{"PHB", Line({{0, -6}, {40, -6}}, 2)}};
    m_first->m_points = {{"PHT", Line({{0, 7}, {30, 7}}, 12)}};
    Table().GetTendonReferLine_PW(m_names, lines, 0);
    EXPECT_EQ(Points(lines.at("PHB")), (std::vector<CDblPoint>{{0, -5}, {30, -5}}));
    EXPECT_EQ(Points(lines.at("第二.PHB")), (std::vector<CDblPoint>{{30, -6}, {70, -6}}));
    EXPECT_EQ(lines.at("PHT").m_nType, 12) << "a chain line replaces the component line of its name";
    EXPECT_EQ(Points(lines.at("PHT")), (std::vector<CDblPoint>{{0, 7}, {30, 7}}));
}

TEST_F(ComponentChainTest, TheCrossSectionIsAskedAtTheComponentsOwnStation) {
    std::map<CString, ReferLine> lines;
    Table().GetTendonReferLine_DM(m_names, 45, lines, 0);
    EXPECT_DOUBLE_EQ(m_second->m_dAskedAt, 15);
    EXPECT_EQ(lines.count("DM"), 1u);
    Table().GetTendonReferLine_DM(m_names, 80, lines, 0);
    EXPECT_TRUE(lines.empty()) << "beyond the chain";
}

TEST_F(ComponentChainTest, PlateNamesComeOnceInTheOrderFirstMet) {
    m_first->m_plates = {{"钢箱", {"A", "B"}}};
    m_second->m_plates = {{"钢箱", {"B", "C"}}, {"其他", {"D"}}};
    EXPECT_EQ(Table().GetTemplateList(m_names, "钢箱"), (std::vector<CString>{"A", "B", "C"}));
    EXPECT_TRUE(Table().GetTemplateShapeList(m_names, "钢箱").empty()) << "no instance of that section";
}

TEST_F(ComponentChainTest, NodeLinesSpanTheSectionAtEveryNodeWithOne) {
    m_second->AddNode(0, "");
    m_second->AddNode(20, "");
    auto section = std::make_unique<CVND_SectionInst>();
    section->m_Basic.SetName("箱梁");
    section->AddSubSection(section_inst_fixture::RectPart("R", 0, 0, 200, 100, 1));
    m_second->SetSectionInst(1, std::move(section));
    m_second->m_vecCompNode[1]->m_vecCompSection = {1};
    std::vector<std::pair<ReferLine, CString>> lines;
    Table().GetTendonReferLine_Ele(m_names, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "箱梁");
    EXPECT_EQ(Points(lines[0].first), (std::vector<CDblPoint>{{20, -50}, {20, 50}})) << "the node's own station";
    std::map<CString, std::map<CString, ReferLine>> webs;
    Table().GetBllyBarReferLine_SW("第二", webs, 0);
    EXPECT_TRUE(webs.empty()) << "not a belly bar";
}

}  // namespace

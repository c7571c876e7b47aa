#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "modelkeeper/component/general/CVND_Block.h"
#include "modelkeeper/component/general/CVND_BlockInst.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/general/CVND_Segment.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/CVNM_Block.h"
#include "modelkeeper/core/CVNM_BlockTable.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/hostlink/HostLink.h"
#include "support/AppFolder.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"

namespace {

// A curve component of a given length that opens its protected node-layout
// operations to the tests.
class Line : public CVND_CurveComponent {
public:
    double GetLength(COMP_LENGTH_TYPE kind) const override {
        return m_dLength < 0 ? CVND_CurveComponent::GetLength(kind) : m_dLength;
    }
    using CVND_CurveComponent::CalcPositionExpressionValue;
    using CVND_CurveComponent::IsSectPosNode;
    using CVND_CurveComponent::UpdateCacheData;

    // Negative: the control line's own length.
    double m_dLength = -1;
};

VnCompNodeData Defined(const char* millimetres, const char* feature = "") {
    VnCompNodeData row;
    row.m_strPos = millimetres;
    row.m_sFeatureName = feature;
    return row;
}

std::vector<double> Positions(const std::vector<VnCompNodeData>& rows) {
    std::vector<double> positions;
    for (const VnCompNodeData& row : rows) positions.push_back(row.m_dPos);
    return positions;
}

TEST(CurveComponentNodeLayout, MeshRowsBecomeTheDefinitionAndKeepTheirPlaces) {
    Line line;
    line.m_dLength = 10000;
    line.m_MeshInfo.SetMeshNum(3);
    line.ReCalcCompNodeData();
    const std::vector<VnCompNodeData> first = line.m_vecCompNodeDataDefine;
    ASSERT_EQ(first.size(), 4u);
    const char* texts[] = {"0", "3333.33333333", "6666.66666667", "10000"};
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].m_strPos, texts[i]) << i;
        EXPECT_EQ(first[i].m_nRowNo, static_cast<int>(i) + 1) << i;
    }
    EXPECT_NEAR(first[1].m_dPos, 10000.0 / 3, 1e-5);
    EXPECT_EQ(first.front().m_sConsStageName, "L");
    EXPECT_EQ(first.back().m_sConsStageName2, "R");
    EXPECT_EQ(Positions(line.m_vecCompNodeData), Positions(first));

    // The next installation reads the rows' texts: every node stays put.
    line.m_MeshInfo.SetMeshNum(5);
    line.ReCalcCompNodeData();
    EXPECT_EQ(Positions(line.m_vecCompNodeDataDefine), Positions(first));
    EXPECT_EQ(Positions(line.m_vecCompNodeData), Positions(first));
}

TEST(CurveComponentNodeLayout, DefinitionRowsAreCleanedNumberedAndOrdered) {
    Line line;
    line.m_dLength = 30000;
    VnCompNodeData rightOnly = Defined("20000", "B");
    rightOnly.m_strRightSection = "R截面";
    rightOnly.m_strRightSectPos = "x";
    VnCompNodeData leftOnly = Defined("10000", "A");
    leftOnly.m_strLeftSection = "L截面";
    leftOnly.m_strLeftSectPos = "y";
    leftOnly.m_nRowNo = 7;
    line.m_vecCompNodeDataDefine = {Defined("30000abc"), rightOnly, leftOnly, Defined("墩顶"), Defined("0")};
    line.ReCalcCompNodeData();
    const std::vector<VnCompNodeData>& rows = line.m_vecCompNodeDataDefine;
    // A text that starts with no number is at 0; rows at one place keep
    // their order.
    EXPECT_EQ(Positions(rows), (std::vector<double>{0, 0, 10000, 20000, 30000}));
    EXPECT_EQ(rows[0].m_nRowNo, 4);
    EXPECT_EQ(rows[1].m_nRowNo, 5);
    EXPECT_EQ(rows[2].m_nRowNo, 7) << "a row's own number stays";
    EXPECT_EQ(rows[2].m_strRightSection, "L截面");
    EXPECT_EQ(rows[2].m_strRightSectPos, "y");
    EXPECT_EQ(rows[3].m_strLeftSection, "R截面");
    EXPECT_EQ(rows[3].m_strLeftSectPos, "x");
    // The end joints go to the rows at the ends of the line, however the
    // rows were given.
    EXPECT_EQ(rows[0].m_sConsStageName, "L");
    EXPECT_EQ(rows[0].m_sConsStageName2, "L");
    EXPECT_EQ(rows[4].m_sConsStageName, "R");
    EXPECT_EQ(rows[4].m_sConsStageName2, "R");
    EXPECT_EQ(rows[1].m_sConsStageName, "");
    // The node rows are the cleaned rows in the same order, joints and all.
    const std::vector<VnCompNodeData>& nodeRows = line.m_vecCompNodeData;
    ASSERT_EQ(Positions(nodeRows), Positions(rows));
    const int rowNumbers[] = {4, 5, 7, 2, 1};
    for (std::size_t k = 0; k < nodeRows.size(); ++k) EXPECT_EQ(nodeRows[k].m_nRowNo, rowNumbers[k]) << k;
    EXPECT_EQ(nodeRows[2].m_strRightSection, "L截面");
    EXPECT_EQ(nodeRows[3].m_strLeftSection, "R截面");
    EXPECT_EQ(nodeRows[0].m_sConsStageName2, "L");
    EXPECT_EQ(nodeRows[4].m_sConsStageName, "R");
    EXPECT_EQ(nodeRows[1].m_sConsStageName, "");
}

TEST(CurveComponentNodeLayout, EndJointsOnlyWhereBothTextsAreEmpty) {
    const struct {
        const char* what;
        std::vector<VnCompNodeData> rows;
        const char* first[2];
        const char* last[2];
    } cases[] = {
        {"two rows", {Defined("0"), Defined("10000")}, {"L", "L"}, {"R", "R"}},
        {"a single row gets neither", {Defined("0")}, {"", ""}, {"", ""}},
    };
    for (const auto& row : cases) {
        Line line;
        line.m_dLength = 10000;
        line.m_vecCompNodeDataDefine = row.rows;
        line.ReCalcCompNodeData();
        const VnCompNodeData& first = line.m_vecCompNodeDataDefine.front();
        const VnCompNodeData& last = line.m_vecCompNodeDataDefine.back();
        EXPECT_EQ(first.m_sConsStageName, row.first[0]) << row.what;
        EXPECT_EQ(first.m_sConsStageName2, row.first[1]) << row.what;
        EXPECT_EQ(last.m_sConsStageName, row.last[0]) << row.what;
        EXPECT_EQ(last.m_sConsStageName2, row.last[1]) << row.what;
    }
    Line line;
    line.m_dLength = 10000;
    VnCompNodeData joint = Defined("0");
    joint.m_sConsStageName2 = "J1";
    line.m_vecCompNodeDataDefine = {joint, Defined("10000")};
    line.ReCalcCompNodeData();
    EXPECT_EQ(line.m_vecCompNodeDataDefine[0].m_sConsStageName, "") << "one joint text keeps the row's own";
    EXPECT_EQ(line.m_vecCompNodeDataDefine[0].m_sConsStageName2, "J1");
}

// The source component "主梁" whose segment "S1" holds the rows A, B and C
// at 1000, 2000 and 3000; block "0#块" is that segment with reference 1000.
// The line "次梁" is 20 m long with rows at 0, 5 (H5), 10 (H10) and 20 m.
class BlockPlacement : public ::testing::Test {
protected:
    class Source : public CVND_Component {
    public:
        double GetLength(COMP_LENGTH_TYPE) const override { return 3000; }
        void GetNodeDataDefine(std::vector<VnCompNodeData>& rows) const override { rows = m_Rows; }
        std::vector<VnCompNodeData> m_Rows;
    };

    BlockPlacement() {
        auto source = std::make_unique<Source>();
        source->m_strName = "主梁";
        VnCompNodeData a = SourceRow(1000, "A", 1);
        a.m_strLeftSection = "SA";
        a.m_strRightSection = "SB";
        a.m_strLeftSectPos = "LP";
        a.m_strRightSectPos = "RP";
        a.m_dSuppordWidth = 1;
        a.m_dSuppordWidth2 = 2;
        a.m_sConsStageName = "J1";
        a.m_sConsStageName2 = "J2";
        a.m_strOutputFlag = "OUT";
        source->m_Rows = {a, SourceRow(2000, "B", 2), SourceRow(3000, "C", 3)};
        auto segment = std::make_unique<CVND_Segment>();
        segment->m_strName = "S1";
        segment->SetStartEndX(0, 3000);
        source->m_vecSegment.push_back(std::move(segment));
        source->SetComponentPointer();
        auto* entry = new CVNM_Component;
        entry->SetName("主梁");
        entry->SetComponent(std::move(source));
        m_model.m_ComponentTable.push_back(entry);

        auto* block = new CVNM_Block;
        block->SetName("0#块");
        block->m_Block.m_NodeSet.SetExpression("主梁", "", "", 0, 0);
        block->m_Block.m_SegmentList = {"S1"};
        block->m_Block.m_dRefPos = 1000;
        block->m_Block.SetModel(&m_model);
        block->m_Block.SetMBlock(block);
        m_model.m_BlockTable.push_back(block);

        m_line.m_strName = "次梁";
        m_line.m_dLength = 20000;
        m_line.SetModel(&m_model);
        VnCompNodeData h5 = Defined("5000", "H5");
        h5.m_strLeftSection = "HL";
        h5.m_strRightSection = "HR";
        h5.m_strLeftSectPos = "HLP";
        h5.m_dSuppordWidth = 7;
        h5.m_dSuppordWidth2 = 8;
        h5.m_sConsStageName = "HJ1";
        h5.m_sConsStageName2 = "HJ2";
        VnCompNodeData h10 = Defined("10000", "H10");
        h10.m_strRightSection = "H10R";
        m_line.m_vecCompNodeDataDefine = {Defined("0"), h5, h10, Defined("20000")};
    }

    static VnCompNodeData SourceRow(double position, const char* feature, int number) {
        VnCompNodeData row;
        row.m_dPos = position;
        row.m_sFeatureName = feature;
        row.m_nRowNo = number;
        return row;
    }

    CVND_BlockInst& Place(const char* origin, int mirror, const char* block = "0#块") {
        auto instance = std::make_unique<CVND_BlockInst>();
        instance->m_strName = "K1";
        instance->m_strOrigin = origin;
        instance->m_BlockName = block;
        instance->m_bMirror = mirror;
        instance->m_nExtraFlag = mirror;
        m_line.m_vecBlockInst.push_back(std::move(instance));
        return *m_line.m_vecBlockInst.back();
    }

    const VnCompNodeData& RowAt(double position) const {
        for (const VnCompNodeData& row : m_line.m_vecCompNodeData) {
            if (row.m_dPos == position) return row;
        }
        ADD_FAILURE() << "no row at " << position;
        static const VnCompNodeData none;
        return none;
    }

    CVNM_SynModel m_model;
    Line m_line;
};

struct ExpectedRow {
    double position;
    const char* feature;
    int inBlockL, inBlockR, rowNo;
};

TEST_F(BlockPlacement, BlockRowsAreCutIntoTheLine) {
    const struct {
        const char* what;
        const char* origin;
        int mirror;
        double start, end;
        std::vector<ExpectedRow> rows;
    } cases[] = {
        {"over a host row: it lends its left side, name and number",
         "5",
         0,
         5000,
         7000,
         {{0, "", 0, 0, 1},
          {5000, "H5", 0, 1, 2},
          {6000, "K1.B", 1, 1, 10002},
          {7000, "K1.C", 1, 0, 10003},
          {10000, "H10", 0, 0, 3},
          {20000, "", 0, 0, 4}}},
        {"covering a host row: it disappears",
         "4.5",
         0,
         4500,
         6500,
         {{0, "", 0, 0, 1},
          {4500, "K1.A", 0, 1, 10001},
          {5500, "K1.B", 1, 1, 10002},
          {6500, "K1.C", 1, 0, 10003},
          {10000, "H10", 0, 0, 3},
          {20000, "", 0, 0, 4}}},
        {"mirrored: the block's first row comes last",
         "12",
         1,
         10000,
         12000,
         {{0, "", 0, 0, 1},
          {5000, "H5", 0, 0, 2},
          {10000, "H10", 0, 1, 3},
          {11000, "K1.B", 1, 1, 10002},
          {12000, "K1.A", 1, 0, 10001},
          {20000, "", 0, 0, 4}}},
        {"cut at the start: the inner row keeps both sides",
         "-0.5",
         0,
         500,
         1500,
         {{0, "", 0, 0, 1},
          {500, "K1.B", 1, 1, 10002},
          {1500, "K1.C", 1, 0, 10003},
          {5000, "H5", 0, 0, 2},
          {10000, "H10", 0, 0, 3},
          {20000, "", 0, 0, 4}}},
        {"cut at the end: the first row keeps its flags",
         "19.5",
         0,
         19500,
         19500,
         {{0, "", 0, 0, 1},
          {5000, "H5", 0, 0, 2},
          {10000, "H10", 0, 0, 3},
          {19500, "K1.A", 0, 1, 10001},
          {20000, "", 0, 0, 4}}},
        {"wholly off the line: nothing, and an empty range",
         "30",
         0,
         0,
         -1,
         {{0, "", 0, 0, 1}, {5000, "H5", 0, 0, 2}, {10000, "H10", 0, 0, 3}, {20000, "", 0, 0, 4}}},
    };
    for (const auto& row : cases) {
        m_line.m_vecBlockInst.clear();
        CVND_BlockInst& instance = Place(row.origin, row.mirror);
        instance.m_dStartPos = 777;
        m_line.ReCalcCompNodeData();
        EXPECT_EQ(instance.GetComponent(), &m_line) << row.what;
        EXPECT_EQ(instance.m_dStartPos, row.start) << row.what;
        EXPECT_EQ(instance.m_dEndPos, row.end) << row.what;
        const std::vector<VnCompNodeData>& rows = m_line.m_vecCompNodeData;
        ASSERT_EQ(rows.size(), row.rows.size()) << row.what;
        for (size_t i = 0; i < rows.size(); ++i) {
            const ExpectedRow& expected = row.rows[i];
            EXPECT_EQ(rows[i].m_dPos, expected.position) << row.what << ", row " << i;
            EXPECT_EQ(rows[i].m_sFeatureName, expected.feature) << row.what << ", row " << i;
            EXPECT_EQ(rows[i].m_bInBlockL, expected.inBlockL) << row.what << ", row " << i;
            EXPECT_EQ(rows[i].m_bInBlockR, expected.inBlockR) << row.what << ", row " << i;
            EXPECT_EQ(rows[i].m_nRowNo, expected.rowNo) << row.what << ", row " << i;
        }
        EXPECT_EQ(m_line.m_vecCompNodeDataDefine.size(), 4u) << "the definition keeps no block row";
    }
}

TEST_F(BlockPlacement, PlacedRowsCarryTheirBlockAndTheHostRowsSides) {
    Place("5", 0);
    m_line.ReCalcCompNodeData();
    const VnCompNodeData& first = RowAt(5000);
    // The left side is the host row's, the right side the block's.
    EXPECT_EQ(first.m_strLeftSection, "HL");
    EXPECT_EQ(first.m_strLeftSectPos, "HLP");
    EXPECT_EQ(first.m_dSuppordWidth, 7);
    EXPECT_EQ(first.m_sConsStageName, "HJ1");
    EXPECT_EQ(first.m_strRightSection, "SB");
    EXPECT_EQ(first.m_strRightSectPos, "RP");
    EXPECT_EQ(first.m_dSuppordWidth2, 2);
    EXPECT_EQ(first.m_sConsStageName2, "K1.J2");
    EXPECT_EQ(first.m_strOutputFlag, "K1.OUT");
    EXPECT_EQ(first.m_dBlockPos, 1000);
    EXPECT_EQ(first.m_bBlockMirror, 0);
    EXPECT_EQ(first.m_strSectComponent, "主梁");

    m_line.m_vecBlockInst.clear();
    Place("8", 1);
    m_line.ReCalcCompNodeData();
    // Mirrored about 8 m: A at 8 m, C at 6 m; the host row at 10 m is not
    // reached.
    const VnCompNodeData& mirrored = RowAt(8000);
    EXPECT_EQ(mirrored.m_strLeftSection, "SB");
    EXPECT_EQ(mirrored.m_strRightSection, "SA");
    EXPECT_EQ(mirrored.m_strLeftSectPos, "LP") << "section position texts stay";
    EXPECT_EQ(mirrored.m_dSuppordWidth, 2);
    EXPECT_EQ(mirrored.m_dSuppordWidth2, 1);
    EXPECT_EQ(mirrored.m_sConsStageName, "K1.J2");
    EXPECT_EQ(mirrored.m_sConsStageName2, "K1.J1");
    EXPECT_EQ(mirrored.m_nConsDirection, 1);
    EXPECT_EQ(mirrored.m_bBlockMirror, 1);
    EXPECT_EQ(mirrored.m_nBlockMirrorX, 1);
    EXPECT_EQ(mirrored.m_dBlockPos, 1000);
    EXPECT_EQ(Positions(m_line.m_vecCompNodeData), (std::vector<double>{0, 5000, 6000, 7000, 8000, 10000, 20000}));

    // Ending on a host row, the last block row takes its right side.
    m_line.m_vecBlockInst.clear();
    Place("8", 0);
    m_line.ReCalcCompNodeData();
    const VnCompNodeData& last = RowAt(10000);
    EXPECT_EQ(last.m_sFeatureName, "H10");
    EXPECT_EQ(last.m_strRightSection, "H10R");
    EXPECT_EQ(last.m_strLeftSection, "") << "the left side stays the block's";
    EXPECT_EQ(last.m_nRowNo, 3);
    EXPECT_EQ(last.m_bInBlockL, 1);
    EXPECT_EQ(last.m_bInBlockR, 0);
}

TEST_F(BlockPlacement, RowNumbersCountEveryEntryOfTheList) {
    CapturingSink sink;
    Place("5", 0);
    m_line.m_vecBlockInst.push_back(nullptr);
    CVND_BlockInst& missing = Place("15", 0, "无此块");
    Place("12", 1);
    m_line.ReCalcCompNodeData();
    EXPECT_EQ(RowAt(6000).m_nRowNo, 10002);
    EXPECT_EQ(RowAt(7000).m_nRowNo, 10003);
    EXPECT_EQ(RowAt(11000).m_nRowNo, 40002);
    EXPECT_EQ(RowAt(12000).m_nRowNo, 40001);
    EXPECT_EQ(RowAt(10000).m_nRowNo, 3) << "the host row's number";
    EXPECT_EQ(missing.m_dStartPos, 0);
    EXPECT_EQ(missing.m_dEndPos, -1);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{"块\"无此块\"未定义。"});
}

TEST(CurveComponentNodeLayout, PositionExpressionsNameTheDefinitionRows) {
    Line line;
    VnCompNodeData zd1;
    zd1.m_sFeatureName = "ZD1";
    zd1.m_dPos = 25000;
    VnCompNodeData other;
    other.m_sFeatureName = "zd1";
    other.m_dPos = 5000;
    line.m_vecCompNodeDataDefine = {other, zd1};
    const struct {
        const char* expression;
        double metres;
    } rows[] = {{"ZD1+2.5", 27.5}, {"zd1 * 2", 10}, {"L1*2", 0}, {"1+2", 3}, {"12.5", 12.5}, {"", 0}};
    CapturingSink sink;
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(line.CalcPositionExpressionValue(row.expression), row.metres) << row.expression;
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(CurveComponentNodeLayout, SectionPositionNodes) {
    Line line;
    SectionRangeItem change;
    change.m_dStart = 1000;
    change.m_dEnd = 5000;
    change.m_strStartSection = "A";
    change.m_strEndSection = "B";
    SectionRangeItem inner = change;
    inner.m_dStart = 2000;
    inner.m_dEnd = 4000;
    inner.m_strEndSection = "A";
    SectionRangeItem same = inner;
    same.m_dStart = 6000;
    same.m_dEnd = 8000;
    line.m_vecSectionRange = {change, inner, same};
    VnCompNodeData named;
    named.m_strRightSection = "S";
    const struct {
        const char* what;
        VnCompNodeData row;
        double x;
        int result;
    } rows[] = {
        {"a row naming a section", named, 9999, 1},
        {"at a range's start", {}, 1000, 1},
        {"at a range's end, within the tolerance", {}, 5000.0000001, 1},
        {"inside a change of section, the first range holding it", {}, 3000, 0},
        {"inside a range of one section", {}, 7000, 1},
        {"in no range", {}, 9000, 0},
    };
    for (const auto& row : rows) EXPECT_EQ(line.IsSectPosNode(row.row, row.x), row.result) << row.what;
}

// A polyline control line through the key points with a node at each one's
// station and an element between each two, every element carrying a
// rectangle of the width at its start.
void BuildPolylineLine(Line& line, const std::vector<CDblPoint3>& points, double width) {
    std::vector<CVND_KeyPoint> keys;
    for (const CDblPoint3& point : points) keys.emplace_back(point.x, point.y, point.z);
    line.m_CtrlLine.m_Curve.m_strCurveType = "points";
    line.m_CtrlLine.m_Curve.SetPoint(keys);
    double station = 0;
    for (unsigned id = 1; id <= points.size(); ++id) {
        if (id > 1) station += CDblPoint(points[id - 1].x, points[id - 1].y).DistanceTo({points[id - 2].x, points[id - 2].y});
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_xStart = station;
        line.AddCompNode(std::move(node));
        if (id == points.size() || width <= 0) continue;
        auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
        element->m_LeftSection = id;
        line.AddCompElement(std::move(element));
        auto section = std::make_unique<CVND_SectionInst>();
        section->AddSubSection(section_inst_fixture::RectPart("主截面", 0, 0, width, 2000, 1));
        line.SetSectionInst(id, std::move(section));
    }
    line.SetComponentPointer();
}

// Turns the tangent switch on or off for the test's life.
class TangentSwitch {
public:
    explicit TangentSwitch(bool on) {
        m_folder.WriteConfig("VnResultHub.ini", on ? "[前处理]\n钢筋钢束控制线切向量=1\n" : "");
        CVNM_SynModel::ReadPreprocessingSwitches();
    }
    ~TangentSwitch() {
        m_folder.WriteConfig("VnResultHub.ini", "");
        CVNM_SynModel::ReadPreprocessingSwitches();
    }

private:
    AppFolder m_folder;
};

TEST(CurveComponentCaches, NoTangentCacheWithoutTheSwitchOrAPolyline) {
    const struct {
        const char* what;
        bool on;
        const char* kind;
        std::vector<CDblPoint3> points;
    } rows[] = {
        {"switch off", false, "points", {{0, 0, 0}, {10000, 0, 0}}},
        {"not a polyline", true, "2D", {{0, 0, 0}, {10000, 0, 0}}},
        {"a single key point", true, "points", {{0, 0, 0}}},
    };
    for (const auto& row : rows) {
        const TangentSwitch tangents(row.on);
        Line line;
        BuildPolylineLine(line, row.points, 1000);
        line.m_CtrlLine.m_Curve.m_strCurveType = row.kind;
        line.m_vecTangentCache.resize(3);
        EXPECT_EQ(line.CalcTangentCache(), 0) << row.what;
        EXPECT_TRUE(line.m_vecTangentCache.empty()) << row.what;
    }
}

TEST(CurveComponentCaches, TangentRecordsSmoothTheBendsWhereSectionsStand) {
    const TangentSwitch tangents(true);
    const double eighth = std::numbers::pi / 8;
    const double root = std::sqrt(0.5);
    struct Record {
        CDblPoint point;
        double offset;
    };
    // The bends turn by 45 degrees: the corner's arc has its centre on the
    // bisector, at the reach e from the corner and cos(22.5) e from both
    // lines.
    const double reach = 1000;
    const double radius = std::cos(eighth) * reach;
    // Stations run along the key points in space: the room to the first
    // key point is the chord rising by 1 mm.
    const double room = std::hypot(500.0, 1.0);
    const double tightReach = room / root;
    const double tightRadius = std::cos(eighth) * tightReach;
    const struct {
        const char* what;
        std::vector<CDblPoint3> points;
        double width;
        std::vector<Record> records;
    } rows[] = {
        {"straight on at 10 m, bent at 20 m",
         {{0, 0, 0}, {10000, 0, 1}, {20000, 0, 2}, {30000, 10000, 3}},
         1000,
         {{{0, -10000}, 0},
          {{10000, -10000}, 0},
          {{20000 - radius * std::tan(eighth), radius}, 1000 * root},
          {{30000, -10000}, 0}}},
        {"no section at the bend",
         {{0, 0, 0}, {10000, 0, 1}, {20000, 0, 2}, {30000, 10000, 3}},
         0,
         {{{0, -10000}, 0}, {{10000, -10000}, 0}, {{30000, -10000}, 0}, {{30000, -10000}, 0}}},
        {"a corner wider than the room to the neighbour",
         {{0, 0, 0}, {500, 0, 1}, {1000, 500, 2}},
         1000,
         {{{0, -500}, 0}, {{500 - tightRadius * std::tan(eighth), tightRadius}, room}, {{1000, -500}, 0}}},
    };
    // The records beside the key points are turned by -1.5707963, a little
    // short of a quarter turn: 3e-4 mm over 10 m.
    const double beside = 1e-3;
    for (const auto& row : rows) {
        Line line;
        BuildPolylineLine(line, row.points, row.width);
        line.UpdateCacheData();
        const std::vector<TangentCacheItem>& cache = line.m_vecTangentCache;
        ASSERT_EQ(cache.size(), row.records.size()) << row.what;
        for (size_t i = 0; i < cache.size(); ++i) {
            EXPECT_NEAR(cache[i].m_ptPoint.x, row.records[i].point.x, beside) << row.what << ", record " << i;
            EXPECT_NEAR(cache[i].m_ptPoint.y, row.records[i].point.y, beside) << row.what << ", record " << i;
            EXPECT_EQ(cache[i].m_ptPoint.z, row.points[i].z) << row.what << ", record " << i;
            EXPECT_NEAR(cache[i].m_dOffset, row.records[i].offset, 1e-9) << row.what << ", record " << i;
            EXPECT_EQ(cache[i].m_nKey, TangentCacheKey(row.points[i].x)) << row.what << ", record " << i;
        }
        // The reference lines are not built yet: their caches stay empty.
        EXPECT_TRUE(line.m_TopLineCache.m_vecPoints.empty()) << row.what;
        EXPECT_TRUE(line.m_BotLineCache.m_Curve.IsEmpty()) << row.what;
    }
}

}  // namespace

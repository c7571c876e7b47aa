// The piers and abutments: continuous units, the load points of one pier on
// the finite-element model, and the stored and XML forms of its records.
#include <gtest/gtest.h>

#include "modelkeeper/component/substructure/CVND_PierAbut.h"
#include "modelkeeper/fem/model/CVNF_Model.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/GoldenFiles.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/models/ComponentFrameFixture.h"
#include "support/models/ComponentInstance.h"
#include "support/bytes/XmlText.h"

namespace {

CVND_PierAbut WithKinds(std::vector<int> kinds) {
    CVND_PierAbut pierAbut;
    for (int kind : kinds) pierAbut.m_vecArrange.emplace_back().m_nKind = kind;
    return pierAbut;
}

// The first and the last arrangement end the bridge: their kinds never
// divide it, so (2, 0, 1) is one unit.
TEST(PierAbut, CountsUnitsAtTheInnerDividingPiers) {
    const std::pair<std::vector<int>, int> cases[] = {{{}, 1},        {{1}, 1},          {{1, 2}, 1},
                                                      {{0, 1, 0, 2, 0}, 3}, {{2, 0, 1}, 1}, {{0, 2, 0}, 2},
                                                      {{0, 3, 1, 1}, 2}};
    for (const auto& [kinds, units] : cases) EXPECT_EQ(WithKinds(kinds).GetLinkCount(), units);
}

CVND_Position At(const char* component, const char* nodes, int kind, const char* x = "") {
    CVND_Position position;
    position.SetExpression(component, "", nodes, kind, x, "", "");
    return position;
}

CVND_PierAbut_Arrange Arrangement() {
    CVND_PierAbut_Arrange arrange;
    arrange.m_dStation = 120.5;
    arrange.m_strName = "1#墩";
    arrange.m_nKind = 1;
    arrange.m_vecComponent = {"墩身", "承台"};
    arrange.m_vecPosition = {At("梁", "跨中", 1), At("梁", "1", 0, "0.5")};
    arrange.m_strFirstSupport = "GPZ";
    arrange.m_dFirstFriction = 0.05;
    arrange.m_strText = "备注";
    arrange.m_vecValue = {3, 4};
    return arrange;
}

TEST(PierAbut, ArrangementsRoundTripAndCompareEveryField) {
    CVND_PierAbut pierAbut;
    pierAbut.m_vecArrange = {Arrangement()};
    pierAbut.m_vecLoad = {CVND_PierAbut_Load("制动", "汽车荷载", 5)};
    const CVND_PierAbut back = ArchiveRoundTrip<CVND_PierAbut>(
        pierAbut, [](CVND_PierAbut& record, CArchive& ar) { record.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(pierAbut);
    EXPECT_EQ(back.m_vecLoad[0].m_nDirection, 5);

    const CVND_PierAbut_Arrange arrange = Arrangement();
    using Change = void (*)(CVND_PierAbut_Arrange&);
    const Change changes[] = {
        [](CVND_PierAbut_Arrange& a) { a.m_vecPosition[1] = At("梁", "2", 0, "0.5"); },
        [](CVND_PierAbut_Arrange& a) { a.m_vecValue.pop_back(); },
        [](CVND_PierAbut_Arrange& a) { a.m_strText = "另"; },
        [](CVND_PierAbut_Arrange& a) { a.m_vecComponent = {"承台", "墩身"}; },
        [](CVND_PierAbut_Arrange& a) { a.m_dFirstFriction += 2e-6; },
    };
    for (Change change : changes) {
        CVND_PierAbut_Arrange changed = arrange;
        change(changed);
        EXPECT_FALSE(changed.IsDataSame(arrange));
    }
    CVND_PierAbut_Arrange near = arrange;
    near.m_dStation += 0.5e-6;
    EXPECT_TRUE(near.IsDataSame(arrange));

    // The first version ends before the integer list, which keeps its values.
    const Bytes first = StoreBytes([&](CArchive& ar) {
        CVND_PierAbut_Arrange copy = arrange;
        copy.Serialize(ar);
    });
    Bytes older = first.substr(0, first.size() - 4 * 3);
    older.replace(0, 4, ByteBuilder().Int32(1).bytes());
    CVND_PierAbut_Arrange read;
    read.m_vecValue = {9};
    EXPECT_EQ(LoadBytes(older, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_vecValue, std::vector<unsigned>{9});
    EXPECT_EQ(read.m_vecPosition.size(), 2u);
    EXPECT_EQ(read.m_strText, CString("备注"));
}

TEST(PierAbut, WritesChoiceTextsAndLeavesOutEmptyLists) {
    CVND_PierAbut pierAbut;
    pierAbut.m_bShrinkFirst = 0;
    pierAbut.m_bMovableShare = 0;
    CVND_PierAbut_Support support;
    support.m_strName = "S";
    support.m_nKind = 3;
    pierAbut.m_vecSupport = {support};
    CVND_PierAbut_Arrange bare;
    bare.m_strName = "0#台";
    bare.m_nKind = 7;
    pierAbut.m_vecArrange = {bare, Arrangement()};
    pierAbut.m_vecLoad = {CVND_PierAbut_Load("风", "风荷载", 2), CVND_PierAbut_Load("x", "y", -1)};
    const std::string body = XmlBody([&](CXmlFileWriter& writer) { pierAbut.ExportXmlFile(&writer); });
    EXPECT_EQ(body.substr(0, body.find("<荷载2表>")),
              "<计算原则>\n</计算原则>\n"
              "<支座信息表>\n<支座信息 名称=\"S\" 支座类型=\"未知\" 水平刚度=\"0\"/>\n</支座信息表>\n"
              "<墩台布置表>\n"
              "<墩台布置 桩号=\"0\" 墩台名=\"0#台\" 类型=\"未知\" 第一排支座名=\"\" 第一排支座摩阻力=\"0\""
              " 第二排支座名=\"\" 第二排支座摩阻力=\"0\"/>\n"
              "<墩台布置 桩号=\"120.5\" 墩台名=\"1#墩\" 类型=\"分联墩\" 包含的构件=\"墩身;承台\" 第一排支座名=\"GPZ\""
              " 第一排支座摩阻力=\"0.05\" 作用位置=\"梁@@跨中|1@@@;梁@@1|0@0.5@@\" 第二排支座名=\"\""
              " 第二排支座摩阻力=\"0\"/>\n"
              "</墩台布置表>\n"
              "<荷载1表>\n<荷载1 荷载名称=\"风\" 荷载类型=\"风荷载\" 荷载方向=\"双向\"/>\n"
              "<荷载1 荷载名称=\"x\" 荷载类型=\"y\" 荷载方向=\"未知\"/>\n</荷载1表>\n");
    EXPECT_NE(body.find("</荷载2表>\n<温度 线膨胀系数=\"0\" 升温温差=\"0\" 降温温差=\"0\" 收缩徐变等效降温=\"0\"/>\n"),
              std::string::npos);
}

// A frame of three nodes 5 m apart under the component "梁", generated
// into nodes 11, 12, 13 and elements 21, 22.
struct FemFrame : ComponentModel {
    FemFrame() : ComponentModel("梁") {
        component_frame_fixture::FillFrame(*component);
        fem.SetModel(&model);
        for (unsigned id = 1; id <= 3; ++id) fem.AddCompNodeFemID(CVNF_Model::ComponentObjectKey("梁", id), 10 + id);
        for (unsigned id = 1; id <= 2; ++id) fem.AddCompElementFemID(CVNF_Model::ComponentObjectKey("梁", id), 20 + id);
    }
    CVNF_Model fem;
};

TEST(PierAbut, LoadPositionsBecomeNodeAndElementLoads) {
    FemFrame frame;
    CVND_PierAbut_Arrange arrange = Arrangement();
    std::vector<NodeEleLoad> loads(3);
    ASSERT_TRUE(arrange.GetLoadInfo(frame.fem, loads, "墩台"));
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_TRUE(loads[0].m_bNodeLoad);
    EXPECT_EQ(loads[0].m_nCompNodeID, 2u);
    EXPECT_EQ(loads[0].m_nFemNodeID, 12u);
    EXPECT_EQ(loads[0].m_nFemElementID, 21u);
    EXPECT_EQ(loads[0].m_dRelativePos, 0.0);
    EXPECT_EQ(loads[0].m_strComponentName, CString("梁"));
    EXPECT_FALSE(loads[1].m_bNodeLoad);
    EXPECT_EQ(loads[1].m_nCompNodeID, 0u);
    EXPECT_EQ(loads[1].m_nFemNodeID, 11u);
    EXPECT_EQ(loads[1].m_nFemElementID, 21u);
    EXPECT_DOUBLE_EQ(loads[1].m_dRelativePos, 0.1);
    EXPECT_EQ(loads[1].m_strComponentName, CString("梁"));

    // Beyond the last node no element holds the position: it is skipped.
    arrange.m_vecPosition = {At("梁", "3", 0, "1")};
    EXPECT_TRUE(arrange.GetLoadInfo(frame.fem, loads, "墩台"));
    EXPECT_TRUE(loads.empty());
    arrange.m_vecPosition.clear();
    loads.resize(1);
    EXPECT_TRUE(arrange.GetLoadInfo(frame.fem, loads, "墩台"));
    EXPECT_TRUE(loads.empty());
    CVNF_Model detached;
    EXPECT_FALSE(arrange.GetLoadInfo(detached, loads, "墩台"));
}

TEST(PierAbut, UnknownComponentIsReportedAndKeepsTheEarlierLoads) {
    FemFrame frame;
    CVND_PierAbut_Arrange arrange = Arrangement();
    arrange.m_vecPosition.push_back(At("柱", "A", 1));
    arrange.m_vecPosition.push_back(At("梁", "跨中", 1));
    CapturingSink sink;
    std::vector<NodeEleLoad> loads;
    EXPECT_FALSE(arrange.GetLoadInfo(frame.fem, loads, "墩台"));
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "墩台：集中荷载\"1#墩\"荷载位置\"柱@@A|1@@@\"输入错误"));
}

// ---- Golden files ------------------------------------------------------------
//
// The archive of the piers and abutments with every field of every record
// away from its default, and what the first arrangement layout reads,
// against the files written before the records' fields were tables.

CVND_PierAbut GoldenPierAbut() {
    CVND_PierAbut pierAbut;
    CVND_PierAbut_Support fixed;
    fixed.m_strName = "固定";
    fixed.m_nKind = 2;
    fixed.m_dHorizontalStiffness = 1.25e5;
    fixed.set_id(11);
    CVND_PierAbut_Support movable = fixed;
    movable.m_strName = "活动";
    movable.m_nKind = 1;
    movable.m_dHorizontalStiffness = 375.5;
    movable.set_id(12);
    pierAbut.m_vecSupport = {fixed, movable};
    CVND_PierAbut_Arrange arrange = Arrangement();
    arrange.m_strSecondSupport = "GJZ";
    arrange.m_dSecondFriction = 0.03;
    CVND_PierAbut_Arrange second = arrange;
    second.m_dStation = 150.25;
    second.m_strName = "2#墩";
    second.m_nKind = 2;
    pierAbut.m_vecArrange = {arrange, second};
    pierAbut.m_vecLoad = {CVND_PierAbut_Load("制动", "汽车荷载", 1), CVND_PierAbut_Load("风", "风荷载", 2)};
    CVND_PierAbut_SuperStructHorLoad horizontal;
    horizontal.m_nUnit = 3;
    for (int i = 0; i < 9; ++i) horizontal.m_dLoad[i] = 10.5 + i;
    pierAbut.m_vecHorLoad = {horizontal};
    pierAbut.m_Temperature.m_dLinearExpansion = 1.0e-5;
    pierAbut.m_Temperature.m_dIncreTempDiff = 20.5;
    pierAbut.m_Temperature.m_dDecreTempDiff = -25.5;
    pierAbut.m_Temperature.m_dShrinkCreepTemp = -15.25;
    pierAbut.m_bShrinkFirst = 0;
    pierAbut.m_bMovableShare = 2;
    return pierAbut;
}

TEST(PierAbutGolden, ArchiveAsWrittenBefore) {
    CVND_PierAbut pierAbut = GoldenPierAbut();
    golden_files::ExpectArchiveGolden("pierabut/pierabut.archive", pierAbut);
}

// An arrangement of the first layout (version word 1, no integer list):
// the file kept, and what reading it into an arrangement that holds an
// integer list of its own stores at today's version.
TEST(PierAbutGolden, FirstArrangementLayoutReadsAsBefore) {
    CVND_PierAbut_Arrange newest = GoldenPierAbut().m_vecArrange[1];
    Bytes older = StoreBytes([&](CArchive& ar) { newest.Serialize(ar); });
    // The list {3, 4}: its count and two entries, 4 bytes each.
    older.resize(older.size() - 3 * 4);
    older.replace(0, 4, ByteBuilder().Int32(1).bytes());
    golden_files::ExpectGoldenBytes("pierabut/arrange-v1.archive", older);
    const Bytes kept = golden_files::Writing() ? older : golden_files::Golden("pierabut/arrange-v1.archive");
    CVND_PierAbut_Arrange read;
    read.m_vecValue = {9, 8, 7};
    EXPECT_EQ(LoadBytes(kept, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    golden_files::ExpectGoldenBytes("pierabut/arrange-v1-read.archive",
                                    StoreBytes([&](CArchive& ar) { read.Serialize(ar); }));
}

}  // namespace

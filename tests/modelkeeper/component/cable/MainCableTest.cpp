#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/cable/CVND_MainCable.h"
#include "modelkeeper/component/cable/CableSegmentRequest.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

constexpr const char* kFailed = "主缆\"主缆\"单元[%u]的无应力索长计算失败。";

CString Failed(unsigned element) {
    CString text;
    text.Format(kFailed, element);
    return text;
}

// The host's stop flag is process-wide: each test leaves it off.
struct StopFlagOff {
    StopFlagOff() { vn_global_parameters::clear_stop_calculate(); }
    ~StopFlagOff() { vn_global_parameters::clear_stop_calculate(); }
};

// A cable of 10000 mm² of strand (E = 2.0e5 MPa, 78.5 kN/m³, so
// 8010.204 kg/m³) along a straight control line, meshed into equal parts.
class MainCableTest : public ::testing::Test {
protected:
    MainCableTest() {
        auto strand = std::make_unique<CVND_LanSuo>();
        strand->m_MatInfo = VND_MatInfo("钢绞线", VND_MAT_CABLE);
        strand->m_fE = 2.0e5;
        strand->m_fGama = 78.5;
        if (m_model.m_Material.AddMaterial(strand.get())) strand.release();
        m_cable = truss_model::AddComponent<CVND_MainCable>(m_model, "主缆");
        m_cable->SetName("主缆");
        m_cable->m_dArea = 10000;
        m_cable->m_Material = VND_MatInfo("钢绞线", VND_MAT_CABLE);
        Line({0, 0, 0}, {100000, 0, 0}, 10);
    }

    void Line(const truss_model::Point& start, const truss_model::Point& end, int parts) {
        CVND_Curve& curve = m_cable->m_CtrlLine.m_Curve;
        curve.m_strCurveType = "points";
        curve.SetPoint({CVND_KeyPoint(start.x, start.y, start.z), CVND_KeyPoint(end.x, end.y, end.z)});
        m_cable->m_MeshInfo.m_Mode = CVND_MeshInfo::kByNumber;
        m_cable->m_MeshInfo.m_nNum = parts;
    }

    void Install() {
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        m_cable->Install(options);
    }

    std::vector<double> Lengths() const {
        std::vector<double> lengths;
        for (const auto& element : m_cable->m_vecCompElement) lengths.push_back(element->m_dNonStrsL);
        return lengths;
    }

    // The cable's own errors, without those of instancing its section.
    std::vector<CString> CableErrors() const {
        std::vector<CString> texts;
        for (const CString& text : m_sink.Texts(hostlink::kMessageError)) {
            if (text.Find("主缆") == 0 || text.Find("鞍座") == 0) texts.push_back(text);
        }
        return texts;
    }

    // Key points along x (mm) with their initial values.
    void KeyPoints(std::initializer_list<std::pair<double, double>> points) {
        m_cable->m_bNodeInfoMode = 1;
        for (const auto& [x, value] : points) {
            CVND_SMCNodeInfo& info = m_cable->m_vecNodeInfo.emplace_back();
            info.m_ptNode = {x, 0, 0};
            info.m_dValue1 = value;
        }
    }

    CapturingSink m_sink;
    StopFlagOff m_stop;
    CVNM_SynModel m_model;
    CVND_MainCable* m_cable = nullptr;
};


TEST_F(MainCableTest, UnderAHorizontalForceEveryElementTakesTheFoundLengthAndTheOneSection) {
    m_cable->m_dInitParam = 1000;
    Install();
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 11u);
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 10u);
    for (const auto& element : m_cable->m_vecCompElement) {
        EXPECT_NEAR(element->m_dNonStrsL, 9995.028, 1e-3);
        EXPECT_EQ(element->m_nElementType, 2);
        EXPECT_EQ(element->m_LeftSection, 1u);
        EXPECT_EQ(element->m_RightSection, 1u);
    }
    ASSERT_EQ(m_cable->m_mapCompSection.size(), 1u);
    const CVND_SectionInst* section = m_cable->GetSectionInst(1);
    ASSERT_NE(section, nullptr);
    const auto* circle = dynamic_cast<const CVND_SubSection_Circle*>(section->GetMainSubSection());
    ASSERT_NE(circle, nullptr);
    EXPECT_NEAR(circle->m_r.GetValue(), std::sqrt(10000 / M_PI), 1e-9);
    EXPECT_EQ(m_cable->m_vecCompNode[5]->GetSectionInst(0), section);
    EXPECT_EQ(m_cable->m_vecCompNode[5]->m_vecCompSection, (std::vector<unsigned>{1, 1}));
    EXPECT_DOUBLE_EQ(m_cable->m_vecCompNode[10]->m_x, 100000);
    EXPECT_TRUE(CableErrors().empty());
    EXPECT_EQ(m_cable->GetMCompMoFlag(), 0);
    // The joints at the ends make one construction segment of every element.
    ASSERT_EQ(m_cable->m_vecConsElements.size(), 1u);
    EXPECT_EQ(m_cable->m_vecConsElements[0].m_vecElementID.size(), 10u);
}

TEST_F(MainCableTest, AVerticalChordHasNoPlaneAndEveryElementIsReported) {
    Line({0, 0, 0}, {0, 0, 30000}, 3);
    m_cable->m_dInitParam = 1000;
    Install();
    EXPECT_EQ(CableErrors(), (std::vector<CString>{Failed(1), Failed(2), Failed(3)}));
    EXPECT_EQ(Lengths(), (std::vector<double>{0, 0, 0})) << "the new elements' lengths stay";
}

TEST_F(MainCableTest, AMaterialOfAnotherKindIsReportedPerElementAndTheLengthsAreStillFound) {
    auto steel = std::make_unique<CVND_PlateSteel>();
    steel->m_MatInfo = VND_MatInfo("Q345", VND_MAT_STEEL);
    steel->m_fE = 2.0e5;
    steel->m_fGama = 78.5;
    if (m_model.m_Material.AddMaterial(steel.get())) steel.release();
    m_cable->m_Material = VND_MatInfo("Q345", VND_MAT_STEEL);
    Line({0, 0, 0}, {20000, 0, 0}, 2);
    m_cable->m_dInitParam = 1000;
    Install();
    const CString kind = "主缆构件\"主缆\"的材料类型必须为缆索材料";
    EXPECT_EQ(CableErrors(), (std::vector<CString>{kind, kind}));
    for (double length : Lengths()) EXPECT_NEAR(length, 9995.028, 1e-3);
}

TEST_F(MainCableTest, WithoutAForceTheLengthsAreTheInitialValuesOrTheChords) {
    Line({0, 0, 0}, {30000, 0, 0}, 3);
    Install();
    EXPECT_EQ(Lengths(), (std::vector<double>{10000, 10000, 10000}));
    m_cable->m_vecInitValue = {10, 20};
    Install();
    EXPECT_EQ(Lengths(), (std::vector<double>{10, 20, 20}));
}

TEST_F(MainCableTest, ANegativeInitialConditionIsEveryLengthWithOneMessagePerElement) {
    Line({0, 0, 0}, {30000, 0, 0}, 3);
    m_cable->m_dInitParam = -5;
    Install();
    EXPECT_EQ(Lengths(), (std::vector<double>{-5, -5, -5}));
    const CString text = "主缆\"主缆\"的初始条件参数=-5，不能为负。";
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageInformation), (std::vector<CString>{text, text, text}));
}

TEST_F(MainCableTest, KeyPointValuesAsForcesGiveTheChordShortenedByTheStrainOrTheFoundLength) {
    struct Case {
        int type;
        double length;
    };
    // 10 m chords under 1000 kN (given in N) on 0.01 m² at 2e11 Pa.
    for (const Case& row : {Case{1, 10000 / (1 + 1e6 / (0.01 * 2e11))}, Case{2, 9995.028}}) {
        m_cable->m_vecNodeInfo.clear();
        m_cable->m_vecCompNodeDataDefine.clear();
        Line({0, 0, 0}, {20000, 0, 0}, 1);
        KeyPoints({{0, 1e6}, {10000, 1e6}, {20000, 1e6}});
        m_cable->m_bAutoShapeFind = 0;
        m_cable->m_nInitValueType = row.type;
        Install();
        EXPECT_EQ(m_cable->m_vecInitValue, (std::vector<double>{1000, 1000, 1000})) << row.type;
        ASSERT_EQ(Lengths().size(), 2u) << row.type;
        for (double length : Lengths()) EXPECT_NEAR(length, row.length, 1e-3) << row.type;
    }
    EXPECT_NEAR(10000 / (1 + 1e6 / (0.01 * 2e11)), 9995.0025, 1e-4);
}

TEST_F(MainCableTest, KeyPointModeTakesItsParametersAndKeepsFoundValuesOnceTheHostFoundTheShape) {
    Line({0, 0, 0}, {20000, 0, 0}, 1);
    KeyPoints({{0, 5}, {10000, 6}, {20000, 7}});
    m_cable->m_strNodeInfoParam = "垂度";
    m_cable->m_dNodeInfoParam = 12345;
    m_cable->m_dInitParam = 1000;
    m_cable->m_vecInitValue = {11, 12};
    m_cable->m_vecDerrickInfo = {{"A", "B", 3000}};
    m_cable->set_mian_cable_shape_finding_status(1);
    Install();
    EXPECT_EQ(m_cable->m_strParam1, "垂度");
    EXPECT_EQ(m_cable->m_strParam2, "12.345");
    EXPECT_EQ(m_cable->m_dInitParam, 0);
    EXPECT_EQ(Lengths(), (std::vector<double>{11, 12})) << "used as they are";

    m_cable->set_mian_cable_shape_finding_status(-1);
    Install();
    EXPECT_TRUE(m_cable->m_vecInitValue.empty());
    EXPECT_EQ(Lengths(), (std::vector<double>{10000, 10000})) << "the chords until the host finds the shape";

    m_cable->m_bAutoShapeFind = 0;
    Install();
    EXPECT_EQ(m_cable->m_vecInitValue, (std::vector<double>{5, 6, 7}));
    ASSERT_EQ(m_cable->m_vecUnstressedLength.size(), 1u);
    EXPECT_EQ(m_cable->m_vecUnstressedLength[0].m_dDerrickValue, 3000);
}

TEST_F(MainCableTest, KeyPointRowsCarryNamesAxesAndSaddlesAndGiveWayToDefinitionRows) {
    Line({0, 0, 0}, {20000, 0, 0}, 1);
    KeyPoints({{0, 0}, {10000, 0}, {20000, 0}});
    m_cable->m_vecNodeInfo[0].m_strNodeName = "左锚";
    m_cable->m_vecNodeInfo[1].m_nFlag1 = 1;
    m_cable->m_vecNodeInfo[2].m_strNodeName = "右锚";
    m_cable->m_vecNodeInfo[2].m_nFlag2 = 1;
    m_cable->m_vecNodeInfo[2].m_ptNode2 = {1, 2, 3};
    m_cable->m_vecNodeInfo[2].m_Vector1 = {0, 1, 0};
    m_cable->m_vecNodeInfo[2].m_dValue2 = 500;
    m_cable->ReCalcCompNodeData();
    const std::vector<VnCompNodeData>& rows = m_cable->m_vecCompNodeData;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(CableErrors(), (std::vector<CString>{"鞍座点的特征名为空"}));
    EXPECT_EQ(m_cable->m_vecSaddleName, (std::vector<CString>{""}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].m_nRowNo, i + 1);
    EXPECT_EQ(rows[1].m_strPos, "10000");
    EXPECT_DOUBLE_EQ(rows[1].m_dPos, 10000);
    EXPECT_EQ(rows[0].m_sFeatureName, "左锚");
    EXPECT_EQ(rows[2].m_bLocCoordSys, 1);
    EXPECT_EQ(rows[2].m_ptLocOrigin, CDblPoint3(1, 2, 3));
    EXPECT_EQ(rows[2].m_vLocAxisX, CQVMathLib2::Vector3d(0, 1, 0));
    EXPECT_DOUBLE_EQ(rows[2].m_dAuxValue, 0.5);
    EXPECT_EQ(rows[1].m_ptLocOrigin, CDblPoint3(10000, 0, 0));
    EXPECT_EQ(rows[0].m_sConsStageName, "L");
    EXPECT_EQ(rows[2].m_sConsStageName2, "R");

    m_sink.Clear();
    m_cable->m_vecNodeInfo.pop_back();
    m_cable->ReCalcCompNodeData();
    EXPECT_EQ(m_cable->m_vecCompNodeData.size(), 3u) << "the rows made once are definition rows";
    EXPECT_TRUE(CableErrors().empty());
}

TEST_F(MainCableTest, DefinitionRowsAreOrderedByPositionWithTheJointsOnTheEndRows) {
    m_cable->m_vecCompNodeDataDefine = {truss_model::Row("2000"), truss_model::Row("0"), truss_model::Row("1000")};
    m_cable->ReCalcCompNodeData();
    const std::vector<VnCompNodeData>& rows = m_cable->m_vecCompNodeData;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].m_dPos, 0);
    EXPECT_EQ(rows[1].m_dPos, 1000);
    EXPECT_EQ(rows[2].m_dPos, 2000);
    EXPECT_EQ(rows[0].m_nRowNo, 2);
    EXPECT_EQ(rows[0].m_sConsStageName, "L");
    EXPECT_TRUE(rows[1].m_sConsStageName.IsEmpty());
    EXPECT_EQ(rows[2].m_sConsStageName, "R");
}

TEST_F(MainCableTest, MeshRowsKeepTheirPositionsForTheNextInstallation) {
    Line({0, 0, 0}, {30000, 0, 0}, 3);
    Install();
    ASSERT_EQ(m_cable->m_vecCompNodeDataDefine.size(), 4u);
    EXPECT_EQ(m_cable->m_vecCompNodeDataDefine[1].m_strPos, "10000");
    Install();
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(m_cable->m_vecCompNode[i]->m_xStart, 10000.0 * i);
}

TEST_F(MainCableTest, TheMarkStaysWhenTheInstallationIsStopped) {
    m_cable->GetComponent()->SetModifiedFlag(1);
    vn_global_parameters::request_stop_calculate();
    VnModelPreprocessingOptions options;
    m_cable->Install(options);
    EXPECT_EQ(m_cable->GetMCompMoFlag(), 1);
    vn_global_parameters::clear_stop_calculate();
    m_cable->Install(options);
    EXPECT_EQ(m_cable->GetMCompMoFlag(), 0);
    EXPECT_EQ(m_cable->m_vecCompElement.size(), 10u);
}

TEST_F(MainCableTest, AMissingAreaOrMaterialIsReportedOrTakenFromTheLists) {
    Line({0, 0, 0}, {20000, 0, 0}, 2);
    m_cable->m_dArea = 0;
    m_cable->m_Material = VND_MatInfo();
    Install();
    EXPECT_EQ(CableErrors(),
              (std::vector<CString>{"主缆[主缆]的面积不能为0", "主缆[主缆]的材料不能为空"}));
    m_cable->m_vecArea = {2000, 3000};
    m_cable->m_vecMaterial = {VND_MatInfo("钢绞线", VND_MAT_CABLE)};
    Install();
    EXPECT_EQ(m_cable->m_dArea, 2000);
    EXPECT_EQ(m_cable->m_Material.m_strName, "钢绞线");
}

TEST(CableSegmentRequestTest, TheFinderGivesTheLengthInMetresAndZeroWhenItFindsNone) {
    CableSegmentRequest request;
    request.kind = 7;  // taken as along x
    request.E = 1e15;
    request.area = 1;
    request.weight = -1e4;
    request.start = {0, 5, 0};
    request.end = {100, 5, 0};
    request.H = 1.25e6;
    request.normal = {0, -1, 0};
    double length = -1;
    ASSERT_TRUE(CalcUnstressedLength(request, length));
    EXPECT_NEAR(length, 102.688081, 1e-6);
    request.H = 0;
    EXPECT_FALSE(CalcUnstressedLength(request, length));
    EXPECT_EQ(length, 0);
}

// Every member set apart from its default.
void FillMembers(CVND_MainCable& cable) {
    cable.m_Material = VND_MatInfo("钢绞线", VND_MAT_CABLE);
    cable.m_dArea = 1;
    cable.m_vecSegmentPos = {2, 3};
    cable.m_vecArea = {4};
    cable.m_vecMaterial = {VND_MatInfo("钢丝", VND_MAT_CABLE)};
    cable.m_dInitParam = 5;
    cable.m_vecInitValue = {6, 7};
    cable.m_vecSaddleName = {"左鞍", "右鞍"};
    cable.m_vecShapePoint = {{8, 9, 10}};
    cable.m_vecExtraValue = {11};
    CVND_CableForceItem& force = cable.m_CableForce.m_vecForceItem.emplace_back();
    force.m_strGroup = "吊索";
    force.m_dForce = 12;
    cable.m_strParam1 = "a";
    cable.m_strParam2 = "b";
    cable.m_strParam3 = "c";
    cable.m_strParam4 = "d";
    cable.m_nParam = 13;
    cable.m_dParam1 = 14;
    cable.m_dParam2 = 15;
    cable.m_dParam3 = 16;
    cable.m_bAutoShapeFind = 0;
    cable.m_vecUnstressedLength = {{"S1", "S2", 17}};
    cable.m_bNodeInfoMode = 1;
    cable.m_nInitValueType = 2;
    cable.m_strNodeInfoParam = "p";
    cable.m_dNodeInfoParam = 18;
    CVND_SMCNodeInfo& info = cable.m_vecNodeInfo.emplace_back();
    info.m_strNodeName = "鞍";
    info.m_ptNode = {19, 20, 21};
    info.m_nFlag2 = 1;
    info.m_Vector2 = {0, 0, 1};
    cable.m_vecDerrickInfo = {{"D1", "D2", 22}};
    cable.set_mian_cable_shape_finding_status(3);
}

// What IsDataSame leaves out of the stored and copied members.
void ExpectSameUncompared(const CVND_MainCable& back, const CVND_MainCable& cable) {
    ASSERT_EQ(back.m_vecNodeInfo.size(), 1u);
    EXPECT_EQ(back.m_vecNodeInfo[0].m_nFlag2, 1);
    EXPECT_EQ(back.m_vecNodeInfo[0].m_Vector2, cable.m_vecNodeInfo[0].m_Vector2);
    ASSERT_EQ(back.m_CableForce.m_vecForceItem.size(), 1u);
    EXPECT_EQ(back.m_CableForce.m_vecForceItem[0].m_strGroup, "吊索");
}

TEST(MainCableRecordTest, TheArchiveKeepsEveryMemberButTheStatus) {
    CVND_MainCable cable;
    FillMembers(cable);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { cable.Serialize(ar); });
    CVND_MainCable back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) == bytes) << "stored again";
    stored_forms::ExpectSameJsonForm(cable, back);
    EXPECT_EQ(back.mian_cable_shape_finding_status(), -1);
    ExpectSameUncompared(back, cable);
    EXPECT_EQ(back.m_vecExtraValue, (std::vector<double>{11}));
}

TEST(MainCableRecordTest, AVersionOneArchiveLeavesTheExtraValuesAsTheyWere) {
    CVND_MainCable cable;
    FillMembers(cable);
    const Bytes base = StoreBytes([&](CArchive& ar) { cable.CVND_CurveComponent::Serialize(ar); });
    Bytes bytes = StoreBytes([&](CArchive& ar) { cable.Serialize(ar); });
    // Version 1 at the start of the own block and no extra values at its end.
    bytes.replace(base.size(), 4, ByteBuilder().Int32(1).bytes());
    bytes.resize(bytes.size() - 4 - 8);
    CVND_MainCable back;
    back.m_vecExtraValue = {99};
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_vecExtraValue, (std::vector<double>{99}));
    EXPECT_EQ(back.m_vecDerrickInfo.size(), 1u);
    back.m_vecExtraValue = {11};
    stored_forms::ExpectSameStoredForms(cable, back);
}

TEST(MainCableRecordTest, CopiesAndComparisonsLeaveTheStatusOut) {
    CVND_MainCable cable;
    FillMembers(cable);
    CVND_MainCable copy;
    copy.Copy(cable);
    EXPECT_EQ(copy.mian_cable_shape_finding_status(), -1);
    stored_forms::ExpectSameStoredForms(cable, copy);
    ExpectSameUncompared(copy, cable);
    copy.m_vecInitValue[1] += 1e-9;
    EXPECT_FALSE(copy.IsDataSame(cable)) << "the initial values compare exactly";
    copy.m_vecInitValue = cable.m_vecInitValue;
    copy.m_dNodeInfoParam += 1e-7;
    EXPECT_TRUE(copy.IsDataSame(cable));
    copy.m_CableForce.m_vecForceItem[0].m_dForce = 1;
    EXPECT_FALSE(copy.IsDataSame(cable));
    // Against another kind, the component base decides.
    CVND_CableGroup group;
    EXPECT_EQ(cable.IsDataSame(group), cable.CVND_Component::IsDataSame(group));
}

TEST(MainCableRecordTest, JsonKeepsTheOwnMembersAndJsonWithoutThemLeavesThem) {
    CVND_MainCable cable;
    FillMembers(cable);
    Json::Value value;
    cable.ToJsonValue(value);
    EXPECT_EQ(value["m_dArea"].asDouble(), 1);
    CVND_MainCable back;
    back.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(back));
    ExpectSameUncompared(back, cable);
    EXPECT_EQ(back.m_vecShapePoint, cable.m_vecShapePoint);

    Json::Value plain;
    CVND_CurveComponent curve;
    curve.ToJsonValue(plain);
    back.FromJsonValue(plain);
    {
        SCOPED_TRACE("the members keep their values");
        stored_forms::ExpectSameStoredForms(cable, back);
    }
}

}  // namespace

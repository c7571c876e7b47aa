#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/DesignCodeTestSupport.h"

#include "modelkeeper/component/general/CVND_Derrick.h"
#include "modelkeeper/component/cable/CVND_MainCable.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"
#include "support/bytes/StoredForms.h"

namespace {

using truss_model::AddLine;
using truss_model::Nodes;
using truss_model::Point;

// One section at every node, its reference point at (0, 0), with the
// anchors "C" 500 above it cut along the cable, "P" 300 above it by
// offset and "O" 200 above it by another method.
void GiveDerrickAnchors(CVND_Component& member) {
    member.SetSectionInst(1, truss_model::AnchorSection("锚固截面", {{"C", 500, "截取法"}, {"P", 300, "偏位法"},
                                                                  {"O", 200, "其他"}}));
    for (const auto& node : member.m_vecCompNode) node->m_vecCompSection = {1};
    for (const auto& element : member.m_vecCompElement) element->m_LeftSection = element->m_RightSection = 1;
    member.SetComponentPointer();
}

CDblPoint3 Along(const CDblPoint3& from, const CDblPoint3& to, double distance) {
    return from + (to - from).Unit() * distance;
}

double Distance(const CDblPoint3& a, const CDblPoint3& b) { return (a - b).Length(); }

void ExpectPoint(const CDblPoint3& actual, const CDblPoint3& expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-6) << label;
}

// A girder along x (nodes 1 to 3 at x = 0, 10, 20 m) and a crossbeam 10 m
// above it, both curve components with the anchors above; the stay cables
// of group "G" under test.
class DerrickTest : public ::testing::Test {
protected:
    DerrickTest() {
        m_girder = AddLine<CVND_CurveComponent>(m_model, "主梁", {{0, 0, 0}, {10000, 0, 0}, {20000, 0, 0}});
        GiveDerrickAnchors(*m_girder);
        m_beam = AddLine<CVND_CurveComponent>(m_model, "横梁", {{0, 0, 10000}, {10000, 0, 10000}, {20000, 0, 10000}});
        GiveDerrickAnchors(*m_beam);
        m_cable = truss_model::AddComponent<CVND_Derrick>(m_model, "斜拉索");
        CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
        record.m_strCableGroup = "G";
        record.m_dArea = 2000;
        record.m_Materail.m_strName = "钢绞线";
    }

    // Cables from girder nodes to crossbeam nodes.
    void Cables(const char* names, const char* girder, const char* beam, const char* leftAnchor = "C",
                const char* rightAnchor = "C") {
        CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
        record.m_strNumber = names;
        record.m_LeftNode = {Nodes("主梁", girder)};
        record.m_RightNode = {Nodes("横梁", beam)};
        record.m_strLeftAnchorFlag = leftAnchor;
        record.m_strRightAnchorFlag = rightAnchor;
    }

    static CVND_CompNode UserNode(double x, double y, double z, const char* feature = "") {
        CVND_CompNode node;
        node.m_x = x;
        node.m_y = y;
        node.m_z = z;
        node.m_data.m_sFeatureName = feature;
        return node;
    }

    void Install() {
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        m_cable->Install(options);
    }

    // The group's own messages, without those of instancing its sections.
    std::vector<CString> CableMessages(int level) const {
        std::vector<CString> texts;
        for (const CString& text : m_sink.Texts(level)) {
            if (text.Find("索群") == 0 || text.Find("文件锚固点") == 0) texts.push_back(text);
        }
        return texts;
    }

    CDblPoint3 NodePoint(std::size_t index) const { return m_cable->m_vecCompNode.at(index)->GetPoint(); }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_CurveComponent* m_girder = nullptr;
    CVND_CurveComponent* m_beam = nullptr;
    CVND_Derrick* m_cable = nullptr;
};

TEST_F(DerrickTest, TheNineEndCasesPlaceTheCableEnds) {
    // Girder node 2 on the left, crossbeam node 3 on the right; user points
    // at the same places.
    const CDblPoint3 pl(10000, 0, 0);
    const CDblPoint3 pr(20000, 0, 10000);
    const CDblPoint3 leftOffset(10000, 0, 300);
    const CDblPoint3 rightOffset(20000, 0, 10300);
    const CDblPoint3 rightOther(20000, 0, 10200);
    struct Case {
        const char* label;
        const char* left;  // "U" a user node, else the anchor name
        const char* right;
        CDblPoint3 start;
        CDblPoint3 end;
    };
    const Case cases[] = {
        {"user, user", "U", "U", pl, pr},
        {"user, cut", "U", "C", pl, Along(pl, pr, Distance(pr, pl) + 500)},
        {"user, offset", "U", "P", pl, rightOffset},
        {"cut, user", "C", "U", Along(pr, pl, Distance(pr, pl) + 500), pr},
        {"offset, user", "P", "U", leftOffset, pr},
        {"cut, cut", "C", "C", Along(pr, pl, Distance(pr, pl) + 500), Along(pl, pr, Distance(pr, pl) + 500)},
        {"cut, other", "C", "O", Along(rightOther, pl, Distance(rightOther, pl) + 500), rightOther},
        {"offset, cut", "P", "C", leftOffset, Along(leftOffset, pr, Distance(pr, leftOffset) + 500)},
        {"offset, offset", "P", "P", leftOffset, rightOffset},
    };
    for (const Case& c : cases) {
        CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
        const bool leftUser = CString(c.left) == "U";
        const bool rightUser = CString(c.right) == "U";
        Cables("S1", "2", "3", c.left, c.right);
        record.m_bLeftUserNode = leftUser;
        record.m_vecLeftUserNode = {UserNode(pl.x, pl.y, pl.z)};
        record.m_bRightUserNode = rightUser;
        record.m_vecRightUserNode = {UserNode(pr.x, pr.y, pr.z)};
        Install();
        ASSERT_EQ(m_cable->m_vecCompNode.size(), 2u) << c.label;
        ExpectPoint(NodePoint(0), c.start, c.label);
        ExpectPoint(NodePoint(1), c.end, c.label);
        const CVND_CompNode& left = *m_cable->m_vecCompNode[0];
        EXPECT_EQ(left.m_strRefComponent, leftUser ? "" : "主梁") << c.label;
        EXPECT_EQ(left.m_nRefCompNode, leftUser ? 0u : 2u) << c.label;
        const double length = Distance(c.end, c.start);
        EXPECT_NEAR(m_cable->m_vecCompElement[0]->m_dNonStrsL, length, 1e-6) << c.label;
        EXPECT_NEAR(m_cable->m_vecCompNode[1]->m_xStart, length, 1e-6) << c.label;
    }
    EXPECT_TRUE(CableMessages(hostlink::kMessageError).empty());
}

TEST_F(DerrickTest, TheCutMethodMovesTheLeftEndBeyondTheNodeAwayFromTheRightEnd) {
    Cables("S1", "2", "2", "C", "P");
    Install();
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 2u);
    // The right anchor stands 300 above crossbeam node 2, straight above the
    // girder node: the left end moves 500 down, below the girder.
    ExpectPoint(NodePoint(0), CDblPoint3(10000, 0, -500), "left");
    ExpectPoint(NodePoint(1), CDblPoint3(10000, 0, 10300), "right");
    EXPECT_NEAR(m_cable->m_vecCompElement[0]->m_dNonStrsL, 10800, 1e-6);
}

TEST_F(DerrickTest, StoredAnchorPointsInMetresReplaceTheAnchorsOfCutAndOtherMethods) {
    struct Case {
        const char* label;
        const char* leftAnchor;
        std::vector<CDblPoint3> left;
        std::vector<CDblPoint3> right;
        CDblPoint3 start;
        CDblPoint3 end;
        bool warned;
    };
    const Case cases[] = {
        {"both stored", "C", {{10, 0, 1}}, {{20, 0, 9}}, {10000, 0, 1000}, {20000, 0, 9000}, false},
        {"an offset anchor keeps its point", "P", {{10, 0, 1}}, {{20, 0, 9}}, {10000, 0, 300}, {20000, 0, 9000},
         false},
        {"too many left points", "O", {{10, 0, 1}, {0, 0, 0}}, {{20, 0, 9}}, {10000, 0, 200}, {20000, 0, 9000},
         true},
        {"none stored", "O", {}, {}, {10000, 0, 200}, {}, true},
    };
    for (const Case& c : cases) {
        m_sink.Clear();
        Cables("S1", "2", "3", c.leftAnchor, "C");
        m_cable->m_DerrickNumber.m_vecLeftAnchorPoint = c.left;
        m_cable->m_DerrickNumber.m_vecRightAnchorPoint = c.right;
        Install();
        ASSERT_EQ(m_cable->m_vecCompNode.size(), 2u) << c.label;
        ExpectPoint(NodePoint(0), c.start, c.label);
        if (!c.right.empty()) ExpectPoint(NodePoint(1), c.end, c.label);
        const std::vector<CString> warnings = CableMessages(hostlink::kMessageWarning);
        EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.label;
    }
    EXPECT_EQ(CableMessages(hostlink::kMessageWarning),
              std::vector<CString>{"文件锚固点数据损坏！修复方式：双击“结构建模”->点击右上角“重新生成”控件->保存文件"});
}

TEST_F(DerrickTest, ACableOnAMainCableIgnoresTheStoredAnchorPoints) {
    auto* main = AddLine<CVND_MainCable>(m_model, "主缆", {{0, 0, 20000}, {10000, 0, 20000}, {20000, 0, 20000}});
    GiveDerrickAnchors(*main);
    CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
    record.m_strNumber = "S1";
    record.m_LeftNode = {Nodes("主梁", "2")};
    record.m_RightNode = {Nodes("主缆", "2")};
    record.m_strLeftAnchorFlag = "C";
    record.m_strRightAnchorFlag = "C";
    record.m_vecLeftAnchorPoint = {{1, 2, 3}};
    record.m_vecRightAnchorPoint = {{4, 5, 6}};
    Install();
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 2u);
    ExpectPoint(NodePoint(0), CDblPoint3(10000, 0, -500), "left");
    ExpectPoint(NodePoint(1), CDblPoint3(10000, 0, 20500), "right");
    EXPECT_TRUE(CableMessages(hostlink::kMessageWarning).empty()) << "the counts match";
}

TEST_F(DerrickTest, CablesOfOneAreaShareTheirInstances) {
    Cables("S1-3", "1 2 3", "1 2 3");
    m_cable->m_DerrickNumber.m_mapArea = {{3, 3000}};
    Install();
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 3u);
    EXPECT_EQ(m_cable->m_mapCompSection.size(), 4u);
    const std::vector<std::pair<unsigned, unsigned>> expected = {{1, 2}, {2, 2}, {3, 4}};
    for (std::size_t k = 0; k < 3; ++k) {
        const CVND_CompElement& element = *m_cable->m_vecCompElement[k];
        EXPECT_EQ(std::make_pair(element.m_LeftSection, element.m_RightSection), expected[k]) << k;
        EXPECT_EQ(element.GetSectionInst(1), m_cable->GetSectionInst(expected[k].first)) << k;
        EXPECT_EQ(element.GetLeftCompNode()->m_vecCompSection, std::vector<unsigned>{expected[k].first}) << k;
        EXPECT_EQ(element.GetLeftCompNode()->GetSectionInst(0), element.GetSectionInst(1)) << k;
        EXPECT_EQ(element.GetRightCompNode()->GetSectionInst(1), element.GetSectionInst(0)) << k;
    }
    const auto radius = [&](unsigned id) {
        const auto* circle = dynamic_cast<const CVND_SubSection_Circle*>(m_cable->GetSectionInst(id)->GetSubSection(0));
        return circle ? circle->m_r.GetValue() : -1.0;
    };
    EXPECT_NEAR(radius(2), std::sqrt(2000 / M_PI), 1e-9);
    EXPECT_NEAR(radius(4), std::sqrt(3000 / M_PI), 1e-9);
    EXPECT_EQ(m_cable->GetSectionInst(4)->GetSubSection(0)->m_MatInfo.m_strName, "钢绞线");
    EXPECT_EQ(m_cable->m_vecCompElement[2]->GetCableArea(), 3000);
}

TEST_F(DerrickTest, TheListChecksEndTheInstallationAndKeepItsMark) {
    struct Case {
        const char* label;
        const char* names;
        std::vector<CVND_NodeSet> left;
        std::vector<CVND_NodeSet> right;
        const char* message;
    };
    const Case cases[] = {
        {"no names", "", {Nodes("主梁", "1")}, {Nodes("横梁", "1")}, "索群\"G\"索号\"\"的个数等于0。"},
        {"no left nodes", "S1", {}, {Nodes("横梁", "1")}, "索群\"G\"索号\"S1\"的左梁节点的个数等于0。"},
        {"no right nodes", "S1", {Nodes("主梁", "1")}, {}, "索群\"G\"索号\"S1\"的右梁节点的个数等于0。"},
        {"left and right differ", "S1-2", {Nodes("主梁", "1 2")}, {Nodes("横梁", "1")},
         "索群\"G\"索号\"S1-2\"的左梁节点(2个)与右梁节点(1个)的个数不一致。"},
        {"names and nodes differ", "S1-3", {Nodes("主梁", "1 2")}, {Nodes("横梁", "1 2")},
         "索群\"G\"索号\"S1-3\"的个数(3个)与左、右梁节点(2个)的个数不一致。"},
    };
    for (const Case& c : cases) {
        Cables("S1", "1", "1");
        Install();
        ASSERT_EQ(m_cable->m_vecCompElement.size(), 1u);
        m_sink.Clear();
        CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
        record.m_strNumber = c.names;
        record.m_LeftNode = c.left;
        record.m_RightNode = c.right;
        m_cable->GetComponent()->SetModifiedFlag(1);
        m_cable->Install(VnModelPreprocessingOptions());
        EXPECT_EQ(CableMessages(hostlink::kMessageError), std::vector<CString>{c.message}) << c.label;
        EXPECT_TRUE(m_cable->m_vecCompNode.empty()) << c.label;
        EXPECT_TRUE(m_cable->m_vecCompElement.empty()) << c.label;
        EXPECT_TRUE(m_cable->m_mapCompSection.empty()) << c.label;
        EXPECT_TRUE(m_cable->m_vecConsElements.empty()) << c.label;
        EXPECT_EQ(m_cable->GetMCompMoFlag(), 1) << c.label << ": the next recalculation tries again";
    }
}

TEST_F(DerrickTest, UserNodeListsPassTheChecksWithoutNamesOrWithFewerNames) {
    CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
    record.m_bLeftUserNode = 1;
    record.m_bRightUserNode = 1;
    record.m_vecLeftUserNode = {UserNode(0, 0, 0)};
    record.m_vecRightUserNode = {UserNode(0, 0, 5000)};
    Install();
    EXPECT_TRUE(m_cable->m_vecCompElement.empty());
    EXPECT_TRUE(CableMessages(hostlink::kMessageError).empty());
    EXPECT_EQ(m_cable->GetMCompMoFlag(), 0);

    record.m_strNumber = "S1-2";
    record.m_bRightUserNode = 0;
    record.m_vecLeftUserNode = {UserNode(0, 0, 0), UserNode(10000, 0, 0), UserNode(20000, 0, 0)};
    record.m_RightNode = {Nodes("横梁", "1 2 3")};
    record.m_strRightAnchorFlag = "P";
    Install();
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 2u);
    EXPECT_EQ(m_cable->m_vecCompElement[1]->m_strCableNumber, "S2");
    EXPECT_TRUE(CableMessages(hostlink::kMessageError).empty());
}

TEST_F(DerrickTest, SkippedCablesLeaveTheFollowingOnesTheNextNumbers) {
    Cables("S1-3", "1 2 3", "1 2 3");
    m_cable->m_DerrickNumber.m_mapArea = {{2, 0}};
    Install();
    EXPECT_EQ(CableMessages(hostlink::kMessageError),
              std::vector<CString>{"索群\"G\"索号\"S2\"的索面积\"0\"应大于0。"});
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 2u);
    const CVND_CompElement& last = *m_cable->m_vecCompElement[1];
    EXPECT_EQ(last.m_strCableNumber, "S3");
    EXPECT_EQ(last.GetID(), 2u);
    EXPECT_EQ(last.m_LeftNode, 3u);
    EXPECT_EQ(last.m_RightNode, 4u);
    // The running distance goes on from the first cable's right end to the
    // third cable's left end.
    const CVND_CompNode& first = *m_cable->m_vecCompNode[1];
    const CVND_CompNode& third = *m_cable->m_vecCompNode[2];
    EXPECT_NEAR(third.m_xStart, first.m_xStart + Distance(first.GetPoint(), third.GetPoint()), 1e-6);
    EXPECT_EQ(third.m_data.m_nRowNo, 3);
    EXPECT_EQ(m_cable->m_vecCompNodeData.size(), 4u);
    ASSERT_EQ(m_cable->m_vecConsElements.size(), 2u);
    EXPECT_EQ(m_cable->m_vecConsElements[1].m_strName, "S3");
    EXPECT_EQ(m_cable->m_vecConsElements[1].m_nID, 2);
    EXPECT_EQ(last.segment_name(), "S3");
}

TEST_F(DerrickTest, ACableWhoseEndsCoincideIsSkipped) {
    CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
    record.m_strNumber = "S1-2";
    record.m_bLeftUserNode = 1;
    record.m_bRightUserNode = 1;
    record.m_vecLeftUserNode = {UserNode(0, 0, 0), UserNode(0, 0, 0)};
    record.m_vecRightUserNode = {UserNode(0, 0, 0), UserNode(0, 0, 8000)};
    Install();
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 1u);
    EXPECT_EQ(m_cable->m_vecCompElement[0]->m_strCableNumber, "S2");
    EXPECT_EQ(m_cable->m_vecCompNode[0]->m_nID, 1u);

    // Two cut ends at one node have no direction to cut along.
    Cables("S1", "2", "2");
    record.m_bLeftUserNode = 0;
    record.m_bRightUserNode = 0;
    record.m_RightNode = {Nodes("主梁", "2")};
    Install();
    EXPECT_TRUE(m_cable->m_vecCompNode.empty());
    EXPECT_TRUE(CableMessages(hostlink::kMessageError).empty());
}

TEST_F(DerrickTest, StartAndEndDistancesCutTheCableOnItsAnchorLine) {
    Cables("S1-3", "2 2 2", "2 2 2", "P", "P");
    // The anchor line runs 10000 from z = 300 to z = 10300.
    m_cable->m_DerrickNumber.m_vecStartDist = {1000, 0};
    m_cable->m_DerrickNumber.m_vecEndDist = {9000, 10000};
    Install();
    EXPECT_EQ(m_cable->m_DerrickNumber.m_vecStartDist, (std::vector<double>{1000, 0, 0}));
    EXPECT_EQ(m_cable->m_DerrickNumber.m_vecEndDist, (std::vector<double>{9000, 10000, 10000}));
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 6u);
    ExpectPoint(NodePoint(0), {10000, 0, 1300}, "cut start");
    ExpectPoint(NodePoint(1), {10000, 0, 9300}, "cut end");
    ExpectPoint(NodePoint(2), {10000, 0, 300}, "a start of 0 stays");
    ExpectPoint(NodePoint(3), {10000, 0, 10300}, "an end at the line's length stays");
    EXPECT_NEAR(m_cable->m_vecCompElement[0]->m_dNonStrsL, 8000, 1e-6);
}

TEST_F(DerrickTest, DistancesAndStoredAnchorsThatAreNoNumbersPutNoCableEndAtNoPoint) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CVND_DerrickNumber& record = m_cable->m_DerrickNumber;
    // The anchor line runs 10000 from z = 200 to z = 10200: a distance that
    // is no number leaves its end there.
    Cables("S1-2", "2 2", "2 2", "O", "O");
    record.m_vecStartDist = {nan, 0};
    record.m_vecEndDist = {0, nan};
    Install();
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 4u);
    ExpectPoint(NodePoint(0), {10000, 0, 200}, "start");
    ExpectPoint(NodePoint(3), {10000, 0, 10200}, "end");
    for (const auto& element : m_cable->m_vecCompElement) EXPECT_NEAR(element->m_dNonStrsL, 10000, 1e-6);

    // A stored anchor point that is no number makes no cable.
    record.m_vecStartDist = {0, 0};
    record.m_vecEndDist = {0, 0};
    record.m_vecLeftAnchorPoint = {{nan, 0, 0}, {10, 0, 1}};
    record.m_vecRightAnchorPoint = {{10, 0, 9}, {10, 0, 9}};
    Install();
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 1u);
    EXPECT_EQ(m_cable->m_vecCompElement[0]->m_strCableNumber, "S2");
    EXPECT_NEAR(m_cable->m_vecCompElement[0]->m_dNonStrsL, 8000, 1e-6);
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 2u);
    ExpectPoint(NodePoint(0), {10000, 0, 1000}, "stored start");
    EXPECT_DOUBLE_EQ(m_cable->m_vecCompNode[1]->m_xStart, 8000);
}

TEST_F(DerrickTest, ARightFeatureNameEqualToTheLeftOneTakesItsComponentsName) {
    m_girder->m_vecCompNode[1]->m_data.m_sFeatureName = "A";
    m_beam->m_vecCompNode[1]->m_data.m_sFeatureName = "A";
    m_beam->m_vecCompNode[2]->m_data.m_sFeatureName = "B";
    Cables("S1-2", "2 3", "2 3");
    Install();
    ASSERT_EQ(m_cable->m_vecCompNode.size(), 4u);
    EXPECT_EQ(m_cable->m_vecCompNode[0]->m_data.m_sFeatureName, "A");
    EXPECT_EQ(m_cable->m_vecCompNode[1]->m_data.m_sFeatureName, "横梁A");
    EXPECT_EQ(m_cable->m_vecCompNode[3]->m_data.m_sFeatureName, "B");
    EXPECT_EQ(m_cable->m_vecCompNodeData[1].m_sFeatureName, "横梁A");
    EXPECT_EQ(m_cable->GetCompNodeByFeature("横梁A"), m_cable->m_vecCompNode[1].get());
}

TEST_F(DerrickTest, TheCheckTypeAndElementTypeComeWithTheSameInstallation) {
    const auto code = ParseCode(
        "[规范]\nName=索规范\nCalType=5\n[构件验算类型]\nName,CompType,StrengthType\n钢筋混凝土构件,2,\n拉索,9,\n");
    ASSERT_NE(code, nullptr);
    DesignCodeScope scope(code.get());
    m_cable->m_DerrickNumber.m_nCableType = 3;
    Cables("S1", "2", "2");
    Install();
    EXPECT_EQ(m_cable->m_General.m_strCheckType, "拉索");
    EXPECT_EQ(m_cable->check_type(), "拉索");
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 1u);
    const CVND_CompElement& element = *m_cable->m_vecCompElement[0];
    EXPECT_EQ(element.check_type(), "拉索");
    EXPECT_EQ(element.m_nElementType, 4);
    EXPECT_EQ(element.m_strCableGroup, "G");
    for (const auto& [type, expected] : {std::pair{2, 12}, {0, 3}, {1, 3}}) {
        m_cable->m_DerrickNumber.m_nCableType = type;
        Install();
        EXPECT_EQ(m_cable->m_vecCompElement[0]->m_nElementType, expected) << type;
    }
}

TEST_F(DerrickTest, SetCableAreaKeepsTheAreaByTheCablesPlaceAmongTheNames) {
    Cables("S1-3", "1 2 3", "1 2 3");
    m_cable->m_DerrickNumber.m_mapArea = {{2, 0}};
    Install();
    ASSERT_EQ(m_cable->m_vecCompElement.size(), 2u);
    m_cable->SetCableArea("H", "S3", 5000);
    m_cable->SetCableArea("G", "S9", 5000);
    EXPECT_EQ(m_cable->GetMCompMoFlag(), 0) << "another group or an unknown cable changes nothing";
    EXPECT_EQ(m_cable->m_DerrickNumber.m_mapArea, (std::map<int, double>{{2, 0}}));

    m_cable->SetCableArea("G", "S3", 5000);
    EXPECT_EQ(m_cable->m_vecCompElement[1]->GetCableArea(), 5000);
    EXPECT_EQ(m_cable->m_DerrickNumber.m_mapArea, (std::map<int, double>{{2, 0}, {3, 5000}}));
    EXPECT_EQ(m_cable->GetMCompMoFlag(), 1);
    m_cable->Install(VnModelPreprocessingOptions());
    EXPECT_EQ(m_cable->m_vecCompElement[0]->GetCableArea(), 2000) << "the first cable keeps its area";
    EXPECT_EQ(m_cable->m_vecCompElement[1]->GetCableArea(), 5000);
}

TEST_F(DerrickTest, NodeSetsPastTheMiddleOfAMainCableMoveToTheNextNode) {
    auto* main = AddLine<CVND_MainCable>(m_model, "主缆",
                                         {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, {3000, 0, 0}, {4000, 0, 0}});
    main->m_vecCompNode[2]->m_data.m_sFeatureName = "zlzxd";
    main->m_vecCompNode[3]->m_data.m_sFeatureName = "N4";
    CVND_NodeSet byFeature;
    byFeature.SetExpression("主缆", "", "N4", 1, 0);
    std::vector<CVND_NodeSet> sets = {Nodes("主缆", "2"), Nodes("主缆", "3"), Nodes("主缆", "4 5"), byFeature,
                                      Nodes("主梁", "3")};
    CVND_Derrick::AdjustMainCableNodeSets(&m_model.GetComponentTable(), sets);
    std::vector<unsigned> firstIds;
    for (const CVND_NodeSet& set : sets) {
        std::vector<CVND_CompNode*> nodes;
        set.GetNodeList(nodes, &m_model.GetComponentTable(), "");
        firstIds.push_back(nodes.empty() ? 0 : nodes.front()->m_nID);
    }
    EXPECT_EQ(firstIds, (std::vector<unsigned>{2, 4, 5, 5, 3}));
    EXPECT_EQ(sets[2].node_list(), "5");

    main->m_bNodeInfoMode = 1;
    sets = {Nodes("主缆", "4")};
    CVND_Derrick::AdjustMainCableNodeSets(&m_model.GetComponentTable(), sets);
    EXPECT_EQ(sets[0].node_list(), "4") << "a main cable of node informations keeps its sets";
}

TEST_F(DerrickTest, TheCableDependsOnTheComponentsOfItsNodeSets) {
    Cables("S1", "1", "1");
    CVNM_Component* girder = m_girder->GetComponent();
    CVNM_Component* beam = m_beam->GetComponent();
    girder->SetModifiedFlag(0);
    beam->SetModifiedFlag(0);
    EXPECT_EQ(m_cable->GetRelationMoFlag(girder), 1);
    EXPECT_EQ(m_cable->GetRelationMoFlag(beam), 1);
    EXPECT_EQ(m_cable->GetRelationMoFlag(m_cable->GetComponent()), 0);
    EXPECT_EQ(m_cable->GetRelationMoFlag(nullptr), 0);
    beam->SetModifiedFlag(1);
    EXPECT_EQ(m_cable->GetRelationMoFlag(m_cable->GetComponent()), 1);
    CVND_Derrick unbound;
    unbound.m_DerrickNumber = m_cable->m_DerrickNumber;
    EXPECT_EQ(unbound.GetRelationMoFlag(girder), 0);
}

TEST_F(DerrickTest, AreasAndL2FallBackToTheGroupsValues) {
    CVND_DerrickNumber record;
    record.m_dArea = 7;
    record.m_mapArea = {{1, 1}, {2, 2}};
    EXPECT_EQ(record.GetArea(3), 7);
    record.m_mapArea[3] = 0;
    EXPECT_EQ(record.GetArea(3), 0);
    record.m_dL2 = 5;
    record.m_mapL2 = {{"S1", 9}};
    EXPECT_EQ(record.GetL2("S1"), 9);
    EXPECT_EQ(record.GetL2("s1"), 5);
}

// A record with every member set, its two anchor-point vectors included.
CVND_DerrickNumber FullRecord() {
    CVND_DerrickNumber record;
    record.m_strNumber = "S1-3";
    record.m_bMain = 1;
    record.m_strMainName = "主";
    record.m_bLeftUserNode = 1;
    CVND_CompNode user;
    user.m_nID = 4;
    user.m_x = 1;
    user.m_data.m_sFeatureName = "U";
    record.m_vecLeftUserNode = {user};
    record.m_LeftNode = {Nodes("主梁", "1 2 3")};
    record.m_vecRightUserNode = {user, user};
    record.m_RightNode = {Nodes("横梁", "1"), Nodes("横梁", "2 3")};
    record.m_strLeftAnchorFlag = "C";
    record.m_strRightAnchorFlag = "P";
    record.m_Materail.m_strName = "钢绞线";
    record.m_dArea = 2000;
    record.m_mapArea = {{1, 100}, {3, 300}};
    record.m_nCableForceFlag = 0;
    record.m_strCableGroup = "G";
    record.m_nCableType = 3;
    record.m_dL2 = 4;
    record.m_mapL2 = {{"S1", 1.5}, {"S2", 2.5}};
    record.m_vecStartDist = {1, 2, 3};
    record.m_vecEndDist = {4, 5, 6};
    record.m_vecLeftAnchorPoint = {{1, 2, 3}};
    record.m_vecRightAnchorPoint = {{4, 5, 6}, {7, 8, 9}};
    return record;
}

void ExpectSameRecord(const CVND_DerrickNumber& actual, const CVND_DerrickNumber& expected) {
    stored_forms::ExpectSameStoredForms(expected, actual);
    EXPECT_EQ(actual.m_vecLeftAnchorPoint, expected.m_vecLeftAnchorPoint);
    EXPECT_EQ(actual.m_vecRightAnchorPoint, expected.m_vecRightAnchorPoint);
}

// The JSON form of a node set keeps only its expression: the sets compare by
// it, the rest as ExpectSameRecord does.
void ExpectSameJsonRecord(const CVND_DerrickNumber& actual, const CVND_DerrickNumber& expected) {
    const auto expressions = [](const std::vector<CVND_NodeSet>& sets) {
        std::vector<CString> texts;
        for (const CVND_NodeSet& set : sets) texts.push_back(set.m_strExpression);
        return texts;
    };
    EXPECT_EQ(expressions(actual.m_LeftNode), expressions(expected.m_LeftNode));
    EXPECT_EQ(expressions(actual.m_RightNode), expressions(expected.m_RightNode));
    CVND_DerrickNumber sameSets = actual;
    sameSets.m_LeftNode = expected.m_LeftNode;
    sameSets.m_RightNode = expected.m_RightNode;
    ExpectSameRecord(sameSets, expected);
}

TEST(DerrickRecord, AnArchiveRoundTripKeepsEveryMember) {
    CVND_DerrickNumber record = FullRecord();
    ExpectSameRecord(ArchiveRoundTrip<CVND_DerrickNumber>(record, [](CVND_DerrickNumber& r, CArchive& ar) {
        r.Serialize(ar);
    }), record);
}

TEST(DerrickRecord, EarlierVersionsLeaveTheMembersTheyLackAsTheyWere) {
    CVND_DerrickNumber stored = FullRecord();
    stored.m_vecStartDist.clear();
    stored.m_vecEndDist.clear();
    stored.m_vecLeftAnchorPoint.clear();
    stored.m_vecRightAnchorPoint.clear();
    const Bytes v4 = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    // The four trailing lists of the stored record are empty: an int count
    // each.
    struct Case {
        int version;
        bool startRead, endRead, anchorsRead;
    };
    for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, true, true, false}}) {
        const int dropped = c.startRead ? (c.endRead ? 2 : 3) : 4;
        Bytes bytes = ByteBuilder().Int32(c.version).bytes() + v4.substr(4, v4.size() - 4 - 4 * dropped);
        CVND_DerrickNumber back = FullRecord();
        EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u) << c.version;
        EXPECT_EQ(back.m_strNumber, "S1-3") << c.version;
        EXPECT_EQ(back.m_mapL2, stored.m_mapL2) << c.version;
        EXPECT_EQ(back.m_vecStartDist.empty(), c.startRead) << c.version;
        EXPECT_EQ(back.m_vecEndDist.empty(), c.endRead) << c.version;
        EXPECT_EQ(back.m_vecLeftAnchorPoint.empty(), c.anchorsRead) << c.version;
        EXPECT_EQ(back.m_vecRightAnchorPoint.size(), 2u) << c.version;
    }
    Bytes later = ByteBuilder().Int32(5).bytes() + v4.substr(4);
    CVND_DerrickNumber back;
    EXPECT_TRUE(RaisesArchiveError(later, [&](CArchive& ar) { back.Serialize(ar); }))
        << "a later version's fields cannot be read on";
}

TEST(DerrickRecord, ARepeatedMapKeyKeepsTheFirstEntry) {
    CVND_DerrickNumber record;
    record.m_mapArea = {{1, 100}, {2, 200}};
    Bytes bytes = StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
    // The area map's second key follows the first entry (int key, double).
    const Bytes entries = ByteBuilder().Int32(1).Double(100).Int32(2).Double(200).bytes();
    const std::size_t at = bytes.find(entries);
    ASSERT_NE(at, Bytes::npos);
    bytes.replace(at, entries.size(), ByteBuilder().Int32(1).Double(100).Int32(1).Double(200).bytes());
    CVND_DerrickNumber back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    EXPECT_EQ(back.m_mapArea, (std::map<int, double>{{1, 100}}));
}

TEST(DerrickRecord, TheJsonFormKeepsEveryMemberAndItsFirstFormReadsAsBefore) {
    const CVND_DerrickNumber record = FullRecord();
    Json::Value json;
    record.ToJsonValue(json);
    CVND_DerrickNumber back;
    back.FromJsonValue(json);
    ExpectSameJsonRecord(back, record);

    Json::Value first;
    for (const char* key : {"m_strNumber", "m_bMain", "m_strMainName", "m_LeftNode", "m_RightNode",
                            "m_strLeftAnchorFlag", "m_strRightAnchorFlag", "m_Materail", "m_dArea"})
        first[key] = json[key];
    CVND_DerrickNumber older = FullRecord();
    older.m_strNumber = "X";
    older.m_dArea = 1;
    older.FromJsonValue(first);
    ExpectSameJsonRecord(older, record);
}

TEST(DerrickRecord, ComparisonLeavesOutTheStoredAnchorPoints) {
    CVND_Derrick a;
    a.m_DerrickNumber = FullRecord();
    CVND_Derrick b;
    b.Copy(a);
    b.m_DerrickNumber.m_vecLeftAnchorPoint.clear();
    EXPECT_TRUE(a.IsDataSame(b));
    b.m_DerrickNumber.m_mapL2["S1"] = 1.6;
    EXPECT_FALSE(a.IsDataSame(b));
    b.m_DerrickNumber = a.m_DerrickNumber;
    b.m_DerrickNumber.m_dArea += 1e-7;
    EXPECT_TRUE(a.IsDataSame(b)) << "areas within 1e-6";
    b.m_DerrickNumber.m_vecEndDist.back() += 1e-9;
    EXPECT_FALSE(a.IsDataSame(b)) << "distances exactly";
    CVND_CurveComponent girder;
    EXPECT_EQ(a.IsDataSame(girder), a.CVND_Component::IsDataSame(girder));

    a.Copy(a);
    ExpectSameRecord(a.m_DerrickNumber, FullRecord());
}

TEST_F(DerrickTest, TheComponentKeepsItsRecordInTheArchiveTheCacheAndJson) {
    Cables("S1-2", "1 2", "1 2");
    m_cable->m_DerrickNumber.m_vecLeftAnchorPoint = {{1, 2, 3}};
    Install();
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_cable->Serialize(ar); });
    CVND_Derrick back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    ExpectSameRecord(back.m_DerrickNumber, m_cable->m_DerrickNumber);
    EXPECT_EQ(back.GetName(), "斜拉索");

    const Bytes cache = StoreBytes([&](CArchive& ar) { m_cable->SerializeCacheData(ar); });
    CVND_Derrick cached;
    EXPECT_EQ(LoadBytes(cache, [&](CArchive& ar) { cached.SerializeCacheData(ar); }), 0u);
    ASSERT_EQ(cached.m_vecCompElement.size(), 2u);
    EXPECT_EQ(cached.m_vecCompElement[1]->m_strCableNumber, "S2");
    EXPECT_EQ(cached.m_vecCompNodeData.size(), 4u);

    Json::Value json;
    m_cable->ToJsonValue(json);
    ASSERT_TRUE(json.isMember("m_DerrickNumber"));
    CVND_Derrick fromJson;
    fromJson.FromJsonValue(json);
    ExpectSameJsonRecord(fromJson.m_DerrickNumber, m_cable->m_DerrickNumber);
    EXPECT_EQ(fromJson.GetName(), "斜拉索");

    json.removeMember("m_DerrickNumber");
    fromJson.m_DerrickNumber.m_strCableGroup = "H";
    fromJson.FromJsonValue(json);
    EXPECT_EQ(fromJson.m_DerrickNumber.m_strCableGroup, "H") << "JSON without the record leaves it";
}

}  // namespace

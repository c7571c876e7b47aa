#include <memory>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/component/base/CVNM_CompTemplate.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

using truss_model::Nodes;
using truss_model::Row;

// An upper chord of nodes 1 (0, 0, 0), 2 (10 m along x) and 3 (20 m), a
// lower chord at the same places 5 m below, and a belly bar "腹杆".
class BellyBarTest : public ::testing::Test {
protected:
    BellyBarTest() {
        truss_model::AddChord(m_model, "上弦", {{0, 0, 0}, {10000, 0, 0}, {20000, 0, 0}});
        truss_model::AddChord(m_model, "下弦", {{0, 0, -5000}, {10000, 0, -5000}, {20000, 0, -5000}});
        m_bar = truss_model::AddComponent<CVND_BellyBar>(m_model, "腹杆");
    }

    CVND_BellyBarNumber& AddBar(const char* name, const CVND_NodeSet& left, const CVND_NodeSet& right,
                                std::vector<VnCompNodeData> rows) {
        CVND_BellyBarNumber& bar = m_bar->m_vecBarNumber.emplace_back();
        bar.m_strNumber = name;
        bar.m_LeftNodeSet = left;
        bar.m_RightNodeSet = right;
        bar.m_vecNodeData = std::move(rows);
        return bar;
    }

    void Install() {
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        m_bar->Install(options);
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_BellyBar* m_bar = nullptr;
};

TEST_F(BellyBarTest, ABarRunsBetweenItsChordNodesWithTheOffsetsAtItsEnds) {
    CVND_BellyBarNumber& bar = AddBar("B1", Nodes("上弦", "1"), Nodes("上弦", "2"), {Row("0"), Row("5")});
    bar.m_dLeftOffset = 100;
    bar.m_dRightOffset = 200;
    Install();
    ASSERT_EQ(m_bar->m_vecCompNode.size(), 2u);
    const CVND_CompNode& first = *m_bar->m_vecCompNode[0];
    const CVND_CompNode& last = *m_bar->m_vecCompNode[1];
    EXPECT_DOUBLE_EQ(first.m_xStart, 100);
    EXPECT_DOUBLE_EQ(first.m_x, 100);
    EXPECT_DOUBLE_EQ(last.m_xStart, 4800);
    EXPECT_DOUBLE_EQ(last.m_x, 4800);
    EXPECT_EQ(first.m_data.m_sFeatureName, "B1.1");
    EXPECT_EQ(last.m_data.m_sFeatureName, "B1.2");
    EXPECT_EQ(first.m_data.m_nRowNo, 1);
    EXPECT_EQ(first.m_strCableName, "B1");
    EXPECT_EQ(first.m_strRefComponent, "上弦");
    EXPECT_EQ(first.m_nRefCompNode, 1u);
    EXPECT_EQ(last.m_strRefComponent, "上弦");
    EXPECT_EQ(last.m_nRefCompNode, 2u);
    ASSERT_EQ(m_bar->m_vecCompElement.size(), 1u);
    const CVND_CompElement& element = *m_bar->m_vecCompElement[0];
    EXPECT_EQ(element.m_LeftNode, 1u);
    EXPECT_EQ(element.m_RightNode, 2u);
    EXPECT_DOUBLE_EQ(element.m_dRightPos, 4800);
    EXPECT_EQ(element.m_strCableNumber, "B1");
    EXPECT_EQ(element.m_nElementType, 0);
    EXPECT_EQ(first.m_vecCompElement, std::vector<unsigned>{1});
    EXPECT_EQ(m_bar->GetMCompMoFlag(), 0) << "a complete installation clears the mark";
}

TEST_F(BellyBarTest, EachRejectedBarIsReportedAndTheOthersAreInstalled) {
    AddBar("B1", Nodes("上弦", "1 2"), Nodes("下弦", "1 2 3"), {Row("0"), Row("5")});
    AddBar("B2", Nodes("上弦", "1"), Nodes("上弦", "1"), {Row("0"), Row("5")});
    AddBar("B3", Nodes("上弦", "1"), Nodes("下弦", "1"), {Row("0")});
    AddBar("B4", CVND_NodeSet(), Nodes("下弦", "1"), {Row("0"), Row("5")});
    AddBar("B5", Nodes("上弦", "3"), Nodes("下弦", "2"), {Row("0"), Row("5")});
    Install();
    const CString left = m_bar->m_vecBarNumber[0].m_LeftNodeSet.GetUserExpression();
    const CString right = m_bar->m_vecBarNumber[0].m_RightNodeSet.GetUserExpression();
    CString counts;
    counts.Format("腹杆\"腹杆\"杆号\"B1\"的左端\"%s\"(2个)与右端\"%s\"(3个)的个数不一致。", left.GetString(),
                  right.GetString());
    std::vector<CString> barMessages;
    for (const CString& text : m_sink.Texts(hostlink::kMessageError)) {
        if (text.Find("腹杆\"腹杆\"杆号") == 0) barMessages.push_back(text);
    }
    EXPECT_EQ(barMessages,
              (std::vector<CString>{counts, "腹杆\"腹杆\"杆号\"B2\"的所选的两节点之间的长度为0",
                                    "腹杆\"腹杆\"杆号\"B3\"的节点的个数不能小于2。",
                                    "腹杆\"腹杆\"杆号\"B4\"的左端\"\"的个数为空。"}));
    ASSERT_EQ(m_bar->m_vecCompNode.size(), 2u) << "only B5 is built";
    EXPECT_EQ(m_bar->m_vecCompNode[0]->m_strCableName, "B5");
}

TEST_F(BellyBarTest, SetsOfSeveralNodesJoinTheirFirstNodesWithAWarning) {
    AddBar("B1", Nodes("上弦", "2 3"), Nodes("下弦", "3 1"), {Row("0"), Row("5")});
    Install();
    ASSERT_EQ(m_bar->m_vecCompNode.size(), 2u);
    EXPECT_EQ(m_bar->m_vecCompNode[0]->m_nRefCompNode, 2u);
    EXPECT_EQ(m_bar->m_vecCompNode[1]->m_nRefCompNode, 3u);
    EXPECT_EQ(m_sink.Texts(hostlink::kMessageWarning).size(), 1u);
}

TEST_F(BellyBarTest, IdsContinueAcrossBarNumbers) {
    AddBar("B1", Nodes("上弦", "1"), Nodes("下弦", "2"), {Row("0"), Row("3"), Row("6")});
    AddBar("B2", Nodes("上弦", "2"), Nodes("下弦", "3"), {Row("0"), Row("5")});
    Install();
    ASSERT_EQ(m_bar->m_vecCompNode.size(), 5u);
    EXPECT_EQ(m_bar->m_vecCompNode[3]->GetID(), 4u);
    EXPECT_EQ(m_bar->m_vecCompNode[3]->m_strCableName, "B2");
    ASSERT_EQ(m_bar->m_vecCompElement.size(), 3u);
    EXPECT_EQ(m_bar->m_vecCompElement[2]->GetID(), 3u);
    EXPECT_EQ(m_bar->m_vecCompElement[2]->m_LeftNode, 4u);
    EXPECT_EQ(m_bar->m_vecBarNumber[0].m_nNumberID, 1);
    EXPECT_EQ(m_bar->m_vecBarNumber[1].m_nNumberID, 2);
}

TEST_F(BellyBarTest, SegmentsFollowTheBarsDefaultAndElementNames) {
    // B1: three rows, no names: two segments of its own name and id.
    AddBar("B1", Nodes("上弦", "1"), Nodes("下弦", "2"), {Row("0"), Row("3"), Row("6")}).m_nNumberID = -1;
    // B2 and B3 share the default name "S": B3 takes B2's id; elements
    // without a name of their own form segments named after their bar.
    AddBar("B2", Nodes("上弦", "2"), Nodes("下弦", "3"), {Row("0"), Row("5")}).m_strSegmentName = "S";
    AddBar("B3", Nodes("上弦", "3"), Nodes("下弦", "2"), {Row("0"), Row("5")}).m_strSegmentName = "S";
    // B4 (id 7): element names other than the default start segments of
    // id 7 × 10000 + index; a later element of the same name joins one.
    CVND_BellyBarNumber& named = AddBar("B4", Nodes("上弦", "1"), Nodes("下弦", "3"), {Row("0"), Row("2"), Row("4"), Row("6")});
    named.m_nNumberID = 7;
    named.m_vecSegmentName = {"", "X", "X", "extra"};
    Install();
    EXPECT_EQ(m_bar->m_vecBarNumber[0].m_nNumberID, 1);
    EXPECT_EQ(m_bar->m_vecBarNumber[2].m_nNumberID, 2);
    std::vector<std::tuple<CString, int, std::vector<unsigned>>> segments;
    for (const CVND_ConsElements& segment : m_bar->m_vecConsElements)
        segments.emplace_back(segment.m_strName, segment.m_nID, segment.m_vecElementID);
    using Segment = std::tuple<CString, int, std::vector<unsigned>>;
    EXPECT_EQ(segments, (std::vector<Segment>{{"B1", 1, {1}},
                                              {"B1", 1, {2}},
                                              {"B2", 2, {3}},
                                              {"B3", 2, {4}},
                                              {"B4", 7, {5}},
                                              {"X", 70002, {6, 7}}}));
    EXPECT_EQ(m_bar->m_vecCompElement[5]->segment_name(), "X");
    EXPECT_EQ(m_bar->m_vecCompElement[4]->segment_name(), "B4");
}

TEST_F(BellyBarTest, ATrussTemplateMakesTrussElements) {
    auto* truss = new CVNM_CompTemplate;
    truss->SetName("桁架杆");
    truss->m_strElementKind = "桁架";
    m_model.m_CompTemplateTable.push_back(truss);
    AddBar("B1", Nodes("上弦", "1"), Nodes("下弦", "2"), {Row("0"), Row("5")});
    m_bar->m_strTemplate = "桁架杆";
    Install();
    ASSERT_EQ(m_bar->m_vecCompElement.size(), 1u);
    EXPECT_EQ(m_bar->m_vecCompElement[0]->m_nElementType, 1);
}

TEST_F(BellyBarTest, WithoutBarNumbersTheDataGoesAndTheMarkStays) {
    AddBar("B1", Nodes("上弦", "1"), Nodes("下弦", "2"), {Row("0"), Row("5")});
    Install();
    ASSERT_FALSE(m_bar->m_vecCompNode.empty());
    m_bar->m_vecBarNumber.clear();
    m_bar->GetComponent()->SetModifiedFlag(1);
    Install();
    EXPECT_TRUE(m_bar->m_vecCompNode.empty());
    EXPECT_TRUE(m_sink.Contains(hostlink::kMessageError, "腹杆\"腹杆\"杆号的个数为空。"));
    EXPECT_NE(m_bar->GetMCompMoFlag(), 0);
}

TEST_F(BellyBarTest, RowsTakeTheOtherSidesSectionAndTheirPositionInMillimetres) {
    AddBar("B1", Nodes("上弦", "1"), Nodes("下弦", "2"), {Row(" 2.5m", "A", ""), Row("x", "", "B")});
    m_bar->ReCalcCompNodeData();
    const std::vector<VnCompNodeData>& rows = m_bar->m_vecBarNumber[0].m_vecNodeData;
    EXPECT_DOUBLE_EQ(rows[0].m_dPos, 2500);
    EXPECT_EQ(rows[0].m_strRightSection, "A");
    EXPECT_DOUBLE_EQ(rows[1].m_dPos, 0);
    EXPECT_EQ(rows[1].m_strLeftSection, "B");
}

TEST_F(BellyBarTest, SubcomponentsHoldCopiesOfEachBarsNodes) {
    AddBar("B1", Nodes("上弦", "1"), Nodes("下弦", "2"), {Row("0"), Row("3"), Row("6")});
    AddBar("B2", Nodes("上弦", "2"), Nodes("下弦", "3"), {Row("0"), Row("5")});
    Install();
    auto subcomponents = m_bar->GetSubcomponents();
    ASSERT_EQ(subcomponents.size(), 2u);
    const CVND_CurveComponent& second = *subcomponents.at("腹杆-B2");
    ASSERT_EQ(second.m_vecCompNode.size(), 2u);
    EXPECT_EQ(second.m_vecCompNode[0]->GetID(), 4u);
    EXPECT_NE(second.m_vecCompNode[0].get(), m_bar->m_vecCompNode[3].get());
    subcomponents.clear();
    EXPECT_EQ(m_bar->m_vecCompNode[3]->GetID(), 4u) << "the bar's own nodes outlive the sub-components";
}

TEST_F(BellyBarTest, TheBarDependsOnItsChordsAndTheSectionsItsRowsName) {
    truss_model::AddRectSection(m_model, "A", 100, 200);
    truss_model::AddRectSection(m_model, "B", 100, 200);
    AddBar("B1", Nodes("上弦", "1"), Nodes("下弦", "2"), {Row("0", "", "A"), Row("5")});
    for (int index = 0; index < m_model.m_ComponentTable.size(); ++index) m_model.m_ComponentTable[index]->SetModifiedFlag(0);
    EXPECT_EQ(m_bar->GetRelationMoFlag(m_model.m_SectionTable[0]), 1);
    EXPECT_EQ(m_bar->GetRelationMoFlag(m_model.m_SectionTable[1]), 0);
    EXPECT_EQ(m_bar->GetRelationMoFlag(m_model.m_ComponentTable[1]), 1);
    EXPECT_EQ(m_bar->GetRelationMoFlag(nullptr), 0);
    m_model.m_ComponentTable[0]->SetModifiedFlag(1);
    EXPECT_EQ(m_bar->GetRelationMoFlag(m_model.m_SectionTable[1]), 1) << "a modified chord";
}

}  // namespace

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "modelkeeper/component/general/CVND_CableGroup.h"
#include "modelkeeper/component/base/Func_NodeElementSide.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"
#include "support/bytes/StoredForms.h"

namespace {

using truss_model::Nodes;

// A chord's section at every node: its reference point at (0, 0), anchor
// "T" 300 above it and "B" 200 below it, both cut along the cable.
void GiveAnchors(CVND_Component& chord) {
    chord.SetSectionInst(1, truss_model::AnchorSection("弦杆", {{"T", 300, "截取法"}, {"B", -200, "截取法"},
                                                               {"P", 50, "偏位法"}}));
    for (const auto& node : chord.m_vecCompNode) node->m_vecCompSection = {1};
    chord.SetComponentPointer();
}

// Hangers between an upper chord (nodes 1 to 3 at x = 0, 10, 20 m) and a
// lower chord 5 m below.
class CableGroupTest : public ::testing::Test {
protected:
    CableGroupTest() {
        m_upper = truss_model::AddChord(m_model, "上弦", {{0, 0, 0}, {10000, 0, 0}, {20000, 0, 0}});
        GiveAnchors(*m_upper);
        m_lower = truss_model::AddChord(m_model, "下弦", {{0, 0, -5000}, {10000, 0, -5000}, {20000, 0, -5000}});
        GiveAnchors(*m_lower);
        m_group = truss_model::AddComponent<CVND_CableGroup>(m_model, "吊杆");
    }

    CVND_CableNumber& AddRow(const char* pattern, const char* upper, const char* lower, double area) {
        CVND_CableNumber& row = m_group->m_vecCableNumber.emplace_back();
        row.m_strNumber = pattern;
        row.m_strGroupName = "吊杆";
        row.m_LeftNode = {Nodes("上弦", upper)};
        row.m_RightNode = {Nodes("下弦", lower)};
        row.m_strLeftAnchorFlag = "T";
        row.m_strRightAnchorFlag = "B";
        row.m_dArea = area;
        row.m_Materail.m_strName = "钢绞线";
        return row;
    }

    void Install() {
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        m_group->Install(options);
    }

    // The group's own errors, without those of instancing its sections.
    std::vector<CString> CableErrors() const {
        std::vector<CString> texts;
        for (const CString& text : m_sink.Texts(hostlink::kMessageError)) {
            if (text.Find("索群") == 0) texts.push_back(text);
        }
        return texts;
    }

    double Radius(unsigned section) const {
        const CVND_SectionInst* instance = m_group->GetSectionInst(section);
        const auto* circle = instance ? dynamic_cast<const CVND_SubSection_Circle*>(instance->GetSubSection(0)) : nullptr;
        return circle ? circle->m_r.GetValue() : -1;
    }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_Component* m_upper = nullptr;
    CVND_Component* m_lower = nullptr;
    CVND_CableGroup* m_group = nullptr;
};

TEST_F(CableGroupTest, ARangeOfCablesTakesItsAreasFromTheMapOrTheDefault) {
    CVND_CableNumber& row = AddRow("C1-3", "1 2 3", "1 2 3", 200);
    row.m_mapArea = {{1, 100}, {3, 300}};
    Install();
    ASSERT_EQ(m_group->m_vecCompElement.size(), 3u);
    std::vector<CString> names;
    std::vector<double> areas;
    for (const auto& element : m_group->m_vecCompElement) {
        names.push_back(element->m_strCableNumber);
        areas.push_back(element->GetCableArea());
    }
    EXPECT_EQ(names, (std::vector<CString>{"C1", "C2", "C3"}));
    EXPECT_EQ(areas, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(m_group->m_vecCompNode.size(), 6u);
    EXPECT_NEAR(Radius(m_group->m_vecCompElement[1]->m_LeftSection), std::sqrt(200 / M_PI), 1e-9);
    ASSERT_EQ(m_group->m_vecConsElements.size(), 3u);
    EXPECT_EQ(m_group->m_vecConsElements[2].m_strName, "C3");
    EXPECT_EQ(m_group->m_vecConsElements[2].m_nID, 3);
    EXPECT_EQ(row.segment_id(), 1u);
    EXPECT_EQ(m_group->GetMCompMoFlag(), 0);
}

TEST_F(CableGroupTest, TheCutMethodMovesTheEndsAlongTheCableByTheAnchorHeights) {
    AddRow("C1", "2", "2", 200);
    Install();
    ASSERT_EQ(m_group->m_vecCompNode.size(), 2u);
    // The line runs down from the upper node; its start moves back (up) by
    // the height 300 of "T", its end on (down) by the height -200 of "B".
    const CVND_CompNode& top = *m_group->m_vecCompNode[0];
    const CVND_CompNode& bottom = *m_group->m_vecCompNode[1];
    EXPECT_NEAR(top.m_x, 10000, 1e-9);
    EXPECT_NEAR(top.m_z, 300, 1e-9);
    EXPECT_NEAR(bottom.m_z, -4800, 1e-9);
    EXPECT_NEAR(bottom.m_xStart, 5100, 1e-9);
    EXPECT_NEAR(m_group->m_vecCompElement[0]->m_dNonStrsL, 5100, 1e-9);
    EXPECT_EQ(top.m_strRefComponent, "上弦");
    EXPECT_EQ(top.m_nRefCompNode, 2u);
    EXPECT_EQ(bottom.m_strCableName, "C1");
}

TEST_F(CableGroupTest, AMissingNamedAnchorIsReportedAndTheReferencePointTaken) {
    CVND_CableNumber& row = AddRow("C1", "2", "2", 200);
    row.m_strLeftAnchorFlag = "X";
    row.m_strRightAnchorFlag = "";
    Install();
    EXPECT_EQ(CableErrors(),
              (std::vector<CString>{"索群\"吊杆\"索号\"C1\"的左锚固点\"X\"找不到。"}));
    EXPECT_EQ(m_group->m_vecCompNode.size(), 2u) << "the cable is built all the same";
}

TEST_F(CableGroupTest, IdsContinueOverRowsAndARowThatCannotBeBuiltIsSkipped) {
    AddRow("", "1", "1", 200);
    AddRow("C1-2", "1 2", "1 2", 200);
    AddRow("D1", "3", "1 2", 200);
    AddRow("E1", "3", "3", 0);
    AddRow("F1", "3", "3", 200);
    Install();
    EXPECT_EQ(CableErrors(),
              (std::vector<CString>{"索群\"吊杆\"索号\"\"的个数等于0。",
                                    "索群\"吊杆\"索号\"D1\"的左梁节点(1个)与右梁节点(2个)的个数不一致。",
                                    "索群\"吊杆\"索号\"E1\"的索面积\"0\"应大于0。"}));
    ASSERT_EQ(m_group->m_vecCompElement.size(), 3u);
    const CVND_CompElement& last = *m_group->m_vecCompElement[2];
    EXPECT_EQ(last.m_strCableNumber, "F1");
    EXPECT_EQ(last.GetID(), 3u);
    EXPECT_EQ(last.m_LeftNode, 5u);
    EXPECT_EQ(m_group->m_vecCableNumber[4].segment_id(), 5u);
    EXPECT_EQ(m_group->m_vecConsElements.size(), 3u) << "the segments of the rows built";
}

TEST_F(CableGroupTest, CablesOfOneAreaAndMaterialShareOnePairOfInstances) {
    AddRow("C1-3", "1 2 3", "1 2 3", 200);
    AddRow("D1", "1", "2", 200).m_Materail.m_strName = "Q345";
    Install();
    ASSERT_EQ(m_group->m_vecCompElement.size(), 4u);
    EXPECT_EQ(m_group->m_mapCompSection.size(), 4u) << "one pair per area and material";
    const CVND_CompElement& second = *m_group->m_vecCompElement[1];
    EXPECT_EQ(second.m_LeftSection, 2u);
    EXPECT_EQ(second.m_RightSection, 2u);
    const CVND_CompElement& other = *m_group->m_vecCompElement[3];
    EXPECT_EQ(other.m_LeftSection, 3u);
    const auto material = [&](unsigned id) { return m_group->GetSectionInst(id)->GetSubSection(0)->m_MatInfo.m_strName; };
    EXPECT_EQ(material(2), "钢绞线");
    EXPECT_EQ(material(3), "Q345") << "each cable's section has its own row's material";
}

TEST_F(CableGroupTest, SegmentQueriesNameEachCable) {
    AddRow("C1-2", "1 2", "1 2", 200);
    Install();
    std::vector<std::tuple<CString, unsigned, unsigned>> names;
    m_group->GetConsStageName_Inner(names);
    EXPECT_EQ(names, (std::vector<std::tuple<CString, unsigned, unsigned>>{{"C1", 1, 2}, {"C2", 3, 4}}));
    std::vector<CVND_CompElement*> found;
    m_group->GetElementList_Cons_Inner(found, "C2", 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetID(), 2u);
    CVND_CableNumber row;
    EXPECT_EQ(m_group->GetCableNumber(row, "C1-2"), 1);
    EXPECT_EQ(row.m_Materail.m_strName, "钢绞线");
    EXPECT_EQ(m_group->GetCableNumber(row, "C1"), 0);
}

// A chord drawn from right to left: each element starts at the node of the
// higher number, so the element an inner node lists first starts there. The
// anchor "P" (offset method, 50 above the reference point) at node 2 of
// each chord lies across the chord at x = 10000: the cable runs from
// (10000, 0, 50) to (10000, 0, -4950), whichever way the chord was drawn.
// Taking the element's end from the side asked for, not from the node, put
// the lower end at the element's far node, x = 0.
TEST_F(CableGroupTest, AnAnchorLiesAtItsNodeWhicheverWayTheChordWasDrawn) {
    for (const auto& element : m_lower->m_vecCompElement) std::swap(element->m_LeftNode, element->m_RightNode);
    m_lower->SetComponentPointer();
    CVND_CableNumber& row = AddRow("C1", "2", "2", 200);
    row.m_strLeftAnchorFlag = "P";
    row.m_strRightAnchorFlag = "P";
    Install();
    ASSERT_EQ(m_group->m_vecCompNode.size(), 2u);
    const struct {
        const char* end;
        CDblPoint3 expected;
    } rows[] = {{"upper", CDblPoint3(10000, 0, 50)}, {"lower", CDblPoint3(10000, 0, -4950)}};
    for (std::size_t i = 0; i < 2; ++i) {
        const CDblPoint3 point = m_group->m_vecCompNode[i]->GetPoint();
        EXPECT_NEAR(point.x, rows[i].expected.x, 1e-9) << rows[i].end;
        EXPECT_NEAR(point.y, rows[i].expected.y, 1e-9) << rows[i].end;
        EXPECT_NEAR(point.z, rows[i].expected.z, 1e-9) << rows[i].end;
    }
}

TEST_F(CableGroupTest, TheFirstNodeOfABeamLooksToItsRight) {
    const CVND_Component& chord = *m_upper;
    int side = 1;
    Func_NodeElementSide(side, chord.m_vecCompNode[0].get());
    EXPECT_EQ(side, 0);
    side = 1;
    Func_NodeElementSide(side, chord.m_vecCompNode[1].get());
    EXPECT_EQ(side, 1);
}

TEST_F(CableGroupTest, StoredFormsKeepEveryRowMember) {
    CVND_CableNumber& row = AddRow("C1-3", "1 2 3", "1 2 3", 200);
    row.m_bMain = 1;
    row.m_strMainName = "主";
    row.m_mapArea = {{2, 150}};
    row.m_nOption = 3;
    row.m_bCableElement = 1;
    row.m_nSegmentID = 8;
    const Bytes bytes = StoreBytes([&](CArchive& ar) { m_group->Serialize(ar); });
    CVND_CableGroup back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    stored_forms::ExpectSameStoredForms(*m_group, back);
    EXPECT_EQ(back.m_vecCableNumber[0].segment_id(), 8u);
    Json::Value json;
    m_group->ToJsonValue(json);
    CVND_CableGroup fromJson;
    fromJson.FromJsonValue(json);
    EXPECT_EQ(fromJson.m_vecCableNumber[0].m_mapArea, row.m_mapArea);
    EXPECT_EQ(fromJson.m_vecCableNumber[0].m_nOption, 3);
    EXPECT_EQ(fromJson.m_vecCableNumber[0].m_strGroupName, "吊杆");
    EXPECT_EQ(fromJson.m_vecCableNumber[0].segment_id(), 8u);
    CVND_CableGroup copy;
    copy.Copy(*m_group);
    copy.m_vecCableNumber[0].m_mapArea[2] = 151;
    EXPECT_FALSE(copy.IsDataSame(*m_group));
}

}  // namespace

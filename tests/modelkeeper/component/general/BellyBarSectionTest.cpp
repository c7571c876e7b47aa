#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/general/CVND_BellyBar.h"
#include "modelkeeper/component/curve/SectionInstInterpolation.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/models/TrussModel.h"

namespace {

using truss_model::Nodes;
using truss_model::Row;

// A bar of 10 m between two chord nodes; templates A (100 × 200),
// B (300 × 400) and C (500 × 600), each one rectangle.
class BellyBarSectionTest : public ::testing::Test {
protected:
    BellyBarSectionTest() {
        truss_model::AddChord(m_model, "上弦", {{0, 0, 0}, {10000, 0, 0}});
        truss_model::AddRectSection(m_model, "A", 100, 200);
        truss_model::AddRectSection(m_model, "B", 300, 400);
        truss_model::AddRectSection(m_model, "C", 500, 600);
        m_bar = truss_model::AddComponent<CVND_BellyBar>(m_model, "腹杆");
    }

    void Install(std::vector<VnCompNodeData> rows) {
        CVND_BellyBarNumber& bar = m_bar->m_vecBarNumber.emplace_back();
        bar.m_strNumber = "B1";
        bar.m_LeftNodeSet = Nodes("上弦", "1");
        bar.m_RightNodeSet = Nodes("上弦", "2");
        bar.m_vecNodeData = std::move(rows);
        VnModelPreprocessingOptions options;
        options.m_bReinstallAll = true;
        m_bar->Install(options);
    }

    // The width of the rectangle at the end of the element (1 left, 0
    // right); -1 when the end has no instance.
    double Width(std::size_t element, int side) const {
        const CVND_SectionInst* section = m_bar->m_vecCompElement.at(element)->GetSectionInst(side);
        if (!section) return -1;
        const auto* rect = dynamic_cast<const CVND_SubSection_Rect*>(section->GetSubSection(0));
        return rect ? rect->m_l.GetValue() : -1;
    }

    std::vector<CString> Errors() const { return m_sink.Texts(hostlink::kMessageError); }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CVND_BellyBar* m_bar = nullptr;
};

TEST_F(BellyBarSectionTest, OneTemplateAtBothEndsInstancesBothWithoutFitting) {
    Install({Row("0", "", "A"), Row("10", "A", "")});
    EXPECT_DOUBLE_EQ(Width(0, 1), 100);
    EXPECT_DOUBLE_EQ(Width(0, 0), 100);
    EXPECT_EQ(m_bar->m_mapCompSection.size(), 2u);
    EXPECT_TRUE(Errors().empty());
    const CVND_CompNode& first = *m_bar->m_vecCompNode[0];
    EXPECT_EQ(first.GetSectionInst(1), first.GetSectionInst(0)) << "the first node has the element's left instance";
}

TEST_F(BellyBarSectionTest, DifferentTemplatesWithoutAFittingModeReportBothEndsBetween) {
    Install({Row("0", "", "A"), Row("5"), Row("10", "B", "", 0)});
    EXPECT_EQ(Errors(), (std::vector<CString>{
                            "构件\"腹杆\"的位置\"5000\"处的截面为不拟合，但该位置前后截面名称不同，无法换算。",
                            "构件\"腹杆\"单元[1]的右节点无匹配的截面",
                            "构件\"腹杆\"的位置\"5000\"处的截面为不拟合，但该位置前后截面名称不同，无法换算。",
                            "构件\"腹杆\"单元[2]的左节点无匹配的截面",
                        }));
    EXPECT_DOUBLE_EQ(Width(0, 1), 100);
    EXPECT_DOUBLE_EQ(Width(0, 0), -1);
    EXPECT_EQ(m_bar->m_vecCompElement[0]->m_RightSection, 0u);
    EXPECT_DOUBLE_EQ(Width(1, 1), -1);
    EXPECT_DOUBLE_EQ(Width(1, 0), 300);
}

TEST_F(BellyBarSectionTest, ModeOneInterpolatesBothEndsBetweenTheRangesEnds) {
    Install({Row("0", "", "A"), Row("5"), Row("10", "B", "", 1)});
    EXPECT_TRUE(Errors().empty());
    EXPECT_DOUBLE_EQ(Width(0, 0), 200);
    EXPECT_DOUBLE_EQ(Width(1, 1), 200);
    EXPECT_NE(m_bar->m_vecCompElement[0]->GetSectionInst(0), m_bar->m_vecCompElement[1]->GetSectionInst(1));
    EXPECT_EQ(m_bar->m_mapCompSection.size(), 4u);
}

TEST_F(BellyBarSectionTest, AFitToARowWhoseSectionTheTableLacksInstallsNoneAndNamesIt) {
    // Fitted from A at 0 m to NOPE at 10 m, which the table lacks: the ends
    // at 5 m take no section (A alone would give them A).
    Install({Row("0", "", "A"), Row("5"), Row("10", "NOPE", "", 1)});
    const CString missing = "构件\"腹杆\"距起点[5]m处拟合所需的距起点[10]m处的截面\"NOPE\"在截面表中不存在，不予拟合。";
    EXPECT_EQ(Errors(), (std::vector<CString>{"构件\"腹杆\"单元[2]的右节点无匹配的截面", missing,
                                              "构件\"腹杆\"单元[1]的右节点无匹配的截面", missing,
                                              "构件\"腹杆\"单元[2]的左节点无匹配的截面"}));
    EXPECT_DOUBLE_EQ(Width(0, 1), 100);
    EXPECT_DOUBLE_EQ(Width(0, 0), -1);
    EXPECT_DOUBLE_EQ(Width(1, 1), -1);
    EXPECT_EQ(m_bar->m_mapCompSection.size(), 1u);
}

TEST_F(BellyBarSectionTest, ModeTwoFitsThroughTheInnerDefiningPositionAndSharesItsInstance) {
    Install({Row("0", "", "A"), Row("4", "C", "C", 3), Row("7"), Row("10", "B", "", 2)});
    EXPECT_TRUE(Errors().empty());
    EXPECT_DOUBLE_EQ(Width(0, 1), 100);
    EXPECT_DOUBLE_EQ(Width(0, 0), 500);
    EXPECT_EQ(m_bar->m_vecCompElement[0]->GetSectionInst(0), m_bar->m_vecCompElement[1]->GetSectionInst(1))
        << "one instance where both sides name the same template";
    // One spline through A at 0 m, C at 4 m and B at 10 m: about 490 at 7 m
    // (the natural cubic), where the straight line from C to B gives 400.
    EXPECT_NEAR(Width(1, 0), 490, 3);
    EXPECT_NEAR(Width(2, 1), 490, 3);
    EXPECT_DOUBLE_EQ(Width(2, 0), 300);
}

TEST_F(BellyBarSectionTest, AnInnerRowWithModeOneOnTheLastSplitsTheRange) {
    Install({Row("0", "", "A"), Row("4", "C", "C", 3), Row("7"), Row("10", "B", "", 1)});
    ASSERT_EQ(m_bar->m_vecSectionRange.size(), 2u);
    EXPECT_DOUBLE_EQ(m_bar->m_vecSectionRange[1].m_dStart, 4000);
    EXPECT_DOUBLE_EQ(Width(1, 0), 400);
}

TEST_F(BellyBarSectionTest, RowsWithoutSectionsReportEveryEnd) {
    Install({Row("0"), Row("10")});
    EXPECT_EQ(Errors(), (std::vector<CString>{"构件\"腹杆\"单元[1]的左节点无匹配的截面"}));
    EXPECT_TRUE(m_bar->m_mapCompSection.empty());
}

TEST(SectionInstInterpolation, TheBellyBarFormsFitBetweenTheEndsOrThroughAllEntries) {
    CVNM_SynModel model;
    CVND_SectionInst first;
    first.AddSubSection(section_inst_fixture::RectPart("R", 0, 0, 100, 200, 1));
    CVND_SectionInst middle;
    middle.AddSubSection(section_inst_fixture::RectPart("R", 0, 0, 500, 200, 1));
    CVND_SectionInst last;
    last.AddSubSection(section_inst_fixture::RectPart("R", 10, 0, 300, 200, 1));
    const std::vector<SectionInstAtPos> entries = {{0, &first}, {4000, &middle}, {10000, &last}};
    const auto width = [](const std::unique_ptr<CVND_SectionInst>& section) {
        return dynamic_cast<const CVND_SubSection_Rect&>(*section->GetSubSection(0)).m_l.GetValue();
    };
    EXPECT_DOUBLE_EQ(width(InterpolateSectionInst("", 5000, entries)), 200);
    EXPECT_DOUBLE_EQ(width(InterpolateSectionInst("", 12000, entries)), 300);
    // Through all three along one spline, not straight between neighbours
    // (which would give 400 and 300).
    EXPECT_NEAR(width(GetSectionInstAtPos("", 7000, entries)), 490, 3);
    EXPECT_NEAR(width(GetSectionInstAtPos("", 2000, entries)), 340, 3);
    EXPECT_EQ(InterpolateSectionInst("", 0, {}), nullptr);
    CVND_SectionInst empty;
    EXPECT_EQ(GetSectionInstAtPos("", 0, {{0, &first}, {1, &empty}}), nullptr) << "sub-section counts differ";
}

}  // namespace

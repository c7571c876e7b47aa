// Properties the user gives a sub-section win over the computed ones.
#include <gtest/gtest.h>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnRect2D.h"
#include "support/CapturingSink.h"

namespace {

// A numerical sub-section whose stored box spans x 0..1 and y 0..2, with
// every computed property 5.
CVND_SubSection Given(std::map<CString, CString> table, bool numerical = true) {
    CVND_SubSection sub;
    sub.m_strName = "桥面板";
    sub.m_bNumerical = numerical;
    sub.m_mapProperty = std::move(table);
    sub.m_Rect = CVnRect2D(0, 0, 1, 2);
    for (double* value : {&sub.m_fArea, &sub.m_fAreaM, &sub.m_fIy, &sub.m_fIz, &sub.m_fJ, &sub.m_fShearAreaY,
                          &sub.m_fShearAreaZ, &sub.m_fxC, &sub.m_fyC, &sub.m_fxs, &sub.m_fys, &sub.m_fIww})
        *value = 5;
    return sub;
}

}  // namespace

TEST(NumericalSection, EveryWordSetsItsProperty) {
    CapturingSink sink;
    CVND_SubSection sub = Given({{"面积A", "1.5"},     {"质量面积Am", "2.5"}, {"惯性矩Ix", "3e4"},
                                 {"惯性矩Iy", "4"},     {"扭转惯量J", "6"},    {"剪切面积Ax", "7"},
                                 {"剪切面积Ay", "8"},   {"形心Ox", "0.5"},     {"形心Oy", "1"},
                                 {"剪心Ox", "-0.25"},   {"剪心Oy", "0.75"},    {"翘曲惯矩Iww", "9"},
                                 {"理论厚度H", "300"}});
    sub.ReArrangeNumericalSection();
    EXPECT_EQ(sub.m_fArea, 1.5);
    EXPECT_EQ(sub.GetArea_M_K(true), 2.5);
    EXPECT_EQ(sub.m_fIy, 3e4);
    EXPECT_EQ(sub.m_fIz, 4);
    EXPECT_EQ(sub.m_fJ, 6);
    EXPECT_EQ(sub.m_fShearAreaY, 7);
    EXPECT_EQ(sub.m_fShearAreaZ, 8);
    EXPECT_EQ(sub.m_fxC, 0.5);
    EXPECT_EQ(sub.m_fyC, 1);
    EXPECT_EQ(sub.GetXs(), 0.25);
    EXPECT_EQ(sub.GetYs(), 0.75);
    EXPECT_EQ(sub.GetIww(), 9);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST(NumericalSection, TheSubWebTorsionAppliesToEverySubSectionAndTheTorsionWordWins) {
    struct Case {
        const char* what;
        bool numerical;
        std::map<CString, CString> table;
        double torsion;
        double area;
    } const cases[] = {
        {"computed sub-section", false, {{"子腹板扭转惯量J", "0.25"}, {"面积A", "3"}}, 0.25, 5},
        {"both torsion words", true, {{"子腹板扭转惯量J", "1"}, {"扭转惯量J", "2"}}, 2, 5},
        {"empty texts", true, {{"子腹板扭转惯量J", ""}, {"面积A", ""}}, 5, 5},
        {"not a number", true, {{"面积A", "abc"}}, 5, 0},
        {"leading number", true, {{"面积A", "12.5mm2"}}, 5, 12.5},
    };
    for (const Case& c : cases) {
        CVND_SubSection sub = Given(c.table, c.numerical);
        sub.ReArrangeNumericalSection();
        EXPECT_EQ(sub.m_fJ, c.torsion) << c.what;
        EXPECT_EQ(sub.m_fArea, c.area) << c.what;
    }
}

TEST(NumericalSection, TheShapeKindAlsoMarksANumericalSection) {
    CVND_SubSection sub = Given({{"面积A", "3"}}, false);
    sub.m_nShapeType = -999;
    sub.ReArrangeNumericalSection();
    EXPECT_EQ(sub.m_fArea, 3);
}

TEST(NumericalSection, ACentroidOutsideTheStoredBoxIsReportedAndKept) {
    struct Case {
        const char* word;
        const char* value;
        double x;
        double y;
        const char* message;
    } const cases[] = {
        {"形心Ox", "1.5", 1.5, 5, "截面\"箱梁_桥面板\"指定特性的形心Ox坐标超出了截面包围框"},
        {"形心Ox", "-0.1", -0.1, 5, "截面\"箱梁_桥面板\"指定特性的形心Ox坐标超出了截面包围框"},
        {"形心Oy", "2.5", 5, 2.5, "截面\"箱梁_桥面板\"指定特性的形心Oy坐标超出了截面包围框"},
        {"形心Ox", "1", 1, 5, nullptr},
    };
    CVND_SectionInst instance;
    instance.m_Basic.SetName("箱梁");
    for (const Case& c : cases) {
        CapturingSink sink;
        CVND_SubSection sub = Given({{c.word, c.value}});
        sub.SetSectionInst(&instance);
        sub.ReArrangeNumericalSection();
        EXPECT_EQ(sub.m_fxC, c.x) << c.value;
        EXPECT_EQ(sub.m_fyC, c.y) << c.value;
        if (c.message) {
            EXPECT_EQ(sink.Texts(hostlink::kMessageDataError), std::vector<CString>{c.message}) << c.value;
        } else {
            EXPECT_TRUE(sink.Messages().empty()) << c.value;
        }
    }
    // Without an instance the sub-section's own name is used.
    CapturingSink sink;
    CVND_SubSection alone = Given({{"形心Oy", "-1"}});
    alone.ReArrangeNumericalSection();
    EXPECT_TRUE(sink.Contains(hostlink::kMessageDataError, "截面\"桥面板\"指定特性的形心Oy坐标超出了截面包围框"));
}

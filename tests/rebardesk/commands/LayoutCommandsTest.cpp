// The longitudinal and side bar commands on the small girder (10 m long,
// 1 m deep, bottom edge at y 0): prompts with their remembered defaults,
// the bars they lay out and the undo steps they make.
#include <gtest/gtest.h>

#include <vector>

#include "rebardesk/commands/CMZongJinHandler.h"
#include "rebardesk/commands/ZongJinHandler.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/support/SteelEditorFixture.h"

namespace {

struct LayoutEditor : SteelEditorFixture {
    LayoutEditor() {
        ZongJinHandler::ResetDefaults();
        CMZongJinHandler::ResetDefaults();
        GetDefaultBarGrade(0).Set(20, 1, "HRB400");
        GetDefaultBarGrade(-1).Set(16, 1, "HPB300");
        viewport = AddElevationViewport();
    }
    // Starts the command and gives it the answers, typed one by one.
    void Run(const char* keyword, const std::vector<CString>& answers) {
        ASSERT_TRUE(view->StartCommand(keyword));
        for (const CString& answer : answers) view->SendCommandInput(answer, SV2::SV2_SOURCE_KEYBOARD);
    }
    std::vector<CString> Lines() { return view->GetCommandSession().TakeLines(); }
    std::vector<CLMSteelRefDataObject*> Bars() const {
        std::vector<CRefDataObject*> found;
        document->FindObject(RUNTIME_CLASS(CLMSteelRefDataObject), found);
        std::vector<CLMSteelRefDataObject*> bars;
        for (CRefDataObject* object : found) bars.push_back(dynamic_cast<CLMSteelRefDataObject*>(object));
        return bars;
    }

    CString viewport;
};

void LayoutExpectPoint(const CRefLinePoint& point, const char* xLine, double xOffset, const char* yLine, double yOffset,
                 CDblPoint at) {
    EXPECT_EQ(point.GetXRefLineName(), CString(xLine));
    EXPECT_DOUBLE_EQ(point.GetXOffset(), xOffset);
    EXPECT_EQ(point.GetYRefLineName(), CString(yLine));
    EXPECT_DOUBLE_EQ(point.GetYOffset(), yOffset);
    EXPECT_NEAR(point.GetPoint().x, at.x, 1e-9);
    EXPECT_NEAR(point.GetPoint().y, at.y, 1e-9);
}

TEST(LayoutCommands, ZjLaysOneBarAnOffsetAsOneUndoStepAndRemembersTheAnswers) {
    LayoutEditor editor;
    editor.Run("ZJ", {"80,-50", "100,200"});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    const std::vector<CString> lines = editor.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], CString("指定偏移距离(正值表示距梁底、负值表示距梁顶)<60,-60>"));
    const std::vector<CLMSteelRefDataObject*> bars = editor.Bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->GetName(), CString("N1"));
    EXPECT_EQ(bars[1]->GetName(), CString("N2"));
    ASSERT_EQ(bars[0]->m_vecControlPoint.size(), 2u);
    ASSERT_EQ(bars[1]->m_vecControlPoint.size(), 2u);
    // 80 up from the bottom edge, 50 down from the top edge (y 1000); 100
    // in from the left end, 200 in from the right end (x 10000).
    LayoutExpectPoint(bars[0]->m_vecControlPoint[0], "左端线", 100, "底缘线", 80, {100, 80});
    LayoutExpectPoint(bars[0]->m_vecControlPoint[1], "右端线", -200, "底缘线", 80, {9800, 80});
    LayoutExpectPoint(bars[1]->m_vecControlPoint[0], "左端线", 100, "顶缘线", -50, {100, 950});
    LayoutExpectPoint(bars[1]->m_vecControlPoint[1], "右端线", -200, "顶缘线", -50, {9800, 950});
    for (const CLMSteelRefDataObject* bar : bars) {
        EXPECT_DOUBLE_EQ(bar->m_dDiameter, 20);
        EXPECT_EQ(bar->m_strGrade, CString("HRB400"));
        EXPECT_EQ(bar->GetXieJin(), 0);
        EXPECT_FALSE(bar->IsSideZongJin());
        EXPECT_NE(bar->m_vecControlPoint[0].GetFlag(), 0);
        EXPECT_EQ(bar->m_vecControlPoint[1].GetFlag(), 0);
    }
    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_TRUE(editor.Bars().empty());

    editor.Run("ZJ", {"0"});
    EXPECT_EQ(editor.Lines().at(1), CString("指定偏移距离(正值表示距梁底、负值表示距梁顶)<80,-50>"));
    editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_ESCAPE);
    // The cancelled run still remembers the offset it accepted; Enter takes
    // it. One piece sets both end distances; offset 0 lies on the top edge.
    editor.Run("ZJ", {"", "5"});
    editor.Run("ZJ", {"0", "5,8"});
    const std::vector<CLMSteelRefDataObject*> later = editor.Bars();
    ASSERT_EQ(later.size(), 2u);
    LayoutExpectPoint(later[0]->m_vecControlPoint[0], "左端线", 5, "顶缘线", 0, {5, 1000});
    LayoutExpectPoint(later[0]->m_vecControlPoint[1], "右端线", -5, "顶缘线", 0, {9995, 1000});
    LayoutExpectPoint(later[1]->m_vecControlPoint[1], "右端线", -8, "顶缘线", 0, {9992, 1000});
}

TEST(LayoutCommands, ZjxSpreadsOneRowOverTheHeightAndCountsTheSideBars) {
    LayoutEditor editor;
    editor.Run("ZJX", {"100,300", "", "5"});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    const std::vector<CString> lines = editor.Lines();
    EXPECT_EQ(lines.at(1), CString("指定顶底偏移距离<200,200>"));
    EXPECT_EQ(lines.at(2), CString("指定左右端距<60,60>"));
    EXPECT_EQ(lines.at(3), CString("指定竖向布置根数<10>"));
    std::vector<CLMSteelRefDataObject*> bars = editor.Bars();
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->m_vecControlPoint.size(), 2u);
    // 1000 high: (1000 - 100 - 300) / 4 = 150 downwards from y 900.
    LayoutExpectPoint(bars[0]->m_vecControlPoint[0], "左端线", 60, "顶缘线", -100, {60, 900});
    LayoutExpectPoint(bars[0]->m_vecControlPoint[1], "右端线", -60, "顶缘线", -100, {9940, 900});
    EXPECT_EQ(bars[0]->m_vecSpacing, (std::vector<double>{-150, -150, -150, -150}));
    EXPECT_EQ(bars[0]->m_nSide, 1);
    EXPECT_TRUE(bars[0]->IsSideZongJin());
    EXPECT_DOUBLE_EQ(bars[0]->m_dDiameter, 16);

    // A count of one: the top bar alone; the second side bar gets flag 2.
    editor.Run("ZJX", {"", "", "1"});
    EXPECT_EQ(editor.Lines().at(1), CString("指定顶底偏移距离<100,300>"));
    bars = editor.Bars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[1]->m_nSide, 2);
    EXPECT_TRUE(bars[1]->m_vecSpacing.empty());
}

TEST(LayoutCommands, UnusableAnswersAskAgainAndAViewportWithoutAPlaneGetsNothing) {
    LayoutEditor editor;
    // No piece for a pair, a count of 0 and one that is no number: remark
    // 10 and the same prompt, the defaults unchanged.
    editor.Run("ZJX", {",", "", "", "0", "x"});
    EXPECT_TRUE(editor.view->IsCommandRunning());
    const std::vector<CString> lines = editor.Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], CString("输入无效，请重新输入!"));
    EXPECT_EQ(lines[3], CString("指定顶底偏移距离<200,200>"));
    EXPECT_EQ(lines[8], CString("输入无效，请重新输入!"));
    EXPECT_EQ(lines[9], CString("指定竖向布置根数<10>"));
    EXPECT_EQ(CMZongJinHandler::s_sideCount, 10);
    editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_ESCAPE);
    EXPECT_FALSE(editor.view->IsCommandRunning());
    EXPECT_TRUE(editor.Bars().empty());

    // An empty remembered text leaves nothing to take for Enter.
    ZongJinHandler::s_offsetsText.Empty();
    editor.Run("ZJ", {""});
    EXPECT_TRUE(editor.view->IsCommandRunning());
    editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_ESCAPE);

    // A viewport showing no plane: the prompts run, nothing is made.
    ASSERT_TRUE(editor.document->DeleteReferenceInstance(editor.PlaneOf(editor.viewport)));
    editor.Lines();
    editor.Run("ZJ", {"60", "0"});
    editor.Run("ZJX", {"", "", ""});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    EXPECT_TRUE(editor.Bars().empty());
}

TEST(LayoutCommands, PtDrawsABarFromLeftToRightAndRefusesASinglePoint) {
    LayoutEditor editor;
    ASSERT_TRUE(editor.view->StartCommand("PT"));
    editor.view->SendCommandInput("5000,500", SV2::SV2_SOURCE_PICK);
    editor.view->SendCommandInput("1000,200", SV2::SV2_SOURCE_PICK);
    editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_KEYBOARD);
    EXPECT_FALSE(editor.view->IsCommandRunning());
    std::vector<CLMSteelRefDataObject*> bars = editor.Bars();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->GetName(), CString("N1"));
    ASSERT_EQ(bars[0]->m_vecControlPoint.size(), 2u);
    EXPECT_NEAR(bars[0]->m_vecControlPoint[0].GetPoint().x, 1000, 1e-9);
    EXPECT_NEAR(bars[0]->m_vecControlPoint[0].GetPoint().y, 200, 1e-9);
    EXPECT_NEAR(bars[0]->m_vecControlPoint[1].GetPoint().x, 5000, 1e-9);
    EXPECT_NEAR(bars[0]->m_vecControlPoint[1].GetPoint().y, 500, 1e-9);
    EXPECT_EQ(bars[0]->m_nBentUp, 1);
    EXPECT_DOUBLE_EQ(bars[0]->m_dDiameter, 20);

    editor.Lines();
    ASSERT_TRUE(editor.view->StartCommand("PT"));
    editor.view->SendCommandInput("3000,300", SV2::SV2_SOURCE_PICK);
    editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_KEYBOARD);
    EXPECT_FALSE(editor.view->IsCommandRunning());
    EXPECT_EQ(editor.Lines().back(), CString("无法构成钢筋"));
    EXPECT_EQ(editor.Bars().size(), 1u);
}

}  // namespace

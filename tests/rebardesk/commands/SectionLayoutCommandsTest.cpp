// TS on the small girder's section line "底板" (1000 long): the row by
// spacing or by count and its read-only owner bar in the elevation
// template plane, one undo step; and CA, which clears the editor's
// viewports once the user agrees.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/hostlink/AskHook.h"
#include "platform/hostlink/MessageBox.h"
#include "rebardesk/commands/CAddSteelInSectionHandler.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"
#include "rebardesk/objects/CSteelSectionItemRefObject.h"
#include "rebardesk/objects/CSteelSectionRefObject.h"
#include "rebardesk/support/SteelEditorFixture.h"

namespace {

struct SectionLayoutEditor : SteelEditorFixture {
    SectionLayoutEditor() {
        CAddSteelInSectionHandler::ResetDefaults();
        GetDefaultGuJinGrade(nullptr).Set(20, 1, "HRB400");
        elevation = AddElevationViewport("模板");
        section = AddSectionViewport();
    }
    // The section line picked and the selection ended, then the typed
    // answers.
    void Run(const std::vector<CString>& answers) {
        ASSERT_TRUE(view->StartCommand("TS"));
        view->SendCommandInput("500,0", SV2::SV2_SOURCE_PICK);
        view->SendCommandInput(CString(), SV2::SV2_SOURCE_KEYBOARD);
        for (const CString& answer : answers) view->SendCommandInput(answer, SV2::SV2_SOURCE_KEYBOARD);
    }
    std::vector<CString> Lines() { return view->GetCommandSession().TakeLines(); }
    template <class Object>
    std::vector<Object*> Objects() const {
        std::vector<CRefDataObject*> found;
        document->FindObject(RUNTIME_CLASS(Object), found);
        std::vector<Object*> objects;
        for (CRefDataObject* object : found) objects.push_back(dynamic_cast<Object*>(object));
        return objects;
    }

    CString elevation;
    CString section;
};

TEST(SectionLayoutCommands, TsLaysARowBySpacingWithItsOwnerBarAsOneUndoStep) {
    SectionLayoutEditor editor;
    editor.Run({"50", "100,200", "40,40", "200"});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    const std::vector<CString> lines = editor.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], CString("请选择沿着那根线布置"));
    EXPECT_EQ(lines[2], CString("指定钢筋中心距离边缘距离<60>:"));
    EXPECT_EQ(lines[3], CString("指定纵向范围<0,0>:"));
    EXPECT_EQ(lines[4], CString("指定首尾偏距<60,60>:"));
    EXPECT_EQ(lines[5], CString("输入布置间距[或布置根数(C)]<100>:"));
    const std::vector<CSteelSectionRefObject*> rows = editor.Objects<CSteelSectionRefObject>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_strLayoutLine, CString("底板"));
    EXPECT_EQ(rows[0]->m_dOffset, 50);
    // trunc((1000 - 80) / 200) = 4 bars by 200 from 40, then 1000 - 40.
    std::vector<double> positions;
    EXPECT_EQ(GetSectionSpacings(*rows[0], positions), 5);
    EXPECT_EQ(positions, (std::vector<double>{40, 200, 200, 200, 320}));
    EXPECT_EQ(rows[0]->GetItemIDs().size(), 5u);
    EXPECT_EQ(CAddSteelInSectionHandler::s_sectionCount, 4);

    // The owner lies in the existing template plane, bound to the bottom
    // edge 50 down, from 100 to 200 short of the right end.
    const CLMSteelRefDataObject* owner = GetOwnerLMSteel(*rows[0]);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->GetRefPlaneKey(), editor.PlaneOf(editor.elevation));
    EXPECT_TRUE(owner->IsReadOnly());
    EXPECT_EQ(owner->m_vecSectionItemID, rows[0]->GetItemIDs());
    ASSERT_EQ(owner->m_vecControlPoint.size(), 2u);
    EXPECT_EQ(owner->m_vecControlPoint[0].GetYRefLineName(), CString("底缘线"));
    EXPECT_DOUBLE_EQ(owner->m_vecControlPoint[0].GetYOffset(), -50);
    EXPECT_NEAR(owner->m_vecControlPoint[0].GetPoint().x, 100, 1e-9);
    EXPECT_NEAR(owner->m_vecControlPoint[1].GetPoint().x, 9800, 1e-9);
    EXPECT_NEAR(owner->m_vecControlPoint[1].GetPoint().y, -50, 1e-9);

    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_TRUE(editor.Objects<CSteelSectionRefObject>().empty());
    EXPECT_TRUE(editor.Objects<CLMSteelRefDataObject>().empty());
}

TEST(SectionLayoutCommands, TsByCountSpreadsTheBarsAndRefusesUnusableAnswers) {
    SectionLayoutEditor editor;
    // An edge distance of 0, a negative last offset and a count of 0 are
    // refused; then 5 bars over 1000 - 120 from 60.
    editor.Run({"0", "", "", "60,-1", "", "c", "0", "5"});
    EXPECT_FALSE(editor.view->IsCommandRunning());
    const std::vector<CString> lines = editor.Lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[3], CString("输入无效，请重新输入!"));
    EXPECT_EQ(lines[7], CString("输入值不能为负，请重新输入!"));
    EXPECT_EQ(lines[10], CString("输入布置根数<15>:"));
    EXPECT_EQ(lines[11], CString("输入无效，请重新输入!"));
    const std::vector<CSteelSectionRefObject*> rows = editor.Objects<CSteelSectionRefObject>();
    ASSERT_EQ(rows.size(), 1u);
    std::vector<double> positions;
    GetSectionSpacings(*rows[0], positions);
    EXPECT_EQ(positions, (std::vector<double>{60, 220, 220, 220, 220}));
}

TEST(SectionLayoutCommands, TsMakesTheTemplateViewportOnceAndBindsAnLhbRowToTheBottomEdge) {
    // The girder's planes: elevation "立面" (edges at y -1000 and 1000) and
    // a section with the bottom line "LHB" from (-500, -1000) to (500, -1000).
    RebarEditor editor;
    CAddSteelInSectionHandler::ResetDefaults();
    editor.AddViewport("断面", "断面布置", "断面");
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(editor.view->StartCommand("TS"));
        editor.view->SendCommandInput("300,-1000", SV2::SV2_SOURCE_PICK);
        for (int i = 0; i < 6; ++i) editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_KEYBOARD);
        EXPECT_FALSE(editor.view->IsCommandRunning());
    }
    const auto& viewports = editor.view->GetDataBase()->GetViewports();
    ASSERT_EQ(viewports.size(), 2u);
    EXPECT_EQ(viewports[1]->GetWndInfo().GetName(), CString("模板"));
    EXPECT_EQ(viewports[1]->GetWndInfo().GetFullName(), CString("\\立面布置\\立面"));
    std::vector<CRefDataObject*> bars;
    editor.document->FindObject(RUNTIME_CLASS(CLMSteelRefDataObject), bars);
    ASSERT_EQ(bars.size(), 2u);
    const auto* bar = dynamic_cast<CLMSteelRefDataObject*>(bars[0]);
    ASSERT_EQ(bar->m_vecControlPoint.size(), 2u);
    EXPECT_EQ(bar->GetRefPlaneKey(), editor.PlaneOf(viewports[1]->GetViewportID()));
    EXPECT_EQ(bar->m_vecControlPoint[0].GetYRefLineName(), CString("底缘线"));
    EXPECT_DOUBLE_EQ(bar->m_vecControlPoint[0].GetYOffset(), 60);
    EXPECT_NEAR(bar->m_vecControlPoint[0].GetPoint().y, -940, 1e-9);
}

TEST(SectionLayoutCommands, CaRemovesEveryViewportOnlyWhenConfirmed) {
    SectionLayoutEditor editor;
    int asked = 0;
    int answer = hostlink::kAnswerCancel;
    const hostlink::MessageBoxHookScope hook([&](const CString& text, int) {
        ++asked;
        EXPECT_EQ(text, CString("所有数据将会被清除，确认是否继续"));
        return answer;
    });
    ASSERT_TRUE(editor.view->StartCommand("CA"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(editor.view->GetDataBase()->GetViewports().size(), 2u);
    answer = hostlink::kAnswerOk;
    editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_KEYBOARD);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(editor.view->GetDataBase()->GetViewports().empty());
    EXPECT_FALSE(editor.view->IsCommandRunning());
}

}  // namespace

// Without a viewport named "模板" and without an elevation template "立面"
// there is no plane for the owner bar: the row is refused, said on the
// command line, and nothing is made (no row, no items, no undo step).
TEST(SectionLayoutCommands, TsWithoutAnElevationPlaneForTheOwnerIsRefused) {
    SteelEditorFixture editor;
    CAddSteelInSectionHandler::ResetDefaults();
    editor.AddSectionViewport();
    ASSERT_TRUE(editor.view->StartCommand("TS"));
    editor.view->SendCommandInput("500,0", SV2::SV2_SOURCE_PICK);
    for (int i = 0; i < 5; ++i) editor.view->SendCommandInput(CString(), SV2::SV2_SOURCE_KEYBOARD);
    EXPECT_FALSE(editor.view->IsCommandRunning());
    const std::vector<CString> lines = editor.view->GetCommandSession().TakeLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), CString(CAddSteelInSectionHandler::kNoOwnerPlaneText));
    std::vector<CRefDataObject*> made;
    editor.document->FindObject(RUNTIME_CLASS(CSteelSectionRefObject), made);
    EXPECT_TRUE(made.empty());
    editor.document->FindObject(RUNTIME_CLASS(CSteelSectionItemRefObject), made);
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(editor.document->Undo(1)) << "nothing to undo";
}

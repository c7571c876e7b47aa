// The elevation bar's context menu: its items by the bar and the number of
// operated bars, the quick edits dealt out over the operated bars in one
// undo step, refused on bars that may not change, and hiding in the view.
#include <gtest/gtest.h>

#include <algorithm>

#include "rebardesk/dialogs/CSimpleInputDialogEx.h"
#include "rebardesk/drawing/CLMSteelObject.h"
#include "rebardesk/support/SteelEditorFixture.h"
#include "support/CapturingSink.h"

namespace {

struct LMSteelObjectMenuTest : ::testing::Test {
    LMSteelObjectMenuTest() : viewport(editor.AddElevationViewport()) {}

    unsigned Add(const char* name, double diameter) {
        auto* bar = new CLMSteelRefDataObject;
        bar->SetName(name);
        bar->SetRefPlaneKey(editor.PlaneOf(viewport));
        bar->SetCreateViewportID(viewport);
        bar->m_strGrade = "HRB400";
        bar->m_dDiameter = diameter;
        CRefLinePoint start, end;
        start.SetRefLines("左端线", "底缘线", 100, 60);
        end.SetRefLines("左端线", "底缘线", 3000, 60);
        bar->m_vecControlPoint = {start, end};
        return editor.document->Add(bar, true);
    }
    CLMSteelRefDataObject* Get(unsigned id) const {
        return dynamic_cast<CLMSteelRefDataObject*>(editor.document->Find(id));
    }
    CLMSteelObject Bind(unsigned id) const {
        CLMSteelObject entity;
        entity.SetRefDataKey(id);
        entity.SetP0Data(editor.document);
        entity.SetViewPort(viewport);
        entity.SyncFromDocument();
        return entity;
    }
    std::vector<CString> Texts(CLMSteelObject& entity, const std::vector<unsigned>& operated) {
        entity.SetMenuOperatedKeys(operated);
        std::vector<SV2::CObjectMenuItem> items;
        entity.GetMenuItems(items);
        std::vector<CString> texts;
        for (const SV2::CObjectMenuItem& item : items) texts.push_back(item.m_strText);
        return texts;
    }
    // Runs the item on the operated bars, typing the text into its dialog;
    // false when the menu does not offer it.
    bool Run(CLMSteelObject& entity, const CString& text, const std::vector<unsigned>& operated, const CString& typed) {
        entity.SetMenuOperatedKeys(operated);
        std::vector<SV2::CObjectMenuItem> items;
        entity.GetMenuItems(items);
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& entry) { return entry.m_strText == text; });
        if (item == items.end()) return false;
        const CModalDriverScope driver([typed](CDialog& dialog) {
            dialog.AnswerControl(CSimpleInputDialogEx::kInputID, typed);
            dialog.ClickButton(IDOK);
        });
        entity.OnMenuCommand(item->m_nIndex);
        return true;
    }

    CapturingSink sink;
    SteelEditorFixture editor;
    CString viewport;
};

TEST_F(LMSteelObjectMenuTest, TwoOperatedBarsAreOfferedTheEditsAndShowsWithoutHideAll) {
    const unsigned first = Add("N1", 20), second = Add("N2", 20);
    CLMSteelObject entity = Bind(first);
    const std::vector<CString> shows{"隐藏", "单独显示", "全部显示"};
    std::vector<CString> expected{"修改名称", "修改直径", "修改钢种", "修改横向根数", "设置骨架", ""};
    expected.insert(expected.end(), shows.begin(), shows.end());
    expected.insert(expected.end(), {"", "显示箍筋", "显示斜筋", "显示纵筋"});
    EXPECT_EQ(Texts(entity, {first, second}), expected);
    // One bar gets "全部隐藏" too; a read-only document none of the edits.
    EXPECT_EQ(Texts(entity, {first}).size(), expected.size() + 1);
    editor.document->m_nReadOnly = 1;
    const std::vector<CString> locked = Texts(entity, {first});
    EXPECT_EQ(std::count(locked.begin(), locked.end(), CString("修改直径")), 0);
    EXPECT_EQ(locked.front(), CString("隐藏"));
}

TEST_F(LMSteelObjectMenuTest, ListEditsDealTheEntriesOutInOneUndoStepAndSkipBarsThatMayNotChange) {
    const unsigned first = Add("N1", 20), second = Add("N2", 20), linked = Add("N3", 20);
    Get(linked)->SetLinkedCopy(true);
    CLMSteelObject entity = Bind(first);
    ASSERT_TRUE(Run(entity, "修改直径", {first, second, linked}, "12,14,16"));
    EXPECT_DOUBLE_EQ(Get(first)->m_dDiameter, 12);
    EXPECT_DOUBLE_EQ(Get(second)->m_dDiameter, 14);
    EXPECT_DOUBLE_EQ(Get(linked)->m_dDiameter, 20);
    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_DOUBLE_EQ(Get(first)->m_dDiameter, 20);
    EXPECT_DOUBLE_EQ(Get(second)->m_dDiameter, 20);

    ASSERT_TRUE(Run(entity, "修改直径", {first, second}, SV2::kMultiPropertyValue));
    EXPECT_DOUBLE_EQ(Get(first)->m_dDiameter, 20);

    ASSERT_TRUE(Run(entity, "修改名称", {first, second}, "A1,A2"));
    EXPECT_EQ(Get(first)->GetName(), CString("A1"));
    EXPECT_EQ(Get(second)->GetName(), CString("A2"));

    ASSERT_TRUE(Run(entity, "设置骨架", {first, second}, ""));
    EXPECT_EQ(Get(first)->m_nFirstAttribute, 1);
    EXPECT_EQ(Get(second)->m_nFirstAttribute, 1);

    Get(first)->SetReadOnly(TRUE);
    EXPECT_FALSE(Run(entity, "修改直径", {first, second}, "30"));
    EXPECT_DOUBLE_EQ(Get(second)->m_dDiameter, 20);
}

TEST_F(LMSteelObjectMenuTest, HideTakesTheOperatedBarsOutOfTheViewAndShowAloneTheOthers) {
    const unsigned first = Add("N1", 20), second = Add("N2", 20);
    CLMSteelObject entity = Bind(first);
    ASSERT_TRUE(Run(entity, "隐藏", {first}, ""));
    EXPECT_FALSE(Get(first)->IsCanShowByViewport(viewport));
    EXPECT_TRUE(Get(second)->IsCanShowByViewport(viewport));
    ASSERT_TRUE(Run(entity, "全部显示", {second}, ""));
    EXPECT_TRUE(Get(first)->IsCanShowByViewport(viewport));
    ASSERT_TRUE(Run(entity, "单独显示", {first}, ""));
    EXPECT_TRUE(Get(first)->IsCanShowByViewport(viewport));
    EXPECT_FALSE(Get(second)->IsCanShowByViewport(viewport));
}

}  // namespace

// The densification dialog's zone ends picked in the view through the
// point command: the pick comes back measured from the origin, Esc brings
// the dialog back unchanged, and a dialog that is gone is never told.
#include <gtest/gtest.h>

#include "rebardesk/commands/CPickPointHandler.h"
#include "rebardesk/dialogs/CGJJiaMiDlg.h"
#include "rebardesk/support/SteelEditorFixture.h"

namespace {

struct GJJiaMiEditor {
    GJJiaMiEditor() {
        editor.AddElevationViewport();
        dialog = editor.view->GetJMDlg();
        dialog->m_pDocument = editor.document;
        dialog->m_ptOrigin = CDblPoint(1000, 0);
        dialog->m_strZoneStart = "L";
        dialog->m_strZoneEnd = "R";
        dialog->ShowForObject(20, 30, nullptr);
    }
    SteelEditorFixture editor;
    CGJJiaMiDlg* dialog = nullptr;
};

TEST(GJJiaMiDlg, APickedZoneEndIsWrittenFromTheOriginAndEscBringsTheDialogBack) {
    GJJiaMiEditor fixture;
    CGJJiaMiDlg& dialog = *fixture.dialog;
    CRebarDeskView& view = *fixture.editor.view;
    ASSERT_TRUE(dialog.ClickButton(CGJJiaMiDlg::kPickStartID));
    EXPECT_FALSE(dialog.IsModelessShown());
    EXPECT_EQ(view.GetRunningCommand().CompareNoCase("point"), 0);
    ASSERT_TRUE(view.SendCommandInput("3500,0", SV2::SV2_SOURCE_PICK));
    EXPECT_EQ(win32::PumpMessages(), 1);
    EXPECT_TRUE(dialog.IsModelessShown());
    EXPECT_EQ(dialog.m_strZoneStart, CString("2500"));
    EXPECT_EQ(dialog.m_strZoneEnd, CString("R"));

    // Esc shows the dialog again and tells it nothing.
    ASSERT_TRUE(dialog.ClickButton(CGJJiaMiDlg::kPickEndID));
    ASSERT_TRUE(view.SendCommandInput(CString(), SV2::SV2_SOURCE_ESCAPE));
    EXPECT_EQ(win32::PumpMessages(), 0);
    EXPECT_TRUE(dialog.IsModelessShown());
    EXPECT_EQ(dialog.m_strZoneEnd, CString("R"));
    EXPECT_FALSE(view.IsCommandRunning());

    // Enter ends the pick on the previous point: the end takes 2500 too.
    ASSERT_TRUE(dialog.ClickButton(CGJJiaMiDlg::kPickEndID));
    EXPECT_EQ(CPickPointHandler::m_strPickTag, CString("E"));
    ASSERT_TRUE(view.SendCommandInput("不是点", SV2::SV2_SOURCE_KEYBOARD));
    EXPECT_TRUE(view.IsCommandRunning());
    ASSERT_TRUE(view.SendCommandInput(CString(), SV2::SV2_SOURCE_KEYBOARD));
    EXPECT_EQ(win32::PumpMessages(), 1);
    EXPECT_EQ(dialog.m_strZoneEnd, CString("2500"));
}

TEST(GJJiaMiDlg, APickWithoutDocumentStartsNothingAndAGoneWindowIsNotTold) {
    CPickPointHandler::StartPointPick(nullptr, nullptr, "S");
    EXPECT_EQ(CPickPointHandler::m_strPickTag, CString("S"));
    EXPECT_EQ(CPickPointHandler::m_pNotifyWnd, nullptr);
    auto fixture = std::make_unique<GJJiaMiEditor>();
    CRebarDeskView& view = *fixture->editor.view;
    ASSERT_TRUE(fixture->dialog->ClickButton(CGJJiaMiDlg::kPickStartID));
    fixture->dialog->EndModeless(IDCANCEL);
    ASSERT_TRUE(view.SendCommandInput("3500,0", SV2::SV2_SOURCE_PICK));
    EXPECT_EQ(win32::PumpMessages(), 0);
    EXPECT_EQ(CPickPointHandler::m_pNotifyWnd, nullptr);
}

}  // namespace

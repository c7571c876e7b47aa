// The line-choice dialog: its offset row, a current line it does not offer,
// and the "..." that ends it as cancelled, keeps its record and sends the
// user to the view.
#include <gtest/gtest.h>

#include "platform/afx/CComboBox.h"
#include "platform/afx/CDialog.h"
#include "rebardesk/dialogs/CGTendonSymmetricDialog.h"
#include "rebardesk/support/SteelEditorFixture.h"

namespace {

TEST(TendonSymmetricDialog, ShowsItsOffsetRowByLabelAndKeepsALineItDoesNotOffer) {
    const struct {
        const char* offsetLabel;
        const char* current;
        int selected;
        const char* chosen;
        const char* offset;
    } rows[] = {
        // The offset row with its label takes a new offset; the current line
        // is offered.
        {"偏移距离", "B", 1, "B", "75"},
        // No label hides the row, which takes no typing, and OK still reads
        // its text; a current line that is not offered selects nothing and
        // stays chosen.
        {"", "Z", CB_ERR, "Z", "50"},
    };
    for (const auto& row : rows) {
        CGTendonSymmetricDialog dialog(nullptr);
        dialog.SetRefLineChoices({"A", "B"}, row.current);
        dialog.GetInfo().m_strOffsetLabel = row.offsetLabel;
        dialog.GetInfo().m_strOffset = "50";
        bool visible = false;
        int selected = -2;
        const CModalDriverScope driver([&](CDialog& shown) {
            visible = shown.GetDlgItem(CGTendonSymmetricDialog::kOffsetID)->IsWindowVisible();
            selected = shown.GetDlgItemAs<CComboBox>(CGTendonSymmetricDialog::kLineID)->GetCurSel();
            shown.AnswerControl(CGTendonSymmetricDialog::kOffsetID, "75");
            shown.ClickButton(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << row.current;
        EXPECT_EQ(visible, *row.offsetLabel != '\0') << row.current;
        EXPECT_EQ(selected, row.selected) << row.current;
        EXPECT_EQ(dialog.GetChosenName(), CString(row.chosen)) << row.current;
        EXPECT_EQ(dialog.GetInfo().m_strOffset, CString(row.offset)) << row.current;
    }
}

TEST(TendonSymmetricDialog, ThePickButtonEndsItCancelledKeepsItsRecordAndStartsTheAxisPick) {
    SteelEditorFixture editor;
    editor.AddElevationViewport();
    CGTendonSymmetricDialog dialog(editor.document, "更改参考线", "X参考线", "X_V", nullptr);
    dialog.SetRefLineChoices({"左端线", "右端线", "无"}, "左端线");
    const CModalDriverScope driver([](CDialog& shown) {
        shown.AnswerControl(CGTendonSymmetricDialog::kLineID, "右端线");
        shown.ClickButton(CGTendonSymmetricDialog::kPickID);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const SymmetryInfo& pending = CGTendonSymmetricDialog::PendingInfo();
    EXPECT_EQ(pending.m_pDocument, editor.document);
    EXPECT_EQ(pending.m_strCaption, CString("更改参考线"));
    EXPECT_EQ(pending.m_strCallerText, CString("X_V"));
    EXPECT_EQ(pending.m_strChosen, CString("右端线"));
    EXPECT_EQ(pending.m_vecChoices.size(), 3u);
    // Nothing selected to start on: the pick ends at once.
    EXPECT_FALSE(editor.view->IsCommandRunning());
    EXPECT_EQ(editor.view->GetCommandSession().TakeLines().back(), CString("命令: SREF"));
}

}  // namespace

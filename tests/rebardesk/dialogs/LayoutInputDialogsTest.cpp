// The small layout dialogs: the vertical layout's three lists and their
// tips, and the longitudinal layout's texts with its own or the given
// captions.
#include <gtest/gtest.h>

#include "rebardesk/dialogs/CVerLayoutDlg.h"
#include "rebardesk/dialogs/CZXDlg.h"

namespace {

TEST(VerLayoutDlg, ShowsAndReturnsItsThreeListsWithATipOnEach) {
    CVerLayoutDlg dialog(nullptr);
    dialog.m_strTop = "100,120";
    dialog.m_strBottom = "500";
    dialog.m_strCount = "3,4";
    CString title, tip;
    const CModalDriverScope driver([&](CDialog& shown) {
        auto& layout = dynamic_cast<CVerLayoutDlg&>(shown);
        CString top;
        layout.GetDlgItemText(CVerLayoutDlg::kTopID, top);
        EXPECT_EQ(top, CString("100,120"));
        EXPECT_TRUE(layout.GetToolTip(CVerLayoutDlg::kBottomID, title, tip));
        // No check of its own: a count that is no number comes back as typed.
        layout.AnswerControl(CVerLayoutDlg::kCountID, "x");
        shown.ClickButton(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(title, CString("底部偏距"));
    EXPECT_EQ(tip, CString("最下边的钢筋距离构造底缘线的距离"));
    EXPECT_EQ(dialog.m_strCount, CString("x"));
    EXPECT_EQ(dialog.m_strTop, CString("100,120"));
}

TEST(ZXDlg, KeepsItsOwnCaptionsUnlessGivenOthersAndEndsWithoutAnObject) {
    for (const bool overridden : {false, true}) {
        CZXDlg dialog(nullptr);
        if (overridden) {
            dialog.m_strCaption = "箍筋加密";
            dialog.m_strCountLabel = "肢数";
        }
        dialog.m_strSpacing = "100";
        CString caption, spacing, count;
        const CModalDriverScope driver([&](CDialog& shown) {
            shown.GetWindowText(caption);
            shown.GetDlgItemText(CZXDlg::kSpacingLabelID, spacing);
            shown.GetDlgItemText(CZXDlg::kCountLabelID, count);
            shown.AnswerControl(CZXDlg::kCountID, "5");
            shown.ClickButton(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(caption, CString(overridden ? "箍筋加密" : "纵向布置"));
        EXPECT_EQ(spacing, CString("间距(mm)"));
        EXPECT_EQ(count, CString(overridden ? "肢数" : "根数"));
        EXPECT_EQ(dialog.m_strSpacing, CString("100"));
        EXPECT_EQ(dialog.m_strCount, CString("5"));
    }
}

}  // namespace

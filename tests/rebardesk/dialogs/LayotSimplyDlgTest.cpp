// The stirrup property dialog: grades kept when not listed, the horizontal
// direction only for ordinary stirrups, the sub-section list.
#include <gtest/gtest.h>

#include "platform/afx/CComboBox.h"
#include "rebardesk/dialogs/CLayotSimplyDlg.h"

namespace {

INT_PTR LayotSimplyRun(CLayotSimplyDlg& dialog, const std::function<void(CDialog&)>& user) {
    CModalDriverScope driver([&](CDialog& shown) { user(shown); });
    return dialog.DoModal();
}

bool LayotSimplyHorizontalShown(const CDialog& shown) {
    bool all = true, none = true;
    for (int id : {CLayotSimplyDlg::kHorizontalDiameterID, CLayotSimplyDlg::kHorizontalLegCountID,
                   CLayotSimplyDlg::kHorizontalGroupID, CLayotSimplyDlg::kVerticalGroupID}) {
        const bool visible = shown.GetDlgItem(id)->IsWindowVisible() != FALSE;
        all = all && visible;
        none = none && !visible;
    }
    EXPECT_TRUE(all || none);
    return all;
}

CString LayotSimplyText(const CDialog& shown, int id) {
    CString text;
    shown.GetDlgItemText(id, text);
    return text;
}

TEST(LayotSimplyDlg, AGradeOutsideTheListIsKeptAndNoSubSectionsDisableTheirList) {
    CLayotSimplyDlg dialog(nullptr);
    dialog.m_strGrade = "HRB500";
    dialog.m_vecGradeNames = {"HRB400", "HPB300"};
    int gradeSelection = 0;
    bool subSectionsEnabled = true;
    EXPECT_EQ(LayotSimplyRun(dialog,
                             [&](CDialog& shown) {
                                 gradeSelection = shown.GetDlgItemAs<CComboBox>(CLayotSimplyDlg::kGradeID)->GetCurSel();
                                 CWnd* subSections = shown.GetDlgItem(CLayotSimplyDlg::kSubSectionID);
                                 subSectionsEnabled = subSections->IsWindowEnabled() != FALSE;
                                 shown.ClickButton(IDOK);
                             }),
              IDOK);
    EXPECT_EQ(gradeSelection, CB_ERR);
    EXPECT_FALSE(subSectionsEnabled);
    EXPECT_EQ(dialog.m_strGrade, CString("HRB500"));

    dialog.m_vecGradeNames.clear();
    LayotSimplyRun(dialog, [](CDialog& shown) { shown.ClickButton(IDOK); });
    EXPECT_EQ(dialog.m_strGrade, CString("HRB500"));
}

TEST(LayotSimplyDlg, OnlyOrdinaryStirrupsShowTheHorizontalDirection) {
    CLayotSimplyDlg dialog(nullptr);
    dialog.m_vecKindNames = {"普通箍筋", "螺旋箍筋"};
    dialog.m_strKind = "螺旋箍筋";
    dialog.m_vecSubSectionNames = {"腹板", "顶板"};
    dialog.m_strSubSection = "顶";
    LayotSimplyRun(dialog, [](CDialog& shown) {
        EXPECT_FALSE(LayotSimplyHorizontalShown(shown));
        EXPECT_EQ(LayotSimplyText(shown, CLayotSimplyDlg::kLegCountLabelID), CString("并置根数"));
        EXPECT_EQ(shown.GetDlgItemAs<CComboBox>(CLayotSimplyDlg::kSubSectionID)->GetCurSel(), 1);
        ASSERT_TRUE(shown.SelectEntry(CLayotSimplyDlg::kKindID, 0));
        EXPECT_TRUE(LayotSimplyHorizontalShown(shown));
        EXPECT_EQ(LayotSimplyText(shown, CLayotSimplyDlg::kLegCountLabelID), CString("肢数"));
        shown.EnterText(CLayotSimplyDlg::kHorizontalLegCountID, "4");
        shown.ClickButton(IDOK);
    });
    EXPECT_EQ(dialog.m_strKind, CString("普通箍筋"));
    EXPECT_EQ(dialog.m_nHorizontalLegCount, 4);

    dialog.m_vecKindNames.clear();
    dialog.m_strKind = "普通箍筋";
    LayotSimplyRun(dialog, [](CDialog& shown) {
        EXPECT_FALSE(LayotSimplyHorizontalShown(shown));
        shown.ClickButton(IDCANCEL);
    });
}

}  // namespace

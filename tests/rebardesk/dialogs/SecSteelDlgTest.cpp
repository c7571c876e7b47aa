// The section bar dialog, the sub-sections offered at a stirrup group, and
// the view's property dialogs shown at a point and answered there, as the
// host's script answers them.
#include <gtest/gtest.h>

#include "platform/afx/CComboBox.h"
#include "rebardesk/dialogs/CLayotSimplyDlg.h"
#include "rebardesk/dialogs/CSecSteelDlg.h"
#include "rebardesk/objects/CGuJinRefObj.h"
#include "rebardesk/support/SteelEditorFixture.h"

namespace {

TEST(SecSteelDlg, GradeByPrefixForceDirectionByCodeAndTheRowReadBack) {
    CSecSteelDlg dialog(nullptr);
    dialog.m_strLineName = "底板";
    dialog.m_strBarName = "N1";
    dialog.m_dOffset = 60;
    dialog.m_strSpacing = "7*100";
    dialog.m_strGrade = "hrb4";
    dialog.m_vecGradeNames = {"HPB300", "HRB400"};
    dialog.m_nForceDirection = 1;
    CString shownGrade, shownDirection;
    bool nameEditable = true;
    const CModalDriverScope driver([&](CDialog& shown) {
        auto* grades = shown.GetDlgItemAs<CComboBox>(CSecSteelDlg::kGradeID);
        grades->GetLBText(grades->GetCurSel(), shownGrade);
        auto* directions = shown.GetDlgItemAs<CComboBox>(CSecSteelDlg::kForceDirectionID);
        directions->GetLBText(directions->GetCurSel(), shownDirection);
        nameEditable = shown.EnterText(CSecSteelDlg::kBarNameID, "N9");
        EXPECT_TRUE(shown.AnswerControl(CSecSteelDlg::kOffsetID, "120"));
        EXPECT_TRUE(shown.AnswerControl(CSecSteelDlg::kForceDirectionID, "My和Mz方向"));
        EXPECT_TRUE(shown.AnswerControl(CSecSteelDlg::kSkeletonID, "1"));
        shown.ClickButton(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownGrade, CString("HRB400"));
    EXPECT_EQ(shownDirection, CString("Mz方向"));
    EXPECT_FALSE(nameEditable);
    EXPECT_EQ(dialog.m_strBarName, CString("N1"));
    EXPECT_EQ(dialog.m_strGrade, CString("HRB400"));
    EXPECT_DOUBLE_EQ(dialog.m_dOffset, 120);
    EXPECT_EQ(dialog.m_strSpacing, CString("7*100"));
    EXPECT_EQ(dialog.m_nForceDirection, 2);
    EXPECT_EQ(dialog.m_nSkeleton, 1);
}

TEST(SecSteelDlg, AGradeNoEntryBeginsWithIsKept) {
    CSecSteelDlg dialog(nullptr);
    dialog.m_strGrade = "HRB500";
    dialog.m_vecGradeNames = {"HRB400"};
    const CModalDriverScope driver([](CDialog& shown) { shown.ClickButton(IDOK); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strGrade, CString("HRB500"));
}

TEST(SecSteelDlg, TheViewsStirrupDialogIsAnsweredWhereItIsShown) {
    SteelEditorFixture editor;
    const CString viewport = editor.AddElevationViewport();
    auto* stirrup = new CGuJinRefObj;
    stirrup->SetName("GJ1");
    stirrup->SetRefPlaneKey(editor.PlaneOf(viewport));
    editor.document->Add(stirrup, false);
    // No project steel data behind the document: no sub-sections.
    EXPECT_TRUE(GetSubSecNamesAtObject(*stirrup).empty());

    CLayotSimplyDlg* dialog = editor.view->GetLayotSimplyDlg();
    ASSERT_NE(dialog, nullptr);
    dialog->m_vecGradeNames = editor.materials;
    dialog->m_strGrade = "HPB300";
    dialog->ShowForObject(120, 80, stirrup);
    ASSERT_TRUE(dialog->IsModelessShown());
    EXPECT_EQ(CQVPreDataBaseDialog::GetShownDialogs().back(), dialog);
    EXPECT_FALSE(dialog->GetDlgItem(CLayotSimplyDlg::kSubSectionID)->IsWindowEnabled());
    EXPECT_TRUE(dialog->AnswerControl(CLayotSimplyDlg::kDiameterID, "12"));
    EXPECT_TRUE(dialog->AnswerControl(CLayotSimplyDlg::kGradeID, "HRB400"));
    ASSERT_TRUE(dialog->ClickButton(IDOK));
    EXPECT_FALSE(dialog->IsModelessShown());
    EXPECT_DOUBLE_EQ(dialog->m_dDiameter, 12);
    EXPECT_EQ(dialog->m_strGrade, CString("HRB400"));
}

}  // namespace

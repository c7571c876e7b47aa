// The volumetric reinforcement ratio dialog, run by the command "Ratio":
// its grid of the steel entry's ratios with the plane's x lines to choose
// from, and OK writing an edited list as one project undo step.
#include <gtest/gtest.h>

#include <vector>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CDialog.h"
#include "rebardesk/dialogs/CPJLDlg.h"
#include "rebardesk/support/SteelEditorFixture.h"
#include "support/rebar/RebarSteelProject.h"

namespace {

TEST(PJLDlg, RatioShowsTheListAndWritesAnEditedOneAsOneProjectStep) {
    SteelEditorFixture editor;
    RebarSteelProject project(editor);
    editor.AddElevationViewport();
    int shown = 0;
    {
        // No ratio yet: one empty row; OK without an edit writes nothing
        // and ends the command.
        const CModalDriverScope driver([&](CDialog& dialog) {
            ++shown;
            CQVDataBase& grid = dynamic_cast<CPJLDlg&>(dialog).GetGridData();
            EXPECT_EQ(grid.GetRowCount() - grid.GetFixedRows(), 1);
            EXPECT_EQ(grid.GetEnvVariable("reflineVec"), (std::vector<CString>{"左端线", "右端线"}));
            dialog.ClickButton(IDOK);
        });
        ASSERT_TRUE(editor.view->StartCommand("Ratio"));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(editor.view->IsCommandRunning());
    EXPECT_EQ(editor.view->GetCommandSession().TakeLines().back(), CString("设置体积配筋率完成"));
    EXPECT_TRUE(project.entry->m_vecSteelRatio.empty());
    {
        // A row, a row without a line (dropped) and one whose numbers are
        // no numbers (0).
        const CModalDriverScope driver([&](CDialog& dialog) {
            CQVDataBase& grid = dynamic_cast<CPJLDlg&>(dialog).GetGridData();
            grid.SetRowCount(grid.GetFixedRows() + 3);
            grid.Set_Prop(0, "refLine", CQVVariant("左端线"));
            grid.Set_Prop(0, "offset", CQVVariant("2000"));
            grid.Set_Prop(0, "ratio", CQVVariant("0.012"));
            grid.Set_Prop(1, "offset", CQVVariant("10"));
            grid.Set_Prop(2, "refLine", CQVVariant("ZD9"));
            grid.Set_Prop(2, "offset", CQVVariant("x"));
            grid.SetDirty(true);
            dialog.ClickButton(IDOK);
        });
        ASSERT_TRUE(editor.view->StartCommand("Ratio"));
    }
    const std::vector<CVnSteelRatio>& ratios = project.entry->m_vecSteelRatio;
    ASSERT_EQ(ratios.size(), 2u);
    EXPECT_EQ(ratios[0].m_strRefLine, CString("左端线"));
    EXPECT_EQ(ratios[0].m_dOffset, 2000);
    EXPECT_EQ(ratios[0].m_dRatio, 0.012);
    EXPECT_EQ(ratios[1].m_strRefLine, CString("ZD9"));
    EXPECT_EQ(ratios[1].m_dOffset, 0);
    ASSERT_TRUE(GetWorkingDataBase()->Undo(1));
    EXPECT_TRUE(project.entry->m_vecSteelRatio.empty());

    // In post-processing mode the project refuses the change.
    project.Bars().GetModel()->SetCalcMode(1);
    {
        const CModalDriverScope driver([&](CDialog& dialog) {
            CQVDataBase& grid = dynamic_cast<CPJLDlg&>(dialog).GetGridData();
            grid.Set_Prop(0, "refLine", CQVVariant("左端线"));
            grid.SetDirty(true);
            dialog.ClickButton(IDOK);
        });
        ASSERT_TRUE(editor.view->StartCommand("Ratio"));
    }
    project.Bars().GetModel()->SetCalcMode(0);
    EXPECT_TRUE(project.entry->m_vecSteelRatio.empty());

    // Cancel leaves the command waiting.
    const CModalDriverScope driver([&](CDialog& dialog) { dialog.ClickButton(IDCANCEL); });
    ASSERT_TRUE(editor.view->StartCommand("Ratio"));
    EXPECT_TRUE(editor.view->IsCommandRunning());
}

}  // namespace

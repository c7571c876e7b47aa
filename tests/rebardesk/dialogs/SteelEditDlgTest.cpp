// The bar edit dialog: section instances grouped into layout rows and read
// back from the grids, the fields and states it opens with, and OK writing
// a changed bar in one undo step, nothing for an unchanged one, and the
// bar's own points when the geometry grid holds fewer than two.
#include <gtest/gtest.h>

#include "platform/afx/CButton.h"
#include "rebardesk/dialogs/CSteelEditDlg.h"
#include "rebardesk/support/SteelSectionRowFixture.h"

namespace {

SteelBarInstance SteelEditDlgTestInstance(const char* code, const char* key, double offset) {
    SteelBarInstance instance;
    instance.SetRefLineCode(code);
    instance.SetInstanceKey(key);
    instance.SetOffset(offset);
    return instance;
}

TEST(SteelEditDlgRows, InstancesOfOneLineAndKeyFormOneRowOfTheirSortedSpacings) {
    std::vector<SectionLayoutRow> rows;
    GroupSectionInstances({SteelEditDlgTestInstance("PCL", "1@a", 300), SteelEditDlgTestInstance("PCL", "1@a", 100),
                           SteelEditDlgTestInstance("PCL", "1@a", 200), SteelEditDlgTestInstance("LHB", "2@b", 50),
                           SteelEditDlgTestInstance("PCL", "0@c", 400)},
                          rows);
    // Lines in code order, "LHB" before "PCL"; within "PCL" the row from
    // 100 before the one at 400, though its key sorts after.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].first, CString("50"));
    EXPECT_EQ(rows[1].first, CString("3*100"));
    EXPECT_EQ(rows[2].first, CString("400"));
    EXPECT_DOUBLE_EQ(rows[1].second.GetOffset(), 300);
    CString id, text;
    SplitSteelInstanceKey(rows[1].second.GetInstanceKey(), id, text);
    EXPECT_EQ(text, CString("3*100"));
    EXPECT_FALSE(id.IsEmpty());
    EXPECT_NE(id, CString("1"));
}

TEST(SteelEditDlgRows, LayoutRowsExpandIntoRunningPositionsAndRowsWithoutALineAreDropped) {
    CQVDataBase grid;
    grid.SetFixedRows(1);
    grid.SetColKey(1, "refLine");
    grid.SetColKey(2, "layout");
    grid.SetRowCount(3);
    grid.Set_Prop(0, "refLine", CQVVariant(CString("中线")));
    grid.Set_Prop(0, "layout", CQVVariant(CString("100,2*200")));
    grid.SetRowTag(0, JoinSubName("7@old", CString()));
    grid.Set_Prop(1, "layout", CQVVariant(CString("50")));
    std::vector<SteelBarInstance> instances;
    ReadLayoutRows(instances, grid);
    ASSERT_EQ(instances.size(), 3u);
    const double positions[] = {100, 300, 500};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(instances[i].GetRefLineCode(), CString("PCL"));
        EXPECT_EQ(instances[i].GetInstanceKey(), CString("7@100,2*200"));
        EXPECT_DOUBLE_EQ(instances[i].GetOffset(), positions[i]);
    }

    grid.SetColKey(0, "xLine");
    CQVDataBase points;
    points.SetFixedRows(1);
    const char* const keys[] = {"xLine", "xOffset", "yLine", "yOffset", "follow"};
    for (int col = 0; col < 5; ++col) points.SetColKey(col, keys[col]);
    points.SetRowCount(3);
    const char* const first[] = {"左端线", "150.5", "底缘线", "60", "1"};
    const char* const second[] = {"右端线", "x", "", "60", "0"};
    for (int col = 0; col < 5; ++col) {
        points.Set_Prop(0, keys[col], CQVVariant(CString(first[col])));
        points.Set_Prop(1, keys[col], CQVVariant(CString(second[col])));
    }
    std::vector<CRefLinePoint> read;
    ReadControlPointRows(read, points);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_DOUBLE_EQ(read[0].GetXOffset(), 150.5);
    EXPECT_EQ(read[0].GetFlag(), 1);
}

struct SteelEditDlgTest : ::testing::Test, SteelSectionRows {
    SteelEditDlgTest() {
        editor.document->SetRecordUndo(false);
        bar = AddBar("N1");
        editor.document->SetRecordUndo(true);
    }
    CLMSteelRefDataObject* Bar() const { return Get<CLMSteelRefDataObject>(bar); }
    // Opens the dialog on the bar, lets the answer edit it and presses OK.
    void RunDialog(const std::function<void(CSteelEditDlg&)>& answer) {
        CSteelEditDlg dialog(Bar(), nullptr);
        const CModalDriverScope driver([&](CDialog& shown) {
            answer(dynamic_cast<CSteelEditDlg&>(shown));
            shown.ClickButton(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }

    unsigned bar = 0;
};

TEST_F(SteelEditDlgTest, AnOkWithoutChangesOpensNoTransaction) {
    RunDialog([](CSteelEditDlg& dialog) {
        EXPECT_EQ(dialog.m_strName, CString("N1"));
        EXPECT_EQ(dialog.GetGeometryGrid().Get_Prop(1, "xLine"), CString("右端线"));
        EXPECT_EQ(dialog.GetGeometryGrid().GetCellText(0, 0), CString("几何特征"));
    });
    EXPECT_FALSE(editor.document->CanUndo());
}

TEST_F(SteelEditDlgTest, AnEditedPointRewritesTheBarInOneUndoStep) {
    RunDialog([](CSteelEditDlg& dialog) {
        dialog.GetGeometryGrid().Set_Prop(0, "xOffset", CQVVariant(CString("500")));
        dialog.GetGeometryGrid().SetDirty(true);
    });
    EXPECT_DOUBLE_EQ(Bar()->m_vecControlPoint.at(0).GetXOffset(), 500);
    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_DOUBLE_EQ(Bar()->m_vecControlPoint.at(0).GetXOffset(), 0);
    EXPECT_FALSE(editor.document->CanUndo());
}

TEST_F(SteelEditDlgTest, AGeometryGridOfFewerThanTwoPointsKeepsTheBarsPointsButNotItsOldName) {
    RunDialog([](CSteelEditDlg& dialog) {
        dialog.AnswerControl(CSteelEditDlg::kNameID, "N9");
        dialog.GetGeometryGrid().Set_Prop(1, "yLine", CQVVariant(CString()));
        dialog.GetGeometryGrid().SetDirty(true);
    });
    EXPECT_EQ(Bar()->GetName(), CString("N9"));
    ASSERT_EQ(Bar()->m_vecControlPoint.size(), 2u);
    EXPECT_EQ(Bar()->m_vecControlPoint[1].GetXRefLineName(), CString("右端线"));
}

TEST_F(SteelEditDlgTest, ACircularLayoutByCountOpensWithTheCountEditableAndTheRowsLocked) {
    Bar()->m_nCircleLayout = -1;
    CSteelEditDlg dialog(Bar(), nullptr);
    bool checked = false;
    const CModalDriverScope driver([&](CDialog& shown) {
        auto& edit = dynamic_cast<CSteelEditDlg&>(shown);
        EXPECT_EQ(edit.GetDlgItemAs<CButton>(CSteelEditDlg::kCircleID)->GetCheck(), BST_CHECKED);
        EXPECT_EQ(edit.GetDlgItemAs<CButton>(CSteelEditDlg::kBySpacingID)->GetCheck(), BST_UNCHECKED);
        EXPECT_TRUE(edit.GetDlgItem(CSteelEditDlg::kCircleCountID)->IsWindowEnabled());
        EXPECT_FALSE(edit.GetDlgItem(CSteelEditDlg::kCircleSpacingID)->IsWindowEnabled());
        EXPECT_TRUE(edit.IsLayoutGridReadOnly());
        // Switching to spacing turns the two edits round.
        ASSERT_TRUE(edit.ClickButton(CSteelEditDlg::kBySpacingID));
        EXPECT_TRUE(edit.GetDlgItem(CSteelEditDlg::kCircleSpacingID)->IsWindowEnabled());
        EXPECT_FALSE(edit.GetDlgItem(CSteelEditDlg::kCircleCountID)->IsWindowEnabled());
        checked = true;
        shown.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(checked);
}

TEST_F(SteelEditDlgTest, ACircularLayoutByCountEmptiesTheBarsTransverseItems) {
    editor.document->SetRecordUndo(false);
    AddRow(bar, {0, 100, -50});
    editor.document->SetRecordUndo(true);
    ASSERT_EQ(Bar()->m_vecSectionItemID.size(), 3u);
    RunDialog([](CSteelEditDlg& dialog) {
        ASSERT_TRUE(dialog.ClickButton(CSteelEditDlg::kCircleID));
        EXPECT_TRUE(dialog.IsLayoutGridReadOnly());
        EXPECT_EQ(dialog.GetLayoutGrid().GetRowHeight(dialog.GetLayoutGrid().GetFixedRows()), 0);
        dialog.AnswerControl(CSteelEditDlg::kCircleCountID, "6");
    });
    EXPECT_EQ(Bar()->m_nCircleLayout, -1);
    EXPECT_EQ(Bar()->m_nCircleCount, 6);
    EXPECT_TRUE(Bar()->m_vecSectionItemID.empty());
    ASSERT_TRUE(editor.document->Undo(1));
    EXPECT_EQ(Bar()->m_nCircleLayout, 0);
    EXPECT_EQ(Bar()->m_vecSectionItemID.size(), 3u);
}

TEST_F(SteelEditDlgTest, ALockedLayoutRewritesItsOwnedSectionRowAtTheReadPositions) {
    editor.document->SetRecordUndo(false);
    const unsigned row = AddRow(bar, {0, 100, -50});
    Bar()->m_nIgnore = 1;
    editor.document->SetRecordUndo(true);
    RunDialog([](CSteelEditDlg& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(CSteelEditDlg::kCircleID)->IsWindowEnabled());
        dialog.AnswerControl(CSteelEditDlg::kNameID, "N7");
    });
    EXPECT_EQ(Bar()->GetName(), CString("N7"));
    // The row's spacings -50, 50, 100 run to -50, 0, 100.
    EXPECT_EQ(Get<CSteelSectionRefObject>(row)->m_vecPosition, (std::vector<double>{-50, 0, 100}));
}

TEST_F(SteelEditDlgTest, RowsThatASectionLayoutOwnsKeepTheirLineAndTheGridItsRows) {
    AddRow(bar, {0, 100, -50});
    CSteelEditDlg dialog(Bar(), nullptr);
    const CModalDriverScope driver([&](CDialog& shown) {
        auto& edit = dynamic_cast<CSteelEditDlg&>(shown);
        CQVDataBase& grid = edit.GetLayoutGrid();
        ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRows(), 1);
        EXPECT_EQ(grid.Get_Prop(0, "refLine"), CString("底板"));
        EXPECT_EQ(grid.Get_Prop(0, "layout"), CString("-50,50,100"));
        EXPECT_TRUE(edit.IsLayoutLocationLocked(0));
        EXPECT_FALSE(edit.IsLayoutRowMenuEnabled());
        EXPECT_TRUE(edit.IsGeometryRowMenuEnabled());
        shown.ClickButton(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace

// The rib-type table and rib row dialogs: their grids by key, what OK
// writes back, and the rows re-resolved when a type is renamed.
#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "rebardesk/dialogs/CHXJJLDlg.h"
#include "rebardesk/dialogs/CJiaJinLeiDlg.h"
#include "rebardesk/objects/CJiaJinLeiRefObj.h"
#include "rebardesk/objects/MasterPlateList.h"
#include "rebardesk/support/SteelEditorFixture.h"
#include "support/rebar/RebarSteelProject.h"

namespace {

struct RibDialogEditor {
    // The working project outlives a test: its rib types start empty here.
    RibDialogEditor() : project(editor), plane(editor.PlaneOf(editor.AddElevationViewport())) { TableRibs().clear(); }
    std::vector<CVn_Rib>& TableRibs() const { return project.Bars().GetModel()->m_SteelTable.m_vecRib; }

    SteelEditorFixture editor{false, true};
    RebarSteelProject project;
    unsigned plane;
};

CVn_Rib RibDialogTestRib(const char* name, unsigned id, int shape, double hs) {
    CVn_Rib rib;
    rib.m_typeName = NameIDStruc(name, id);
    rib.m_nType = shape;
    rib.m_hs = hs;
    return rib;
}

JiaJinLeiPlateInfo RibDialogTestPlate(const char* master, const char* type, int side) {
    JiaJinLeiPlateInfo plate;
    plate.m_masterName = master;
    plate.m_typeName = type;
    plate.m_layoutSide = side;
    return plate;
}

INT_PTR RibDialogRun(CDialog& dialog, const std::function<void(CDialog&)>& user) {
    CModalDriverScope driver([&](CDialog& shown) { user(shown); });
    return dialog.DoModal();
}

TEST(HXJJLDlg, ShowsTheTypesByKeyAndWritesTheEditedTableBack) {
    RibDialogEditor fixture;
    {
        // An empty table still shows four rows; OK without an edit writes
        // nothing.
        CHXJJLDlg dialog(fixture.editor.document, nullptr);
        EXPECT_EQ(RibDialogRun(dialog,
                               [](CDialog& shown) {
                                   auto& grid = dynamic_cast<CHXJJLDlg&>(shown).GetGridData();
                                   EXPECT_EQ(grid.GetRowCount(), 4);
                                   EXPECT_EQ(grid.GetRowHeight(0), 0);
                                   shown.ClickButton(IDOK);
                               }),
                  IDOK);
        EXPECT_TRUE(fixture.TableRibs().empty());
    }
    fixture.TableRibs() = {RibDialogTestRib("U1", 4, 3, 280), RibDialogTestRib("P1", 5, 7, 120)};
    CHXJJLDlg dialog(fixture.editor.document, nullptr);
    RibDialogRun(dialog, [](CDialog& shown) {
        CQVDataBase& grid = dynamic_cast<CHXJJLDlg&>(shown).GetGridData();
        EXPECT_EQ(grid.GetRowTag(0), CString("4"));
        EXPECT_EQ(grid.Get_Prop(0, "nType"), CString("U肋"));
        EXPECT_EQ(grid.Get_Prop(0, "hs"), CString("280"));
        // Shape 7 shows as a plate rib.
        EXPECT_EQ(grid.Get_Prop(1, "nType"), CString("板肋"));
        grid.Set_Prop(0, "typeName", CQVVariant("U2"));
        grid.Set_Prop(1, "nType", CQVVariant("工字肋"));
        grid.Set_Prop(2, "typeName", CQVVariant("T1"));
        grid.Set_Prop(2, "nType", CQVVariant("T肋"));
        shown.ClickButton(IDOK);
    });
    ASSERT_EQ(fixture.TableRibs().size(), 3u);
    EXPECT_EQ(fixture.TableRibs()[0].m_typeName, NameIDStruc("U2", 4));
    EXPECT_EQ(fixture.TableRibs()[1].m_nType, 0);
    EXPECT_EQ(fixture.TableRibs()[2].m_nType, 2);
    EXPECT_NE(fixture.TableRibs()[2].m_typeName.m_nID, NameIDStruc::kNoID);
    EXPECT_NE(dialog.GetTypesBefore(), dialog.GetTypesAfter());
}

TEST(HXJJLDlg, ARenamedTypeReachesTheRibRowsOfItsId) {
    RibDialogEditor fixture;
    fixture.TableRibs() = {RibDialogTestRib("U1", 4, 3, 280)};
    auto* rib = new CJiaJinLeiRefObj;
    rib->SetName("JJL1");
    rib->SetRefPlaneKey(fixture.plane);
    JiaJinLeiPlateInfo plate = RibDialogTestPlate("顶板", "U1", 0);
    plate.m_typeId = 4;
    rib->m_layout.m_plates = {plate};
    const unsigned id = fixture.editor.document->Add(rib, true);
    CHXJJLDlg dialog(fixture.editor.document, nullptr);
    RibDialogRun(dialog, [](CDialog& shown) {
        dynamic_cast<CHXJJLDlg&>(shown).GetGridData().Set_Prop(0, "typeName", CQVVariant("U肋300"));
        shown.ClickButton(IDOK);
    });
    const auto* row = dynamic_cast<const CJiaJinLeiRefObj*>(fixture.editor.document->Find(id));
    EXPECT_EQ(row->m_layout.m_plates[0].m_typeName, CString("U肋300"));
}

TEST(JiaJinLeiDlg, GroupsPlatesByTypeAndSideAndReadsTheRowsBack) {
    RibDialogEditor fixture;
    fixture.TableRibs() = {RibDialogTestRib("U1", 4, 3, 280)};
    GetMasterPlateList() = {{"底板", 2}, {"顶板", 1}};
    CJiaJinLeiDlg dialog(nullptr);
    dialog.m_pDocument = fixture.editor.document;
    dialog.m_nFilter = 1;
    dialog.m_vecFilteredPlates = {"顶板"};
    dialog.m_vecPlates = {RibDialogTestPlate("A", "U1", 0), RibDialogTestPlate("C", "U1", 1),
                          RibDialogTestPlate("B", "U1", 0)};
    RibDialogRun(dialog, [](CDialog& shown) {
        CQVDataBase& grid = dynamic_cast<CJiaJinLeiDlg&>(shown).GetGridData();
        ASSERT_EQ(grid.GetRowCount() - grid.GetFixedRows(), 2);
        const char* rows[2][3] = {{"A,B", "U1", "单侧"}, {"C", "U1", "双侧"}};
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(grid.Get_Prop(row, "m_masterName"), CString(rows[row][0])) << row;
            EXPECT_EQ(grid.Get_Prop(row, "m_typeName"), CString(rows[row][1])) << row;
            EXPECT_EQ(grid.Get_Prop(row, "m_layoutSide"), CString(rows[row][2])) << row;
        }
        EXPECT_EQ(grid.GetEnvVariable("masterNameVec"), (std::vector<CString>{"顶板"}));
        EXPECT_EQ(grid.GetEnvVariable("typeNameVec"), (std::vector<CString>{"U1", "横隔板或刚性肋"}));
        // Without the filter every master plate is offered.
        shown.ClickButton(CJiaJinLeiDlg::kFilterID);
        EXPECT_EQ(grid.GetEnvVariable("masterNameVec").size(), 2u);
        // A type without plates gives no entry.
        grid.SetRowCount(grid.GetFixedRows() + 3);
        grid.Set_Prop(2, "m_typeName", CQVVariant("U1"));
        grid.Set_Prop(1, "m_masterName", CQVVariant("C, D"));
        shown.ClickButton(IDOK);
    });
    ASSERT_EQ(dialog.m_vecPlates.size(), 4u);
    EXPECT_EQ(dialog.m_vecPlates[3].m_masterName, CString("D"));
    EXPECT_EQ(dialog.m_vecPlates[3].m_layoutSide, 1);
    EXPECT_EQ(dialog.m_vecPlates[3].m_typeId, 4);
    EXPECT_EQ(CJiaJinLeiDlg::LastFilterState(), 0);
    CJiaJinLeiDlg::LastFilterState() = 1;

    // No entry at all: three empty rows to type into.
    CJiaJinLeiDlg empty(nullptr);
    RibDialogRun(empty, [](CDialog& shown) {
        const CQVDataBase& grid = dynamic_cast<CJiaJinLeiDlg&>(shown).GetGridData();
        EXPECT_EQ(grid.GetRowCount() - grid.GetFixedRows(), 3);
        shown.ClickButton(IDCANCEL);
    });
    GetMasterPlateList().clear();
}

}  // namespace

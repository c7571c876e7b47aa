// The shear-connector row: its defaults, the property dialog that keeps the
// row's kind, the dialog's fields and enabling, and the project materials
// and sub-sections it offers.
#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "platform/afx/CComboBox.h"
#include "rebardesk/dialogs/CKangJianDlg.h"
#include "rebardesk/objects/CKangJianRefObj.h"
#include "rebardesk/support/SteelEditorFixture.h"
#include "support/models/ModelMaterials.h"
#include "support/rebar/RebarSteelProject.h"

namespace {

struct KangJianEditor {
    KangJianEditor() : project(editor), plane(editor.PlaneOf(editor.AddElevationViewport())) {}

    CKangJianRefObj* Add(int kind, const std::vector<double>& values = {0, 200, 0, 200}) {
        auto* connector = new CKangJianRefObj;
        connector->SetName("KJ1");
        connector->SetRefPlaneKey(plane);
        connector->m_layout.m_kind = kind;
        connector->m_layout.m_start.SetOwner(editor.document, plane);
        connector->m_layout.m_start.SetRefLines("左端线", "顶缘线", 300, 0);
        connector->m_layout.m_end.SetOwner(editor.document, plane);
        connector->m_layout.m_values = values;
        id = editor.document->Add(connector, true);
        return Row();
    }
    CKangJianRefObj* Row() const { return dynamic_cast<CKangJianRefObj*>(editor.document->Find(id)); }

    SteelEditorFixture editor{false, true};
    RebarSteelProject project;
    unsigned plane;
    unsigned id = 0;
};

CKangJianDlg& KangJianTestDialogFields(CKangJianDlg& dialog) {
    dialog.m_dStudDiameter = 19;
    dialog.m_nStudCount = 3;
    dialog.m_dBarDiameter = 25;
    dialog.m_nPlateColumns = 2;
    dialog.m_dTensileStrength = 450;
    dialog.m_dHoleDiameter = 60;
    dialog.m_dElasticModulus = 200000;
    dialog.m_dPlateThickness = 16;
    dialog.m_strSubSection = "顶板";
    dialog.m_strPlateMaterial = "Q345";
    dialog.m_strBarMaterial = "HRB400";
    return dialog;
}

TEST(KangJianRefObj, DefaultsAreAStudRowAndTheEndLiesAtTheLastConnector) {
    const KangJianLayoutData layout;
    EXPECT_DOUBLE_EQ(layout.m_diameter, 22.0);
    EXPECT_EQ(layout.m_count, 1);
    EXPECT_EQ(layout.m_kind, 0);
    EXPECT_DOUBLE_EQ(layout.m_tensileStrength, 400.0);
    EXPECT_DOUBLE_EQ(layout.m_elasticModulus, 206000.0);
    EXPECT_DOUBLE_EQ(layout.m_holeDiameter + layout.m_plateThickness, 0);
    EXPECT_TRUE(layout.m_subSection.IsEmpty() && layout.m_plateMaterial.IsEmpty() && layout.m_barMaterial.IsEmpty());

    KangJianEditor fixture;
    CKangJianRefObj* row = fixture.Add(0);
    EXPECT_EQ(row->m_layout.m_values, (std::vector<double>{0, 200, 200}));
    EXPECT_DOUBLE_EQ(row->m_layout.m_end.GetPoint().x, 700);
    // A drawn plate row is where the next row starts, without distances.
    row->m_layout.m_kind = 1;
    row->m_layout.m_holeDiameter = 60;
    row->UpdateDraw();
    EXPECT_EQ(GetKangJianDefaults().m_kind, 1);
    EXPECT_DOUBLE_EQ(GetKangJianDefaults().m_holeDiameter, 60);
    EXPECT_TRUE(GetKangJianDefaults().m_values.empty());
    GetKangJianDefaults() = KangJianLayoutData();
}

TEST(KangJianRefObj, ThePropertyDialogKeepsTheKindAndFillsTheFieldsOfIt) {
    const struct {
        int kind;
        double diameter;
        int count;
    } rows[] = {{0, 19, 3}, {1, 25, 2}};
    for (const auto& row : rows) {
        KangJianEditor fixture;
        fixture.Add(row.kind);
        CKangJianDlg dialog(nullptr);
        dialog.m_strKind = row.kind == 0 ? "开孔板" : "焊钉";
        ASSERT_EQ(fixture.Row()->OnDimEditImp(&KangJianTestDialogFields(dialog)), 1);
        const KangJianLayoutData& layout = fixture.Row()->m_layout;
        EXPECT_EQ(layout.m_kind, row.kind);
        EXPECT_DOUBLE_EQ(layout.m_diameter, row.diameter);
        EXPECT_EQ(layout.m_count, row.count);
        EXPECT_DOUBLE_EQ(layout.m_tensileStrength, 450);
        EXPECT_DOUBLE_EQ(layout.m_holeDiameter, 60);
        EXPECT_DOUBLE_EQ(layout.m_plateThickness, 16);
        EXPECT_EQ(layout.m_subSection, CString("顶板"));
        EXPECT_EQ(layout.m_plateMaterial, CString("Q345"));
        EXPECT_EQ(layout.m_barMaterial, CString("HRB400"));
    }
    // A read-only document takes nothing.
    KangJianEditor fixture;
    fixture.Add(0);
    fixture.editor.document->m_nReadOnly = 1;
    CKangJianDlg dialog(nullptr);
    EXPECT_EQ(fixture.Row()->OnDimEditImp(&KangJianTestDialogFields(dialog)), 0);
    EXPECT_DOUBLE_EQ(fixture.Row()->m_layout.m_diameter, 22.0);
}

TEST(KangJianDlg, PlatesDisableTheStudFieldsAndOkHandsTheFieldsToTheRow) {
    KangJianEditor fixture;
    fixture.Add(1);
    CKangJianDlg& dialog = *fixture.editor.view->GetKangJianDlg();
    dialog.m_strKind = "开孔板";
    dialog.m_vecSubSectionNames = {"底板", "顶板"};
    dialog.m_vecPlateMaterialNames = {"Q345"};
    dialog.m_dBarDiameter = 20;
    dialog.m_nPlateColumns = 4;
    dialog.ShowForObject(10, 10, fixture.Row());
    const struct {
        int id;
        bool enabled;
    } controls[] = {{9774, false}, {9701, false}, {9776, false}, {9775, false},
                    {9777, true},  {9703, true},  {9814, true},  {9781, true},
                    {9789, true},  {9790, true}};
    for (const auto& control : controls)
        EXPECT_EQ(dialog.GetDlgItem(control.id)->IsWindowEnabled() != FALSE, control.enabled) << control.id;
    // An empty sub-section selects the first offered; an empty list none.
    EXPECT_EQ(dialog.GetDlgItemAs<CComboBox>(9788)->GetCurSel(), 0);
    EXPECT_EQ(dialog.GetDlgItemAs<CComboBox>(9790)->GetCurSel(), CB_ERR);
    ASSERT_TRUE(dialog.AnswerControl(9779, "焊钉"));
    EXPECT_TRUE(dialog.GetDlgItem(9774)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(9777)->IsWindowEnabled());
    ASSERT_TRUE(dialog.ClickButton(IDOK));
    EXPECT_FALSE(dialog.IsModelessShown());
    EXPECT_DOUBLE_EQ(fixture.Row()->m_layout.m_diameter, 20);
    EXPECT_EQ(fixture.Row()->m_layout.m_count, 4);
    EXPECT_EQ(fixture.Row()->m_layout.m_subSection, CString("底板"));
    EXPECT_EQ(fixture.Row()->m_layout.m_plateMaterial, CString("Q345"));
}

TEST(KangJianDlg, MaterialsOfTheProjectAreSplitIntoBarsAndSteelsInStoredOrder) {
    KangJianEditor fixture;
    // The working project outlives a test: what it holds already comes
    // first.
    std::vector<CString> bars{"旧"};
    std::vector<CString> steels;
    CollectModelItemNames(fixture.editor.document, bars, steels);
    ASSERT_GE(bars.size(), 2u);
    EXPECT_EQ(bars[1], CString("HRB400"));
    CVNM_SynModel& model = *fixture.project.Bars().GetModel();
    model_materials::AddMaterial(model, "Q345", 10, VND_MAT_STEEL, 206000);
    model_materials::AddMaterial(model, "HPB300", 11, VND_MAT_BAR, 210000);
    std::vector<CString> expectedBars = bars;
    std::vector<CString> expectedSteels = steels;
    expectedBars.push_back("HPB300");
    expectedSteels.push_back("Q345");
    bars = {"旧"};
    steels.clear();
    CollectModelItemNames(fixture.editor.document, bars, steels);
    EXPECT_EQ(bars, expectedBars);
    EXPECT_EQ(steels, expectedSteels);
    // Without project steel nothing is found, as no sub-section either.
    SteelEditorFixture bare;
    bars.clear();
    CollectModelItemNames(bare.document, bars, steels);
    EXPECT_TRUE(bars.empty());
    CKangJianRefObj stray;
    stray.SetP0Owner(bare.document);
    EXPECT_TRUE(GetSubSecNamesAtKangJian(stray).empty());
}

}  // namespace

// The two special whole-section computations: a box girder with corrugated
// steel webs (its torsion constant and vertical shear area from the closed
// formulas, and the data that would divide by zero refused) and a list of
// sub-sections merged into one coordinate sub-section.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/instance/SectionInstancingSteps.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CDblPoint.h"
#include "support/CapturingSink.h"
#include "support/models/ModelMaterials.h"
#include "support/sections/SectionInstFixture.h"
#include "support/sections/SectionOptions.h"

namespace {

using section_inst_fixture::RectPart;

constexpr unsigned kSteel = 1;
constexpr unsigned kWebId = 5;
// What the main sub-section holds before the formulas run.
constexpr double kOwnTorsion = 111;
constexpr double kOwnShearArea = 222;

class CorrugatedInstance : public CVND_SectionInst {
public:
    using CVND_SectionInst::CalcCrossSectionalProperties;
    using CVND_SectionInst::CalcCSWSectionalProperties;
};

// b0 5000, h0 2500, t3 250, t4 200, webs 12 thick, panels 400 / 300 / 500
// and two plates 2500 high and 12 thick.
CVND_CorrugatedSteelWeb BoxWeb() {
    CVND_CorrugatedSteelWeb web;
    web.m_strName = "波形钢腹板";
    web.set_id(kWebId);
    web.m_b0.SetValue(5000);
    web.m_h0.SetValue(2500);
    web.m_t3.SetValue(250);
    web.m_t4.SetValue(200);
    web.m_aw.SetValue(400);
    web.m_bw.SetValue(300);
    web.m_cw.SetValue(500);
    web.m_FirstWebT.SetValue(12);
    web.m_LastWebT.SetValue(12);
    web.m_vecWebPlate = {CDblPoint(2500, 12), CDblPoint(2500, 12)};
    return web;
}

class CorrugatedWebProperties : public testing::Test {
protected:
    CorrugatedWebProperties() {
        model_materials::AddMaterial(m_model, "Q345", kSteel, VND_MAT_STEEL, 2.06e5);
        CVNDataBase::ClearSectionCaches();
        m_box.SetModel(&m_model);
        m_box.m_Basic.SetName("波形钢腹板箱梁");
        auto slab = RectPart("箱梁", 0, 1250, 5000, 2500, 1);
        model_materials::UseMaterial(*slab, "Q345", kSteel, VND_MAT_STEEL);
        slab->set_spc_mothed(1);
        slab->m_fJ = kOwnTorsion;
        slab->m_fShearAreaZ = kOwnShearArea;
        m_box.AddSubSection(std::move(slab));
        auto web = std::make_unique<CVND_SubSection_FoldedPlate>();
        web->m_strName = "腹板";
        web->m_nCorrugatedWebId = kWebId;
        model_materials::UseMaterial(*web, "Q345", kSteel, VND_MAT_STEEL);
        m_box.AddSubSection(std::move(web));
        m_box.m_vecCorrugatedWeb = {BoxWeb()};
        m_box.m_bCorrugatedWebSection = true;
    }
    ~CorrugatedWebProperties() override { CVNDataBase::ClearSectionCaches(); }

    CVND_SubSection& Main() { return *m_box.GetSubSection(0); }
    CVND_CorrugatedSteelWeb& Web() { return m_box.m_vecCorrugatedWeb[0]; }

    CapturingSink m_sink;
    CVNM_SynModel m_model;
    CorrugatedInstance m_box;
};

}  // namespace

TEST_F(CorrugatedWebProperties, ClosedFormulasGiveTheMainSubSectionItsTorsionAndShearArea) {
    ASSERT_TRUE(m_box.CalcCrossSectionalProperties(MeshAndProperties(), true));
    EXPECT_EQ(m_box.shape(), 3);
    // d = 0.4 * 0.5 - 0.06 = 0.14: e = 1.14, f = 0.86.
    EXPECT_NEAR(Main().GetJ(), 1.49585e12, 1e7);
    // (400 + 300) / (400 + 500) * 12 * (125 + 2500 + 100), twice.
    EXPECT_NEAR(Main().GetShearAreaY(), 50866.67, 0.01);
    EXPECT_DOUBLE_EQ(m_box.GetJ(), Main().GetJ());
    EXPECT_EQ(m_box.sectional_properties().m_fArea, -1);
}

// A web line at x of the top and the bottom slab.
CVND_SectionValidWidth WebLine(const char* name, double x) {
    CVND_SectionValidWidth line;
    line.m_strName = name;
    line.m_nLineType = 1;
    line.m_TopPos.SetValue(x);
    line.m_BotPos.SetValue(x);
    return line;
}

// A master plate of the kind through the points, the thickness given.
CVND_MasterPlate Plate(int kind, double thickness, std::vector<std::pair<double, double>> points) {
    CVND_MasterPlate plate;
    plate.m_nType = kind;
    plate.m_Thickness.SetValue(thickness);
    int number = 0;
    for (const auto& [x, y] : points) {
        CString name;
        name.Format("P%d", ++number);
        plate.m_vecCoor.emplace_back(name, x, y, 0.0);
    }
    return plate;
}

// The box's two corrugated webs, 12 and 14 mm thick and 2500 high, are the
// folded-plate web's master plates of kind 2; its top plate (kind 0) is no
// web. Instancing takes the plates into the web record, and the closed
// formulas then work on them (web lines at -2500 and 2500: b0 = 5000;
// bw 300 and dw 400: cw = 500):
//   h0 / b0 = 0.5: d = 0.14, e = 1.14, f = 0.86;
//   J = 4 (5000 x 2500)^2 / (2500 / (14 e) + 2500 / (12 e) + 5000 / (250 f) + 5000 / (200 f))
//     = 6.25e14 / (156.642 + 182.749 + 23.256 + 29.070) = 1.595545e12;
//   Ay = (400 + 300) / (400 + 500) x (12 + 14) x (250 / 2 + 2500 + 200 / 2) = 55105.56.
// The area and bending stiffness stay the concrete box's own (corrugated
// webs carry shear, not axial force).
TEST_F(CorrugatedWebProperties, InstancedWebPlatesGiveTheBoxItsProperties) {
    CVND_CorrugatedSteelWeb& record = Web();
    record.m_vecWebPlate.clear();
    record.m_FirstWebT.SetValue(0.0);
    record.m_LastWebT.SetValue(0.0);
    record.m_dw.SetValue(400);
    m_box.m_vecValidWidth = {WebLine("W1", -2500), WebLine("W2", 2500)};
    auto& web = dynamic_cast<CVND_SubSection_FoldedPlate&>(*m_box.GetSubSection(1));
    web.m_vecMasterPlate = {Plate(0, 20, {{-2500, 2500}, {2500, 2500}}), Plate(2, 12, {{-2500, 2500}, {-2500, 0}}),
                            Plate(2, 14, {{2500, 0}, {2500, 2500}})};
    section_instancing::PlaceCorrugatedWebs(m_box, &web);

    ASSERT_EQ(record.m_vecWebPlate.size(), 2u);
    EXPECT_DOUBLE_EQ(record.m_vecWebPlate[0].x, 2500);
    EXPECT_DOUBLE_EQ(record.m_vecWebPlate[0].y, 12);
    EXPECT_DOUBLE_EQ(record.m_vecWebPlate[1].x, 2500);
    EXPECT_DOUBLE_EQ(record.m_vecWebPlate[1].y, 14);
    EXPECT_DOUBLE_EQ(record.m_FirstWebT.GetValue(), 12);
    EXPECT_DOUBLE_EQ(record.m_FirstWebH.GetValue(), 2500);
    EXPECT_DOUBLE_EQ(record.m_LastWebT.GetValue(), 14);
    EXPECT_DOUBLE_EQ(record.m_LastWebH.GetValue(), 2500);
    EXPECT_DOUBLE_EQ(record.m_tw.GetValue(), 13);
    EXPECT_DOUBLE_EQ(record.m_hw.GetValue(), 2500);
    EXPECT_DOUBLE_EQ(record.m_b0.GetValue(), 5000);
    EXPECT_DOUBLE_EQ(record.m_cw.GetValue(), 500);

    ASSERT_TRUE(m_box.CalcCrossSectionalProperties(MeshAndProperties(), true));
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());
    EXPECT_NEAR(Main().GetJ(), 1.595545e12, 1e6);
    EXPECT_NEAR(Main().GetShearAreaY(), 55105.56, 0.01);
}

TEST_F(CorrugatedWebProperties, AStockyBoxTakesNoDistortionFactor) {
    // h0 / b0 = 0.2: J = 4 (b0 h0)^2 / (2 h0 / T + b0 / t3 + b0 / t4).
    Web().m_h0.SetValue(1000);
    ASSERT_TRUE(m_box.CalcCSWSectionalProperties(MeshAndProperties(), true));
    const double expected = 4 * (5000.0 * 1000) * (5000.0 * 1000) / (2 * 1000 / 12.0 + 5000 / 250.0 + 5000 / 200.0);
    EXPECT_NEAR(Main().GetJ(), expected, expected * 1e-12);
}

TEST_F(CorrugatedWebProperties, DataThatWouldDivideByZeroIsReportedAndChangesNothing) {
    struct Case {
        const char* what;
        void (*spoil)(CVND_CorrugatedSteelWeb&);
    };
    const Case cases[] = {
        {"top slab t3 0", [](CVND_CorrugatedSteelWeb& web) { web.m_t3.SetValue(0); }},
        {"bottom slab t4 0", [](CVND_CorrugatedSteelWeb& web) { web.m_t4.SetValue(0); }},
        {"first web 0 thick", [](CVND_CorrugatedSteelWeb& web) { web.m_FirstWebT.SetValue(0); }},
        {"last web 0 thick", [](CVND_CorrugatedSteelWeb& web) { web.m_LastWebT.SetValue(0); }},
        {"a plate of height 0", [](CVND_CorrugatedSteelWeb& web) { web.m_vecWebPlate[1].x = 0; }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        m_sink.Clear();
        Web() = BoxWeb();
        row.spoil(Web());
        EXPECT_FALSE(m_box.CalcCSWSectionalProperties(MeshAndProperties(), true));
        EXPECT_EQ(m_sink.Texts(hostlink::kMessageError).size(), 1u);
        EXPECT_EQ(Main().GetJ(), kOwnTorsion);
        EXPECT_EQ(Main().GetShearAreaY(), kOwnShearArea);
    }
}

TEST_F(CorrugatedWebProperties, WithoutTheFormulasMethodOrAFoldedPlateWebTheOwnValuesStay) {
    Main().set_spc_mothed(0);
    EXPECT_TRUE(m_box.CalcCSWSectionalProperties(MeshAndProperties(), true));
    EXPECT_EQ(Main().GetJ(), kOwnTorsion);

    Main().set_spc_mothed(1);
    auto rectWeb = RectPart("腹板", 0, 0, 12, 2500, 0);
    rectWeb->m_nCorrugatedWebId = kWebId;
    m_box.m_vecSubSection[1] = std::move(rectWeb);
    EXPECT_FALSE(m_box.CalcCSWSectionalProperties(MeshAndProperties(), true));
    EXPECT_EQ(Main().GetJ(), kOwnTorsion);
    EXPECT_EQ(Main().GetShearAreaY(), kOwnShearArea);
    EXPECT_TRUE(m_sink.Texts(hostlink::kMessageError).empty());
}

TEST_F(CorrugatedWebProperties, AWholeSectionRunTakesTheMainSubSectionsComputedValues) {
    ASSERT_TRUE(m_box.CalcCrossSectionalProperties(MeshAndProperties(), false));
    EXPECT_NEAR(m_box.sectional_properties().m_fArea, 5000.0 * 2500, 1e-3);
    EXPECT_NEAR(m_box.sectional_properties().m_fyC, 1250, 1e-6);
    // The instance's own sub-section is not touched.
    EXPECT_EQ(Main().GetJ(), kOwnTorsion);
}

TEST_F(CorrugatedWebProperties, SubSectionsMergeIntoOneCoordinateSectionUnderTheSectionsTolerance) {
    CVND_SectionInst girder;
    girder.SetModel(&m_model);
    girder.m_Basic.SetName("组合");
    auto lower = RectPart("下", 0, 100, 400, 200, 1);
    auto upper = RectPart("上", 0, 250, 400, 100, 0);
    model_materials::UseMaterial(*lower, "Q345", kSteel, VND_MAT_STEEL);
    model_materials::UseMaterial(*upper, "Q345", kSteel, VND_MAT_STEEL);
    girder.AddSubSection(std::move(lower));
    girder.AddSubSection(std::move(upper));
    const double tolerance = CDblPoint::s_epsilon;

    CVND_SubSection_Coord merged;
    EXPECT_FALSE(girder.CalcCompsiteSectionalProperties({girder.GetSubSection(0)}, merged));
    EXPECT_TRUE(merged.m_CoorList.empty());

    ASSERT_TRUE(girder.CalcCompsiteSectionalProperties({girder.GetSubSection(0), girder.GetSubSection(1)}, merged));
    EXPECT_EQ(CDblPoint::s_epsilon, tolerance);
    EXPECT_NEAR(merged.GetArea(true), 400.0 * 300, 1e-3);
    double x = 0, y = 0;
    merged.GetCentroid(x, y, true);
    EXPECT_NEAR(y, 150, 1e-6);
    EXPECT_NEAR(merged.GetIx(true, true), 400.0 * 300 * 300 * 300 / 12, 1);
}

TEST_F(CorrugatedWebProperties, ACompositeOfFirstStagePartsTakesTheFirstStagesRecord) {
    struct Case {
        int lastInstalled;
        double area;
    };
    for (const Case row : {Case{0, 999}, Case{1, 400.0 * 300}}) {
        SCOPED_TRACE(row.lastInstalled);
        CVND_SectionInst girder;
        girder.SetModel(&m_model);
        girder.AddSubSection(RectPart("下", 0, 100, 400, 200, 1));
        girder.AddSubSection(RectPart("上", 0, 250, 400, 100, 0));
        girder.GetSubSection(0)->set_install_index(0);
        girder.GetSubSection(1)->set_install_index(row.lastInstalled);
        girder.set_shape(1);
        girder.mutable_construct_stage_sectional_properties().resize(2);
        girder.mutable_construct_stage_sectional_properties()[0].m_fArea = 999;
        girder.mutable_construct_stage_sectional_properties()[0].m_fyC = 120;
        CVND_SubSection_Coord merged;
        ASSERT_TRUE(girder.CalcCompsiteSectionalProperties({girder.GetSubSection(0), girder.GetSubSection(1)}, merged));
        EXPECT_NEAR(merged.GetArea(true), row.area, 1e-3);
        EXPECT_EQ(merged.IsNumericalCrossSection(), row.lastInstalled == 0);
        if (row.lastInstalled == 0) {
            EXPECT_DOUBLE_EQ(merged.GetUpDistance(), 300 - 120);
            EXPECT_DOUBLE_EQ(merged.GetDownDistance(), 120);
            EXPECT_EQ(merged.m_mapProperty.at("理论厚度H"), "0");
        }
    }
}

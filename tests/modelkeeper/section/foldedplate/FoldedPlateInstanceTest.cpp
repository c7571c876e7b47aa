// Instancing a folded plate: the plates' order, the snapping of their ends,
// the plate checks, ribs on their faces and recorded with the section
// instance, the webs fitted between the flanges, and the outline with or
// without merge mode.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"
#include "support/sections/FoldedPlateFixture.h"

namespace {

using folded_plate_fixture::AddRibs;
using folded_plate_fixture::FoldedPlateSection;
using folded_plate_fixture::kTop;
using folded_plate_fixture::Options;
using folded_plate_fixture::Plate;
using folded_plate_fixture::TwoCellBox;

std::vector<const MasterPlateGeometry*> Geometries(const CVND_SubSection_FoldedPlate& plate, bool plates) {
    std::vector<const MasterPlateGeometry*> found;
    for (const MasterPlateGeometry& geometry : plate.m_vecGeometry) {
        if ((geometry.m_bPlate != 0) == plates) found.push_back(&geometry);
    }
    return found;
}

double OutlineMeanY(const MasterPlateGeometry& geometry) {
    double sum = 0;
    for (const CDblPoint& point : geometry.m_vecOutline) sum += point.y;
    return sum / static_cast<double>(geometry.m_vecOutline.size());
}

double OutlineMaxY(const MasterPlateGeometry& geometry) {
    double top = -1e300;
    for (const CDblPoint& point : geometry.m_vecOutline) top = std::max(top, point.y);
    return top;
}

TEST(FoldedPlateInstance, PlatesAreOrderedByNameKeepingTheOrderOfEqualNames) {
    FoldedPlateSection section({Plate("B", kTop, 10, {{0, 0}, {100, 0}}), Plate("A", kTop, 20, {{200, 0}, {300, 0}}),
                                Plate("B", kTop, 30, {{400, 0}, {500, 0}})});
    section.Instance(false);
    std::vector<std::pair<CString, double>> order;
    for (const CVND_MasterPlate& plate : section.plate().m_vecMasterPlate)
        order.emplace_back(plate.m_strName, plate.m_Thickness.GetValue());
    EXPECT_EQ(order, (std::vector<std::pair<CString, double>>{{"A", 20}, {"B", 10}, {"B", 30}}));
}

TEST(FoldedPlateInstance, NearPlateEndsMeetAtTheirMeanOthersStayApart) {
    struct Case {
        double gap;
        double expectedFirstEnd;
        double expectedSecondStart;
    };
    // 0.05 apart: both at the mean, on the 0.001 grid; 0.2 apart: kept.
    for (const Case& row : {Case{0.05, 100.025, 100.025}, Case{0.2, 100, 100.2}}) {
        FoldedPlateSection section({Plate("A", kTop, 10, {{0, 0}, {100, 0}}),
                                    Plate("B", folded_plate_fixture::kWeb, 10, {{100 + row.gap, 0}, {100 + row.gap, -100}})});
        section.plate().Instance_DoEval(&section.section());
        const std::vector<CVND_MasterPlate>& plates = section.plate().m_vecMasterPlate;
        EXPECT_DOUBLE_EQ(plates[0].m_vecCoor[1].GetX(), row.expectedFirstEnd) << row.gap;
        EXPECT_DOUBLE_EQ(plates[1].m_vecCoor[0].GetX(), row.expectedSecondStart) << row.gap;
        EXPECT_DOUBLE_EQ(plates[0].m_vecCoor[0].GetX(), 0) << row.gap;
        EXPECT_DOUBLE_EQ(plates[1].m_vecCoor[1].GetY(), -100) << row.gap;
    }
}

TEST(FoldedPlateInstance, FormulasAreEvaluatedAndRibLaysExpanded) {
    FoldedPlateSection section({Plate("A", kTop, 10, {{0, 0}, {1000, 0}})});
    CVND_MasterPlate& plate = section.plate().m_vecMasterPlate[0];
    plate.m_Thickness = SectionCoorValue("8*2");
    plate.m_vecCoor[1].m_X = SectionCoorValue("600+400.0004");
    AddRibs(plate, "板肋", 100, 3, 200, 0);
    section.plate().Instance_DoEval(&section.section());
    EXPECT_DOUBLE_EQ(plate.m_Thickness.GetValue(), 16);
    EXPECT_DOUBLE_EQ(plate.m_vecCoor[1].GetX(), 1000);
    ASSERT_EQ(plate.m_vecRibLay.size(), 4u);
    EXPECT_DOUBLE_EQ(plate.m_vecRibLay[2].m_Position.GetValue(), 500);
}

TEST(FoldedPlateInstance, PlateChecksAreReported) {
    CapturingSink sink;
    CVND_MasterPlate free = Plate("W", folded_plate_fixture::kWeb, 12, {{0, 0}, {0, 100}});
    free.m_bStartConstrained = free.m_bEndConstrained = 0;
    CVND_MasterPlate zero = Plate("Z", kTop, 0, {{0, 0}, {1000, 0}});
    AddRibs(zero, "板肋", 100, 2, 200, 0);
    FoldedPlateSection section({free, zero, Plate("S", kTop, 10, {{0, 0}, {5, 0}}), Plate("", kTop, 10, {{0, 0}, {50, 0}})},
                               "S1");
    section.Instance(false);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              (std::vector<CString>{"截面[S1]中存在名称为空的板件", "截面[S1]中板件[W]的起点和终点均为自由端, 不符合规范要求",
                                    "截面[S1]中板件[W]的类型为腹板, 其两端必须约束, 不能勾选\"自由\"",
                                    "截面[S1]中板件[Z]的板厚度应大于0", "板板厚度应大于0。"}));
    EXPECT_EQ(sink.Texts(hostlink::kMessageWarning), std::vector<CString>{"截面[S1]中板件[S]的长度小于10mm"});
    // The plate without thickness has no geometry and carries no rib.
    const CVND_SubSection_FoldedPlate& plate = section.plate();
    EXPECT_EQ(plate.GetMasterPlateGeometry("Z"), nullptr);
    EXPECT_NE(plate.GetMasterPlateGeometry("W"), nullptr);
    EXPECT_EQ(Geometries(plate, true).size(), 3u);
    EXPECT_TRUE(Geometries(plate, false).empty());
}

TEST(FoldedPlateInstance, RibsStandOnTheirFacesAndAreRecordedOncePerName) {
    CapturingSink sink;
    CVND_MasterPlate deck = Plate("顶板", kTop, 16, {{0, 0}, {2000, 0}});
    AddRibs(deck, "板肋", 500, 0, 0, 2);
    AddRibs(deck, "板肋", 1500, 0, 0, 0);
    AddRibs(deck, "无此肋", 1000, 0, 0, 0);
    FoldedPlateSection section({deck}, "S1");
    section.Instance(false);
    const std::vector<const MasterPlateGeometry*> ribs = Geometries(section.plate(), false);
    ASSERT_EQ(ribs.size(), 3u);
    // Side 2: first on the +t/2 face (above), then on the -t/2 face.
    EXPECT_GT(OutlineMeanY(*ribs[0]), 8);
    EXPECT_LT(OutlineMeanY(*ribs[1]), -8);
    EXPECT_GT(OutlineMeanY(*ribs[2]), 8);
    ASSERT_EQ(section.instance().m_vecRib.size(), 1u);
    EXPECT_EQ(section.instance().m_vecRib[0]->m_strName, "板肋");
    EXPECT_EQ(sink.Texts(hostlink::kMessageError),
              std::vector<CString>{"截面[S1]的钢板[顶板]上布置的加劲肋类型[无此肋]未找到"});
    // Without merge mode the outline is the plate and rib polygons apart.
    EXPECT_EQ(section.plate().get_polygons().size(), 4u);
}

TEST(FoldedPlateInstance, AWebStoppingShortOfTheDeckIsNotFittedToIt) {
    std::vector<CVND_MasterPlate> plates = TwoCellBox();
    plates[3] = Plate("腹板2", folded_plate_fixture::kWeb, 12, {{0, 1850}, {0, 0}});
    FoldedPlateSection section(plates);
    section.Instance(false);
    const CVND_SubSection_FoldedPlate& plate = section.plate();
    EXPECT_DOUBLE_EQ(OutlineMaxY(*plate.GetMasterPlateGeometry("腹板2")), 1850);
    // The others reach the deck's mid line.
    EXPECT_DOUBLE_EQ(OutlineMaxY(*plate.GetMasterPlateGeometry("腹板1")), 2000);
}

TEST(FoldedPlateInstance, MergeModeUnitesTheOutline) {
    struct Case {
        bool option;
        const char* alignment;
        bool curve;
        size_t polygons;
    };
    // The fourth switch, a centroid alignment of the template, or a curve
    // component.
    for (const Case& row : {Case{true, "", false, 3}, Case{false, "形心", false, 3}, Case{false, "", true, 3},
                            Case{false, "左对齐", false, 5}}) {
        FoldedPlateSection section(TwoCellBox());
        section.section().m_Basic.m_X = SectionCoorValue(row.alignment);
        CVND_CurveComponent component;
        if (row.curve) section.plate().SetComponent(&component);
        section.Instance(row.option);
        const CVND_SubSection_FoldedPlate& plate = section.plate();
        EXPECT_EQ(plate.get_polygons().size(), row.polygons) << row.alignment;
        // Separate plates share points by number; a united outline has
        // every point once.
        for (const std::unique_ptr<CVND_SectionEdge>& edge : plate.m_vecSectionEdge) {
            const auto* polygon = dynamic_cast<const CVND_SectionPolygon*>(edge.get());
            ASSERT_NE(polygon, nullptr);
            if (row.polygons == 5) {
                EXPECT_EQ(polygon->m_nPointList.size(), 4u);
            }
        }
        // One sub-section: the plate polygons before the union are not kept.
        EXPECT_TRUE(plate.get_polygons_org().empty());
    }
}

TEST(FoldedPlateInstance, NothingIsDoneWithoutAModelOrATemplate) {
    FoldedPlateSection section(TwoCellBox());
    section.Instance(true);
    const size_t points = section.plate().m_vecSectionCoor.size();
    ASSERT_GT(points, 0u);
    section.plate().m_vecMasterPlate.clear();
    section.plate().Instance(Options(true), nullptr);
    EXPECT_EQ(section.plate().m_vecSectionCoor.size(), points);
    section.instance().SetModel(nullptr);
    section.plate().Instance(Options(true), &section.section());
    EXPECT_EQ(section.plate().m_vecSectionCoor.size(), points);
}

}  // namespace

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/records/VnSectionLoopRecords.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_SteelPlate.h"
#include "modelkeeper/section/subsection/SectionPolygonEdges.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "platform/hostlink/HostLink.h"
#include "platform/numerics/CLine2.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionOptions.h"

namespace {

std::unique_ptr<CVND_SubSection_SteelPlate> Plate(double x1, double y1, double x2, double y2, double width,
                                                  int linePos = 0) {
    auto plate = std::make_unique<CVND_SubSection_SteelPlate>();
    plate->m_strName = "P";
    plate->m_StartPoint.m_X.SetValue(x1);
    plate->m_StartPoint.m_Y.SetValue(y1);
    plate->m_EndPoint.m_X.SetValue(x2);
    plate->m_EndPoint.m_Y.SetValue(y2);
    plate->m_Width.SetValue(width);
    plate->m_nLinePos = linePos;
    return plate;
}

CVND_SectionStressPoint SteelPlateStressPoint(const char* x, const char* y) {
    CVND_SectionStressPoint point;
    point.m_X = SectionCoorValue(x);
    point.m_Y = SectionCoorValue(y);
    return point;
}

}  // namespace

TEST(SteelPlateSubSection, GivesTheBandsClosedFormsAndCachesItsMesh) {
    CVND_SubSection_SteelPlate::clear_steelplate_meshes();
    auto plate = Plate(0, 0, 1000, 0, 20);
    ASSERT_TRUE(plate->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(plate->m_fArea, 20000);
    EXPECT_DOUBLE_EQ(plate->m_fAreaM, 20000);
    EXPECT_NEAR(plate->m_fIy, 666666.67, 0.01);
    EXPECT_NEAR(plate->m_fIz, 1.6666667e9, 100);
    EXPECT_NEAR(plate->m_fShearAreaY, 16666.67, 0.01);
    EXPECT_NEAR(plate->m_fShearAreaZ, 16666.67, 0.01);
    // a = 500, b = 10.
    EXPECT_NEAR(plate->m_fJ, 2.633067e6, 1);
    EXPECT_DOUBLE_EQ(plate->m_fxC, 500);
    EXPECT_DOUBLE_EQ(plate->m_fyC, 0);
    EXPECT_DOUBLE_EQ(plate->m_fUpDistance, 10);
    EXPECT_DOUBLE_EQ(plate->m_fLeftDistance, 500);
    EXPECT_NEAR(plate->GetYs(), 0, 0.5);

    VnSectionFeatureParameters key(1000, 20, 0);
    key.m_vecPoint = {CDblPoint(0, 0), CDblPoint(1000, 0)};
    key.m_nTriangleNum = 100;
    VnSectionMeshEx cached;
    ASSERT_TRUE(CVND_SubSection_SteelPlate::GetSteelplateMesh(key, cached));
    EXPECT_FALSE(cached.m_Mesh.m_vecTriangle.empty());
    EXPECT_DOUBLE_EQ(cached.m_dIww, plate->m_fIww);
    // Emptied with the other kinds' caches when a project opens.
    CVNDataBase::ClearSectionCaches();
    EXPECT_FALSE(CVND_SubSection_SteelPlate::GetSteelplateMesh(key, cached));
}

TEST(SteelPlateSubSection, PlacesThePlateByItsLinePosition) {
    struct Case {
        int linePos;
        double minY, maxY;
    };
    // The line runs along +x: its right is -y.
    const std::vector<Case> cases = {{0, -10, 10}, {1, -20, 0}, {2, 0, 20}, {7, -10, 10}};
    for (const Case& row : cases) {
        auto plate = Plate(0, 0, 1000, 0, 20, row.linePos);
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        ASSERT_TRUE(plate->GetSectCoord(minX, maxX, minY, maxY));
        EXPECT_DOUBLE_EQ(minY, row.minY) << row.linePos;
        EXPECT_DOUBLE_EQ(maxY, row.maxY) << row.linePos;
        EXPECT_DOUBLE_EQ(minX, 0);
        EXPECT_DOUBLE_EQ(maxX, 1000);
    }
}

TEST(SteelPlateSubSection, RefusesALineOrWidthNotAboveZero) {
    struct Case {
        double x2, width;
        const char* message;
    };
    const std::vector<Case> cases = {
        {0, 20, "截面\"P\"长度\"0\"应大于0，请检查。"},
        {1000, 0, "截面\"P\"宽度\"0\"应大于0，请检查。"},
        {1000, -5, "截面\"P\"宽度\"-5\"应大于0，请检查。"},
    };
    for (const Case& row : cases) {
        auto plate = Plate(0, 0, row.x2, 0, row.width);
        CapturingSink sink;
        EXPECT_FALSE(plate->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr)) << row.message;
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, row.message)) << row.message;
        EXPECT_DOUBLE_EQ(plate->m_fArea, 0);
        double minX = 1, maxX = 1, minY = 1, maxY = 1;
        EXPECT_FALSE(plate->GetSectCoord(minX, maxX, minY, maxY));
        EXPECT_DOUBLE_EQ(maxY, 0);
        std::vector<CVnPoint2DEx> points;
        bool solid = false;
        EXPECT_FALSE(plate->GetEdgeLineData(0, points, solid, nullptr));
        CVND_SubSection_Coord coord;
        EXPECT_FALSE(plate->ToCoorSection(coord, false, false));
    }
}

TEST(SteelPlateSubSection, AThinPlateHasClosedFormsOnly) {
    auto plate = Plate(0, 0, 1000, 0, 0.0005);
    ASSERT_TRUE(plate->CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(plate->m_fArea, 0.5);
    EXPECT_TRUE(plate->m_Mesh.m_vecTriangle.empty());
    EXPECT_DOUBLE_EQ(plate->m_fIww, 0);
}

TEST(SteelPlateSubSection, RebuildsItsStressPointValuesOnEachCalculation) {
    CVNM_SynModel model;
    CVND_SectionInst instance;
    instance.SetModel(&model);
    CVND_CurveComponent component;
    component.m_General.m_nWarping = 1;
    auto owned = Plate(0, 0, 1000, 0, 20);
    owned->m_StressPointList = {SteelPlateStressPoint("scx", "scy"), SteelPlateStressPoint("250", "5")};
    owned->SetComponent(&component);
    CVND_SubSection_SteelPlate& plate = *owned;
    instance.AddSubSection(std::move(owned));
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(plate.CalcProperties(MeshAndProperties(), {}, nullptr, nullptr));
        EXPECT_EQ(plate.m_vecTorsionShearFactor.size(), 2u) << run;
        EXPECT_EQ(plate.m_vecExtData.size(), 2u) << run;
    }
    EXPECT_DOUBLE_EQ(plate.m_StressPointList[0].m_X.GetValue(), 500);
}

TEST(SteelPlateSubSection, AnswersItsGeometry) {
    auto plate = Plate(0, 0, 0, 300, 10, 1);
    CLine2 centre, left, right;
    ASSERT_TRUE(plate->getlines(centre, left, right));
    // Upward line: its right is +x.
    EXPECT_DOUBLE_EQ(centre.m_pt1.x, 5);
    EXPECT_DOUBLE_EQ(left.m_pt1.x, 0);
    EXPECT_DOUBLE_EQ(right.m_pt2.x, 10);
    double outer = 0, inner = 1;
    plate->GetPerimeter(outer, inner);
    EXPECT_DOUBLE_EQ(outer, 620);
    plate->GetArea2(outer, inner);
    EXPECT_DOUBLE_EQ(outer, 3000);
    EXPECT_DOUBLE_EQ(inner, 0);
    double across = 0, along = 0;
    plate->CalcQbCoeff(across, along);
    EXPECT_DOUBLE_EQ(across, 12.5);
    EXPECT_DOUBLE_EQ(along, 11250);
    EXPECT_EQ(plate->GetEdgeCount(), 1);
    EXPECT_TRUE(plate->IsHasEmptyHole());
    EXPECT_DOUBLE_EQ(plate->GetMaxH(), 300);
    plate->RecalcRect();
    CVnRect2D rect;
    ASSERT_TRUE(plate->GetRect2D(rect));
    EXPECT_DOUBLE_EQ(rect.GetMinX(), 0);
    EXPECT_DOUBLE_EQ(rect.GetMaxX(), 10);
    EXPECT_DOUBLE_EQ(rect.GetMaxY(), 300);
    CVND_SubSection* none = plate.get();
    EXPECT_FALSE(plate->GetValidSection(none, 0, 1, 0, 1, 0, 0));
    EXPECT_EQ(none, nullptr);

    CapturingSink sink;
    EXPECT_TRUE(plate->SplitSection(0, 0, 1, 1, 0, 0));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "加固钢板截面不支持梁格自动剖分"));

    CVND_SubSection_Coord coord;
    ASSERT_TRUE(plate->ToCoorSection(coord, false, false));
    ASSERT_EQ(coord.m_CoorList.size(), 4u);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[1].GetY(), 300);
    EXPECT_DOUBLE_EQ(coord.m_CoorList[2].GetX(), 10);
    ASSERT_EQ(coord.m_EdgeList.size(), 1u);

    plate->Move(5, -5);
    plate->MirrirX(0);
    EXPECT_DOUBLE_EQ(plate->m_EndPoint.GetX(), -5);
    EXPECT_DOUBLE_EQ(plate->m_EndPoint.GetY(), 295);
}

TEST(SteelPlateSubSection, CutsItsEffectiveOutlineByStrips) {
    auto plate = Plate(0, 0, 1000, 0, 20);
    std::vector<CVND_SectionCoor> coordinates;
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    ASSERT_TRUE(plate->GetValidSection(coordinates, edges, 100, 300, 100, 300, 0, 0));
    EXPECT_EQ(edges.size(), 1u);
    double minX = 1e9, maxX = -1e9;
    for (const CVND_SectionCoor& coordinate : coordinates) {
        minX = std::min(minX, coordinate.GetX());
        maxX = std::max(maxX, coordinate.GetX());
    }
    EXPECT_DOUBLE_EQ(minX, 100);
    EXPECT_DOUBLE_EQ(maxX, 400);
    // Different bottom strip: an upper and a lower piece.
    ASSERT_TRUE(plate->GetValidSection(coordinates, edges, 100, 300, 500, 300, 0, 0));
    EXPECT_EQ(edges.size(), 2u);
    EXPECT_FALSE(plate->GetValidSection(coordinates, edges, 100, 0, 100, 300, 1, 0));
    EXPECT_TRUE(coordinates.empty() && edges.empty());
    EXPECT_FALSE(plate->GetValidSection(coordinates, edges, 100, 300, 100, 0, 0, 0));
    EXPECT_TRUE(plate->GetValidSection(coordinates, edges, 100, 300, 100, 0, 1, 0));

    // The effective outline is that of the items.
    auto item = std::make_unique<CVND_SubSection_CoordItem>();
    item->m_CoorList = coordinates;
    item->m_EdgeList = std::move(edges);
    plate->m_vecValidItem.push_back(std::move(item));
    plate->m_vecValidItem.push_back(std::make_unique<CVND_SubSection_CoordItem>());
    std::vector<std::vector<CVnPolygon2D>> perItem;
    plate->GetValidPolygon2DList(perItem);
    ASSERT_EQ(perItem.size(), 2u);
    EXPECT_EQ(perItem[0].size(), 1u);
    EXPECT_TRUE(perItem[1].empty());
    std::vector<CVnPolygon2D> all;
    plate->GetValidPolygon2DList(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST(SteelPlateSubSection, ComparesAndKeepsItsLineAndWidth) {
    auto plate = Plate(1, 2, 301, 2, 16, 2);
    plate->m_Width = SectionCoorValue("T");
    const CVND_SubSection_SteelPlate back = ArchiveRoundTrip<CVND_SubSection_SteelPlate>(
        *plate, [](CVND_SubSection_SteelPlate& p, CArchive& ar) { p.Serialize(ar); });
    stored_forms::ExpectStoredFormsKept(*plate);
    EXPECT_EQ(back.m_nLinePos, 2);
    CVND_SubSection_SteelPlate copy;
    copy.Copy(*plate);
    stored_forms::ExpectSameStoredForms(*plate, copy);

    const auto base = Plate(1, 2, 301, 2, 16, 2);
    EXPECT_TRUE(base->IsEqual(*Plate(1, 2, 301, 2, 16, 2)));
    EXPECT_FALSE(base->IsEqual(*Plate(1, 2, 302, 2, 16, 2)));
    EXPECT_FALSE(base->IsEqual(*Plate(1, 3, 301, 2, 16, 2)));
    EXPECT_FALSE(base->IsEqual(*Plate(1, 2, 301, 2, 17, 2)));
    EXPECT_FALSE(base->IsEqual(*Plate(1, 2, 301, 2, 16, 1)));
}

TEST(LengthwaySlab, TakesAPlatesWidthAndLine) {
    const auto plate = Plate(1, 2, 301, 4, 16, 1);
    Vn::LengthwaySlab slab;
    ASSERT_TRUE(slab.From(*plate));
    EXPECT_DOUBLE_EQ(slab.m_dThickness, 16);
    EXPECT_DOUBLE_EQ(slab.m_dX1, 1);
    EXPECT_DOUBLE_EQ(slab.m_dY1, 2);
    EXPECT_DOUBLE_EQ(slab.m_dX2, 301);
    EXPECT_DOUBLE_EQ(slab.m_dY2, 4);
}

TEST(SteelPlateSubSection, InstancesItsFormulasOnlyWithinAModelsInstance) {
    CVND_Section section;
    section.m_VarList = {CVND_SectVariable("B", 600), CVND_SectVariable("T", 16)};
    section.InitVarList();
    const auto withFormulas = [] {
        auto plate = Plate(0, 0, 0, 0, 0);
        plate->m_EndPoint.m_X = SectionCoorValue("B");
        plate->m_Width = SectionCoorValue("T");
        return plate;
    };
    auto alone = withFormulas();
    alone->Instance(VnModelPreprocessingOptions(), &section);
    EXPECT_FALSE(alone->m_Width.IsNumber());

    CVNM_SynModel model;
    CVND_SectionInst instance;
    instance.SetModel(&model);
    auto owned = withFormulas();
    CVND_SubSection_SteelPlate& plate = *owned;
    instance.AddSubSection(std::move(owned));
    // The plate has no material in the model: reported, and not our test.
    CapturingSink sink;
    plate.Instance(VnModelPreprocessingOptions(), &section);
    EXPECT_TRUE(plate.m_Width.IsNumber());
    EXPECT_DOUBLE_EQ(plate.m_Width.GetValue(), 16);
    EXPECT_DOUBLE_EQ(plate.m_EndPoint.GetX(), 600);
    CVnRect2D rect;
    ASSERT_TRUE(plate.GetRect2D(rect));
    EXPECT_DOUBLE_EQ(rect.GetMaxX(), 600);
    EXPECT_DOUBLE_EQ(rect.GetMinY(), -8);
}

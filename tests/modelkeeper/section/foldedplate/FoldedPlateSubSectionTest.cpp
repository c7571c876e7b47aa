// The folded-plate sub-section: copy and comparison, its archive, the
// triangle count and mesh key, the outline queries, the plate look-up and
// the shared caches.
#include <memory>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/VnSectionFeatureParameters.h"
#include "modelkeeper/section/subsection/VnSectionMeshEx.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"
#include "platform/arcs/CQVCSLine2.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/bytes/ByteBuilder.h"

namespace {

CVND_MasterPlate TopPlate() {
    CVND_MasterPlate plate;
    plate.m_nType = 0;
    plate.m_Thickness.SetValue(16.0);
    plate.m_vecCoor.emplace_back("P1", 0.0, 0.0, 0);
    plate.m_vecCoor.emplace_back("P2", 1000.0, 0.0, 0);
    plate.m_strName = "顶板";
    plate.m_nOffsetSide = 1;
    CVND_RibLayGroup group;
    group.m_Start.SetValue(100.0);
    group.m_strRibName = "U肋";
    CVND_RibLayGroup_Item item;
    item.m_Count.SetValue(3.0);
    item.m_Spacing.SetValue(200.0);
    group.m_vecItem.push_back(item);
    plate.m_vecRibLayGroup.push_back(group);
    return plate;
}

void AddPoint(CVND_SubSection_FoldedPlate& plate, double x, double y) {
    CString name;
    name.Format("%d", static_cast<int>(plate.m_vecSectionCoor.size()) + 1);
    plate.m_vecSectionCoor.emplace_back(name, x, y, 0);
}

void AddPolygon(CVND_SubSection_FoldedPlate& plate, std::vector<unsigned> numbers, bool solid) {
    auto polygon = std::make_unique<CVND_SectionPolygon>();
    polygon->m_nPointList = std::move(numbers);
    polygon->m_bSolid = solid ? 1 : 0;
    plate.m_vecSectionEdge.push_back(std::move(polygon));
}

// Two solid rectangles side by side, a hole inside the second.
CVND_SubSection_FoldedPlate TwoBoxesWithHole() {
    CVND_SubSection_FoldedPlate plate;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 50.0}, {0.0, 50.0}, {200.0, 0.0}, {300.0, 0.0},
                        {300.0, 50.0}, {200.0, 50.0}, {220.0, 10.0}, {280.0, 10.0}, {280.0, 40.0}, {220.0, 40.0}})
        AddPoint(plate, x, y);
    AddPolygon(plate, {1, 2, 3, 4}, true);
    AddPolygon(plate, {5, 6, 7, 8}, true);
    AddPolygon(plate, {9, 10, 11, 12}, false);
    return plate;
}

CVND_SubSection_FoldedPlate Box(double width, double height) {
    CVND_SubSection_FoldedPlate plate;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}}) AddPoint(plate, x, y);
    AddPolygon(plate, {1, 2, 3, 4}, true);
    return plate;
}

MasterPlateGeometry Web(double x, double bottom, double top, double thickness) {
    MasterPlateGeometry web;
    web.m_bPlate = 1;
    web.m_nType = 2;
    web.m_dThickness = thickness;
    web.m_MidLine.AddCurveSegment(new CQVCSLine2(CString(), CDblPoint(x, top), CDblPoint(x, bottom)), "", 1);
    return web;
}

}  // namespace

TEST(FoldedPlateSubSection, CopyTakesEveryMemberAndEqualityOnlyThePlates) {
    CVND_SubSection_FoldedPlate plate = TwoBoxesWithHole();
    plate.m_vecMasterPlate.push_back(TopPlate());
    plate.m_vecGeometry.emplace_back();
    plate.m_vecPolygonAux.emplace_back();
    CVND_SubSection_FoldedPlate copy(plate);
    EXPECT_EQ(copy.m_vecSectionCoor.size(), 12u);
    ASSERT_EQ(copy.m_vecSectionEdge.size(), 3u);
    EXPECT_NE(copy.m_vecSectionEdge[0].get(), plate.m_vecSectionEdge[0].get());
    EXPECT_EQ(copy.m_vecPolygonAux.size(), 1u);
    stored_forms::ExpectSameStoredForms(plate, copy);

    // Derived geometry does not count; a plate's offset side does.
    copy.m_vecGeometry.clear();
    EXPECT_TRUE(copy.IsEqual(plate));
    copy.m_vecMasterPlate[0].m_nOffsetSide = -1;
    EXPECT_FALSE(copy.IsEqual(plate));

    // Another kind leaves nothing of the folded plate but the base data.
    CVND_SubSection other;
    other.m_strName = "其他";
    copy.Copy(other);
    EXPECT_TRUE(copy.m_vecMasterPlate.empty());
    EXPECT_TRUE(copy.m_vecSectionEdge.empty());
    EXPECT_EQ(copy.m_strName, "其他");
    EXPECT_FALSE(copy.IsEqual(other));
}

TEST(FoldedPlateSubSection, ArchiveRoundTripsPlatesAndDropsEmptyEdgeEntries) {
    CVND_SubSection_FoldedPlate plate = TwoBoxesWithHole();
    plate.m_vecMasterPlate.push_back(TopPlate());
    plate.m_vecMasterPlate.push_back(TopPlate());
    plate.m_vecMasterPlate[1].m_nType = 2;
    plate.m_vecGeometry.emplace_back();
    plate.m_vecGeometry.back().m_strName = "顶板";
    plate.m_vecSectionEdge.insert(plate.m_vecSectionEdge.begin() + 1, nullptr);
    plate.m_vecSectionEdge.pop_back();  // stored entries: 1, 0, 1

    const Bytes bytes = StoreBytes([&](CArchive& ar) { plate.Serialize(ar); });
    CVND_SubSection_FoldedPlate back;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0u);
    // Stored again, it gives the bytes of the plate without its empty
    // entry.
    plate.m_vecSectionEdge.erase(plate.m_vecSectionEdge.begin() + 1);
    EXPECT_TRUE(StoreBytes([&](CArchive& ar) { back.Serialize(ar); }) ==
                StoreBytes([&](CArchive& ar) { plate.Serialize(ar); }))
        << "stored again";
    stored_forms::ExpectSameJsonForm(plate, back);
    ASSERT_EQ(back.m_vecMasterPlate.size(), 2u);
    EXPECT_EQ(back.m_vecMasterPlate[0].m_vecRibLayGroup.size(), 1u);
    EXPECT_EQ(back.m_vecGeometry.size(), 1u);
    EXPECT_EQ(back.m_vecSectionCoor.size(), 12u);
    EXPECT_EQ(back.m_vecSectionEdge.size(), 2u);

    // After the base's record: version 1 and the plate count.
    const Bytes base = StoreBytes([&](CArchive& ar) { plate.CVND_SubSection::Serialize(ar); });
    EXPECT_EQ(bytes.substr(base.size(), 8), ByteBuilder().Int32(1).Int32(2).bytes());
}

TEST(FoldedPlateSubSection, DamagedCountOrLaterVersionFailsTheLoad) {
    CVND_SubSection_FoldedPlate plate;
    plate.m_vecMasterPlate.push_back(TopPlate());
    const Bytes bytes = StoreBytes([&](CArchive& ar) { plate.Serialize(ar); });
    const Bytes base = StoreBytes([&](CArchive& ar) { plate.CVND_SubSection::Serialize(ar); });
    for (auto [offset, value] : {std::pair{0, 2}, {4, 1000001}, {4, -1}}) {
        Bytes damaged = bytes;
        damaged.replace(base.size() + offset, 4, ByteBuilder().Int32(value).bytes());
        CVND_SubSection_FoldedPlate back;
        EXPECT_TRUE(RaisesArchiveError(damaged, [&](CArchive& ar) { back.Serialize(ar); })) << value;
    }
}

TEST(FoldedPlateSubSection, TriangleCountAndMeshKey) {
    CVND_SubSection_FoldedPlate plate = TwoBoxesWithHole();
    for (auto [requested, count, key] : {std::tuple{0, 750, 750}, {-5, 750, 750}, {150, 150, 200},
                                          {20000, 10000, 10000}, {4000, 4000, 4000}}) {
        plate.m_nTriangleNum = requested;
        EXPECT_EQ(plate.GetTriangleNum(), count) << requested;
        VnSectionFeatureParameters parameters;
        plate.GetSectionFeatureParameters(parameters);
        EXPECT_EQ(parameters.m_nTriangleNum, key) << requested;
    }
    VnSectionFeatureParameters key;
    plate.GetSectionFeatureParameters(key);
    EXPECT_EQ(key.m_dParam1, 3);
    EXPECT_EQ(key.m_dParam2, 12);
    EXPECT_EQ(key.m_dParam3, 2);
    EXPECT_EQ(key.m_dParam4, 1);
    ASSERT_EQ(key.m_vecPoint.size(), 12u);
    EXPECT_EQ(key.m_vecPoint[4].x, 200);
}

TEST(FoldedPlateSubSection, OutlineQueriesAndPartNumbers) {
    CVND_SubSection_FoldedPlate plate = TwoBoxesWithHole();
    double outer = 0, inner = 0;
    EXPECT_TRUE(plate.GetArea2(outer, inner));
    EXPECT_NEAR(outer, 10000, 1e-9);
    EXPECT_NEAR(inner, 1800, 1e-9);

    // Numbers outside the point list are skipped.
    static_cast<CVND_SectionPolygon&>(*plate.m_vecSectionEdge[0]).m_nPointList = {0, 1, 2, 3, 13};
    std::vector<CVnPoint2DEx> points;
    bool solid = false;
    EXPECT_TRUE(plate.GetEdgeLineData(0, points, solid, nullptr));
    EXPECT_EQ(points.size(), 3u);
    EXPECT_TRUE(solid);
    EXPECT_FALSE(plate.GetEdgeLineData(3, points, solid, nullptr));

    plate.FillPartId();
    EXPECT_EQ(plate.m_vecSectionEdge[1]->part_id(), 2u);
    EXPECT_EQ(plate.m_vecSectionEdge[2]->part_id(), 2u);
}

TEST(FoldedPlateSubSection, MoveAndMirrorCarryAllNumericGeometry) {
    CVND_SubSection_FoldedPlate plate = TwoBoxesWithHole();
    plate.m_vecMasterPlate.push_back(TopPlate());
    MasterPlateGeometry geometry;
    geometry.m_vecFaceLines1.emplace_back(CDblPoint(0, 0), CDblPoint(10, 0));
    geometry.m_vecStrip.emplace_back(8.0, CLine2(CDblPoint(0, 0), CDblPoint(0, 10)));
    geometry.m_vecOutline.emplace_back(5, 5);
    plate.m_vecGeometry.push_back(geometry);
    plate.m_vecValidGeometry.push_back(geometry);
    plate.m_vecPolygonOrg.push_back(CVnPolygon2D({CVnPoint2D(1, 1)}, true));
    plate.m_vecPolygonAux = plate.m_vecPolygonOrg;
    plate.Move(10, -20);
    EXPECT_EQ(plate.m_vecMasterPlate[0].m_vecCoor[1].GetX(), 1010);
    EXPECT_EQ(plate.m_vecSectionCoor[0].GetY(), -20);
    for (const MasterPlateGeometry* moved : {&plate.m_vecGeometry[0], &plate.m_vecValidGeometry[0]}) {
        EXPECT_EQ(moved->m_vecFaceLines1[0].m_pt2.x, 20);
        EXPECT_EQ(moved->m_vecStrip[0].second.m_pt2.y, -10);
        EXPECT_EQ(moved->m_vecOutline[0].y, -15);
    }
    EXPECT_EQ(plate.m_vecPolygonOrg[0].m_vecPoint[0].x, 11);
    EXPECT_EQ(plate.m_vecPolygonAux[0].m_vecPoint[0].y, -19);

    plate.MirrirX(0);
    EXPECT_EQ(plate.m_vecMasterPlate[0].m_vecCoor[1].GetX(), -1010);
    EXPECT_EQ(plate.m_vecSectionCoor[1].GetX(), -110);
    for (const MasterPlateGeometry* mirrored : {&plate.m_vecGeometry[0], &plate.m_vecValidGeometry[0]})
        EXPECT_EQ(mirrored->m_vecOutline[0].x, -15);
    EXPECT_EQ(plate.m_vecPolygonOrg[0].m_vecPoint[0].x, -11);
    EXPECT_EQ(plate.m_vecPolygonAux[0].m_vecPoint[0].x, -11);
}

TEST(FoldedPlateSubSectionCaches, EightThreadsLookUpAndAddAtOnce) {
    CVND_SubSection_FoldedPlate::clear_foldedplate_geometries();
    CVND_SubSection_FoldedPlate::clear_foldedplate_valid_geometries();
    CVND_SubSection_FoldedPlate::clear_foldedplate_meshes();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                const std::vector<CVnPolygon2D> key{CVnPolygon2D({CVnPoint2D(t, i)}, true)};
                std::vector<CVnPolygon2D> value;
                if (!CVND_SubSection_FoldedPlate::GetFoldedPlateEdge(key, {}, value))
                    CVND_SubSection_FoldedPlate::AddFoldedPlateGeometry(key, {}, key);
                if (!CVND_SubSection_FoldedPlate::GetFoldedPlateValidEdge(key, key, value))
                    CVND_SubSection_FoldedPlate::AddFoldedPlateValidGeometry(key, key, key);
                VnSectionFeatureParameters meshKey(t, i, 1, 0);
                VnSectionMeshEx mesh;
                if (!CVND_SubSection_FoldedPlate::GetFoldedPlateMesh(meshKey, mesh)) {
                    mesh.m_dArea = t * 1000 + i;
                    CVND_SubSection_FoldedPlate::AddFoldedPlateMesh(meshKey, mesh);
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::vector<CVnPolygon2D> value;
    EXPECT_TRUE(CVND_SubSection_FoldedPlate::GetFoldedPlateEdge({CVnPolygon2D({CVnPoint2D(7, 49)}, true)}, {}, value));
    ASSERT_EQ(value.size(), 1u);
    EXPECT_EQ(value[0].m_vecPoint[0].y, 49);
    VnSectionMeshEx mesh;
    EXPECT_TRUE(CVND_SubSection_FoldedPlate::GetFoldedPlateMesh(VnSectionFeatureParameters(3, 7, 1, 0), mesh));
    EXPECT_EQ(mesh.m_dArea, 3007);

    // Another order of the same polygons is another key.
    const std::vector<CVnPolygon2D> two{CVnPolygon2D({CVnPoint2D(1, 1)}, true), CVnPolygon2D({CVnPoint2D(2, 2)}, true)};
    CVND_SubSection_FoldedPlate::AddFoldedPlateGeometry(two, {}, two);
    EXPECT_FALSE(CVND_SubSection_FoldedPlate::GetFoldedPlateEdge({two[1], two[0]}, {}, value));

    CVND_SubSection_FoldedPlate::clear_foldedplate_geometries();
    CVND_SubSection_FoldedPlate::clear_foldedplate_valid_geometries();
    CVND_SubSection_FoldedPlate::clear_foldedplate_meshes();
    EXPECT_FALSE(CVND_SubSection_FoldedPlate::GetFoldedPlateEdge(two, {}, value));
    EXPECT_FALSE(CVND_SubSection_FoldedPlate::GetFoldedPlateMesh(VnSectionFeatureParameters(3, 7, 1, 0), mesh));
}

TEST(FoldedPlateSubSection, EffectiveCutOfEqualStripsIsOneFullHeightRegion) {
    CVND_SubSection_FoldedPlate::clear_foldedplate_valid_geometries();
    const CVND_SubSection_FoldedPlate plate = Box(100, 50);
    std::vector<CVND_SectionCoor> points;
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    ASSERT_TRUE(plate.GetValidSection(points, edges, 10, 20, 10 + 5e-7, 20 - 5e-7, 0, 0));
    ASSERT_EQ(edges.size(), 1u);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(CVND_SectionCoor::Bounds(points, minX, maxX, minY, maxY));
    EXPECT_NEAR(minX, 10, 1e-9);
    EXPECT_NEAR(maxX, 30, 1e-9);
    EXPECT_NEAR(minY, 0, 1e-9);
    EXPECT_NEAR(maxY, 50, 1e-9);

    // Other strips cut the halves apart.
    ASSERT_TRUE(plate.GetValidSection(points, edges, 10, 20, 60, 20, 0, 0));
    EXPECT_EQ(edges.size(), 2u);
}

TEST(FoldedPlateSubSection, EmptyCutIsFalseAndTheSplitChangesNothing) {
    CVND_SubSection_FoldedPlate::clear_foldedplate_valid_geometries();
    CVND_SubSection_FoldedPlate plate = Box(100, 50);
    std::vector<CVND_SectionCoor> points;
    std::vector<std::unique_ptr<CVND_SectionEdge>> edges;
    EXPECT_FALSE(plate.GetValidSection(points, edges, 500, 20, 500, 20, 1, 0));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(edges.empty());
    EXPECT_FALSE(plate.SplitSection(-300, 20, -300, 20, 1, 0));
    EXPECT_EQ(plate.m_vecSectionCoor.size(), 4u);
    EXPECT_EQ(plate.m_vecSectionEdge.size(), 1u);

    EXPECT_TRUE(plate.SplitSection(50, 100, 50, 100, 1, 0));
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    ASSERT_TRUE(plate.GetSectCoord(minX, maxX, minY, maxY));
    EXPECT_NEAR(minX, 50, 1e-9);
    EXPECT_NEAR(maxX, 100, 1e-9);
    EXPECT_FALSE(plate.SplitSection(0, 0, 0, 10, 1, 0));
}

TEST(FoldedPlateSubSection, WidthThroughWebsCountsAWebAtItsTopEnd) {
    CVND_SubSection_FoldedPlate plate = Box(1000, 2000);
    plate.m_MatInfo.m_MatType = VND_MAT_STEEL;
    plate.m_vecGeometry.push_back(Web(100, 0, 2000, 14));
    plate.m_vecGeometry.push_back(Web(900, 0, 1500, 16));
    double width = 0;
    int webs = 0;
    EXPECT_EQ(plate.GetWidth(width, false, 2000.0005, 0, &webs), 0);
    EXPECT_EQ(webs, 1);
    EXPECT_EQ(width, 14);
    EXPECT_EQ(plate.GetWidth(width, false, 1000, 0, &webs), 1);
    EXPECT_EQ(webs, 2);
    EXPECT_EQ(width, 30);
}

TEST(FoldedPlateSubSection, PlateGeometriesAreFoundByExactNameAndTheInstanceAnswersForThem) {
    auto plate = std::make_unique<CVND_SubSection_FoldedPlate>();
    plate->m_vecGeometry.push_back(Web(0, -1500, 0, 16));
    plate->m_vecGeometry.back().m_strName = "腹板";
    plate->m_vecGeometry.push_back(Web(500, -1500, 0, 16));
    plate->m_vecGeometry.back().m_strName = "腹板";
    plate->m_vecGeometry.emplace_back();  // a rib piece: no name, no plate
    EXPECT_EQ(plate->GetMasterPlateGeometry("腹板", 3), &plate->m_vecGeometry[0]);
    EXPECT_EQ(plate->GetMasterPlateGeometry("Web"), nullptr);
    EXPECT_EQ(plate->GetMasterPlateGeometry(""), nullptr);

    CVND_SectionInst instance;
    instance.m_vecSubSection.push_back(std::make_unique<CVND_SubSection>());
    instance.m_vecSubSection.push_back(nullptr);
    EXPECT_FALSE(instance.HasMasterPlate("腹板"));
    instance.m_vecSubSection.push_back(std::move(plate));
    EXPECT_TRUE(instance.HasMasterPlate("腹板"));
    EXPECT_FALSE(instance.HasMasterPlate("顶板"));
}

// Master-plate geometries: their archive, box, mirror and drawing, and how
// plates are extended, trimmed and mitred where they meet.
#include <vector>

#include <gtest/gtest.h>

#include "modelkeeper/core/PlaneGeometryTools.h"
#include "modelkeeper/section/foldedplate/MasterPlateGeometry.h"
#include "modelkeeper/section/foldedplate/PlateJoins.h"
#include "platform/drawkit/CDrawObj.h"
#include "platform/arcs/QVTolerance.h"
#include "platform/drawkit/CGraph.h"
#include "support/bytes/ArchiveBytes.h"

namespace {

CQVCurve Polyline(const std::vector<CDblPoint>& points) {
    CQVCurve curve;
    SetCurvePoints(curve, points, false);
    return curve;
}

std::vector<CLine2> Lines(const CQVCurve& curve) {
    std::vector<CLine2> lines;
    GetCurveLines(curve, lines);
    return lines;
}

// A plate's geometry as instancing makes it: the faces offset from the mid
// line by half the thickness, the outline by the outline rule.
MasterPlateGeometry JoinPlate(const char* name, int type, double thickness, const std::vector<CDblPoint>& mid) {
    MasterPlateGeometry plate;
    plate.m_bPlate = 1;
    plate.m_nType = type;
    plate.m_dThickness = thickness;
    plate.m_strName = name;
    plate.m_MidLine = Polyline(mid);
    CQVCurve face;
    plate.m_MidLine.Offset(thickness / 2, face);
    plate.m_vecFaceLines1 = Lines(face);
    plate.m_MidLine.Offset(-thickness / 2, face);
    plate.m_vecFaceLines2 = Lines(face);
    plate.m_vecOutline = MasterPlateGeometry::OutlineFromFaces(
        MasterPlateGeometry::ChainVertices(plate.m_vecFaceLines2), MasterPlateGeometry::ChainVertices(plate.m_vecFaceLines1));
    return plate;
}

void SerializeJoinGeometry(MasterPlateGeometry& geometry, CArchive& ar) { geometry.Serialize(ar); }

void ExpectSameLines(const std::vector<CLine2>& actual, const std::vector<CLine2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].m_pt1, expected[i].m_pt1) << i;
        EXPECT_EQ(actual[i].m_pt2, expected[i].m_pt2) << i;
    }
}

TEST(PlateGeometry, AGeometryWithTwoStripsRoundTrips) {
    MasterPlateGeometry plate = JoinPlate("顶板", 0, 16, {{0, 0}, {1000, 0}, {2000, 50}});
    plate.m_vecStrip = {{8, CLine2(400, -8, 400, 120)}, {10, CLine2(380, 115, 420, 115)}};
    plate.m_bMirrored = 1;
    const MasterPlateGeometry back = ArchiveRoundTrip<MasterPlateGeometry>(plate, SerializeJoinGeometry);
    EXPECT_EQ(back.m_bPlate, 1);
    EXPECT_EQ(back.m_dThickness, 16);
    EXPECT_EQ(back.m_strName, CString("顶板"));
    EXPECT_EQ(back.m_bMirrored, 1);
    ExpectSameLines(Lines(back.m_MidLine), Lines(plate.m_MidLine));
    ExpectSameLines(back.m_vecFaceLines1, plate.m_vecFaceLines1);
    ExpectSameLines(back.m_vecFaceLines2, plate.m_vecFaceLines2);
    ASSERT_EQ(back.m_vecStrip.size(), 2u);
    EXPECT_EQ(back.m_vecStrip[1].first, 10);
    EXPECT_EQ(back.m_vecStrip[1].second.m_pt2, CDblPoint(420, 115));
    EXPECT_EQ(back.m_vecOutline, plate.m_vecOutline);
}

TEST(PlateGeometry, AVersionOneGeometryIsUnmirroredAndHugeCountsAreCorrupt) {
    // Version, flags and thickness, an empty curve, empty faces, strips,
    // outline, then the name.
    auto stored = [](int stripCount) {
        return ByteBuilder()
            .Int32(1).Int32(0).Int32(3).Double(8)
            .Int32(1).Text("").Int32(0)
            .Int32(0).Int32(0)
            .Int32(1).Int32(stripCount)
            .Int32(0)
            .Text("")
            .bytes();
    };
    MasterPlateGeometry piece;
    piece.m_bMirrored = 1;
    EXPECT_EQ(LoadBytes(stored(0), [&](CArchive& ar) { piece.Serialize(ar); }), 0u);
    EXPECT_EQ(piece.m_nType, 3);
    EXPECT_EQ(piece.m_bMirrored, 0);
    EXPECT_TRUE(RaisesArchiveError(stored(1000001), [&](CArchive& ar) { piece.Serialize(ar); }));
}

TEST(PlateGeometry, TheBoxNeedsTwoPointsAndMirroringTwiceRestores) {
    MasterPlateGeometry piece;
    piece.m_vecOutline = {{5, 5}};
    CDblRect box(1, 2, 3, 4);
    piece.GetBoundingBox(box);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.bottom, 4);

    MasterPlateGeometry plate = JoinPlate("腹板", 2, 12, {{100, 0}, {150, -1000}});
    plate.m_vecStrip = {{8, CLine2(110, 0, 120, 10)}};
    plate.GetBoundingBox(box);
    const MasterPlateGeometry original = plate;
    plate.MirrorX(300);
    EXPECT_EQ(plate.m_bMirrored, 1);
    EXPECT_EQ(plate.m_MidLine.StartPoint(), CDblPoint(500, 0));
    EXPECT_EQ(plate.m_vecStrip[0].second.m_pt2, CDblPoint(480, 10));
    EXPECT_EQ(plate.m_vecOutline[0].x, 600 - original.m_vecOutline[0].x);
    plate.MirrorX(300);
    EXPECT_EQ(plate.m_bMirrored, 1);
    ExpectSameLines(Lines(plate.m_MidLine), Lines(original.m_MidLine));
    ExpectSameLines(plate.m_vecFaceLines1, original.m_vecFaceLines1);
    ExpectSameLines(plate.m_vecFaceLines2, original.m_vecFaceLines2);
    EXPECT_EQ(plate.m_vecOutline, original.m_vecOutline);
    CDblRect again;
    plate.GetBoundingBox(again);
    EXPECT_NEAR(again.left, 100 - 6 * 1000 / std::hypot(50, 1000), 1e-9);
    EXPECT_EQ(again.left, box.left);
    EXPECT_NEAR(again.top, -1000 - 6 * 50 / std::hypot(50, 1000), 1e-9);
    EXPECT_NEAR(again.bottom, 6 * 50 / std::hypot(50, 1000), 1e-9);
}

TEST(PlateGeometry, TheDrawingPutsMidLinesAndStripsApartFromTheOutline) {
    MasterPlateGeometry plate = JoinPlate("顶板", 0, 16, {{0, 0}, {1000, 0}, {2000, 50}});
    plate.m_vecStrip = {{8, CLine2(400, -8, 400, 120)}};
    CGraph graph;
    plate.ExportToDxfGraph(&graph);
    plate.ExportToDxfGraph(nullptr);
    int midlines = 0;
    int outlines = 0;
    for (const auto& object : graph.GetObjects()) {
        ASSERT_NE(dynamic_cast<const CDrawLine*>(object.get()), nullptr);
        (object->GetLayer() == CString("midline") ? midlines : outlines) += 1;
        if (object->GetLayer() != CString("midline")) {
            EXPECT_EQ(object->GetLayer(), CString("outline"));
        }
    }
    EXPECT_EQ(midlines, 3);
    EXPECT_EQ(outlines, 6);
    const auto& closing = static_cast<const CDrawLine&>(*graph.GetObjects().back());
    EXPECT_EQ(closing.m_ptStart, plate.m_vecOutline.back());
    EXPECT_EQ(closing.m_ptEnd, plate.m_vecOutline.front());
}

TEST(PlateGeometry, TheOutlineRunsAlongTheSecondFaceAndBackAlongTheFirst) {
    MasterPlateGeometry plate;
    plate.m_vecFaceLines1 = {CLine2(0, 8, 1000, 8)};
    plate.RefineOutline(Polyline({{0, 8}, {500, 8}, {1000, 18}}), Polyline({{0, -8}, {1000, -8}}));
    EXPECT_EQ(plate.m_vecOutline, (std::vector<CDblPoint>{{0, -8}, {1000, -8}, {1000, 18}, {500, 8}, {0, 8}}));
    EXPECT_EQ(plate.m_vecFaceLines1.size(), 1u);
}

TEST(PlateGeometry, AWebIsTrimmedAndExtendedToTheMidLinesOfItsPlates) {
    const MasterPlateGeometry top = JoinPlate("顶板", 0, 16, {{-1000, 0}, {1000, 0}});
    const MasterPlateGeometry bottom = JoinPlate("底板", 1, 16, {{-1000, -1000}, {1000, -1000}});
    // Upward from 50 below the bottom plate, and downward from 30 short of
    // the top plate.
    const std::vector<std::vector<CDblPoint>> webs = {{{0, -1050}, {0, 0}}, {{0, -30}, {0, -900}}};
    for (const std::vector<CDblPoint>& mid : webs) {
        MasterPlateGeometry web = JoinPlate("腹板", 2, 12, mid);
        web.RefineWebOutline(top, bottom);
        ASSERT_EQ(web.m_vecOutline.size(), 4u);
        for (const CDblPoint& point : web.m_vecOutline) {
            EXPECT_TRUE(point.y == 0 || point.y == -1000) << point.y;
            EXPECT_NEAR(std::fabs(point.x), 6, 1e-9);
        }
        EXPECT_EQ(web.m_vecOutline.front(), web.m_vecFaceLines2.front().m_pt1);
    }
}

TEST(PlateJoin, ACurveIsExtendedToTheReferenceItCrossesOrReachesWithinAThousand) {
    struct Case {
        double referenceX;
        std::vector<CDblPoint> curve;
        bool changed;
        CDblPoint end;
    };
    const Case cases[] = {
        {1250, {{0, 0}, {1000, 0}}, true, {1250, 0}},           // 250 short: the third step reaches
        {2500, {{0, 0}, {1000, 0}}, false, {1000, 0}},          // 1500 short: left as it was
        {800, {{0, 0}, {500, 0}, {1000, 0}}, true, {800, 0}},   // the last segment crosses it
        {900, {{0, 0}, {1000, 0}}, true, {900, 0}},             // a single segment's nearer end moves
        {1000.0005, {{0, 0}, {1000, 0}}, false, {1000, 0}},     // within 0.001 is no change
    };
    for (const Case& c : cases) {
        const CQVCurve reference = Polyline({{c.referenceX, -500}, {c.referenceX, 500}});
        CQVCurve curve = Polyline(c.curve);
        EXPECT_EQ(ExtendCurveToCurve(reference, curve), c.changed) << c.referenceX;
        EXPECT_EQ(curve.EndPoint(), c.end) << c.referenceX;
        EXPECT_EQ(curve.StartPoint(), CDblPoint(0, 0));
    }
    CQVCurve empty;
    CQVCurve curve = Polyline({{0, 0}, {1000, 0}});
    EXPECT_FALSE(ExtendCurveToCurve(empty, curve));
}

TEST(PlateJoin, TopPlatesOfOneThicknessMeetingAtAnEndAreMitredOnBothFaces) {
    for (double secondThickness : {10.0, 12.0}) {
        // Given right to left: the ordering puts them left to right.
        MasterPlateGeometry right = JoinPlate("右顶板", 0, secondThickness, {{1000, 0}, {2000, -100}});
        MasterPlateGeometry left = JoinPlate("左顶板", 0, 10, {{0, 0}, {1000, 0}});
        const MasterPlateGeometry leftBefore = left;
        const bool joined = JoinSameTypePlates({&right, &left});
        EXPECT_EQ(joined, secondThickness == 10.0);
        if (!joined) {
            ExpectSameLines(left.m_vecFaceLines1, leftBefore.m_vecFaceLines1);
            EXPECT_EQ(left.m_vecOutline, leftBefore.m_vecOutline);
            continue;
        }
        EXPECT_EQ(left.m_vecFaceLines1.back().m_pt2, right.m_vecFaceLines1.front().m_pt1);
        EXPECT_EQ(left.m_vecFaceLines2.back().m_pt2, right.m_vecFaceLines2.front().m_pt1);
        // The first face is the upper one; the mitre lies on the bisector.
        EXPECT_GT(left.m_vecFaceLines1.back().m_pt2.y, 0);
        EXPECT_LT(left.m_vecFaceLines2.back().m_pt2.y, 0);
        EXPECT_GT(left.m_vecFaceLines1.back().m_pt2.x, 1000);
        EXPECT_LT(left.m_vecFaceLines2.back().m_pt2.x, 1000);
        EXPECT_EQ(left.m_vecOutline.front(), left.m_vecFaceLines2.front().m_pt1);
        EXPECT_EQ(left.m_vecOutline.back(), left.m_vecFaceLines1.front().m_pt1);
        EXPECT_EQ(right.m_MidLine.StartPoint(), CDblPoint(1000, 0));
    }
}

TEST(PlateJoin, APlateDrawnRightToLeftIsTurnedBeforeJoining) {
    MasterPlateGeometry left = JoinPlate("左顶板", 0, 10, {{1000, 0}, {0, 0}});
    MasterPlateGeometry right = JoinPlate("右顶板", 0, 10, {{1000, 0}, {2000, -100}});
    ASSERT_TRUE(JoinSameTypePlates({&left, &right}));
    EXPECT_GT(left.m_vecFaceLines1.front().m_pt1.y, 0);
    EXPECT_EQ(left.m_vecFaceLines1.front().m_pt1.x, 0);
    EXPECT_EQ(left.m_vecFaceLines1.back().m_pt2, right.m_vecFaceLines1.front().m_pt1);
    EXPECT_FALSE(JoinSameTypePlates({&left}));
}

TEST(PlateJoin, PlatesApartOrAlreadyOverlappingAreLeftAlone) {
    MasterPlateGeometry top = JoinPlate("顶板", 0, 16, {{-1000, 0}, {1000, 0}});
    MasterPlateGeometry apart = JoinPlate("腹板", 2, 12, {{0, -1000}, {0, -100}});
    MasterPlateGeometry through = JoinPlate("腹板", 2, 12, {{0, -1000}, {0, -4}});
    const MasterPlateGeometry topBefore = top;
    EXPECT_FALSE(JoinPlatePair({&top}, {}, top, apart));
    EXPECT_FALSE(JoinPlatePair({&top}, {}, through, top));
    EXPECT_EQ(top.m_vecOutline, topBefore.m_vecOutline);
    EXPECT_EQ(through.m_vecFaceLines1.back().m_pt2.y, -4);
}

TEST(PlateJoin, AWebTouchingACornerAndThePlateEndingThereAreExtendedToEachOthersMidLine) {
    MasterPlateGeometry top = JoinPlate("顶板", 0, 16, {{-1000, 0}, {0, 0}});
    // A slanted web whose upper left corner touches the top plate's lower
    // face: the faces meet, the outlines touch once, the mid lines do not.
    const CDblPoint run(300, 1000);
    const double length = run.Length();
    const CDblPoint end(0, -8 - 6 * run.x / length);
    MasterPlateGeometry web = JoinPlate("腹板", 2, 12, {end - run, end});
    const double tolerance = GetDistanceEpsilon();
    ASSERT_TRUE(JoinPlatePair({&top}, {}, web, top));
    EXPECT_EQ(GetDistanceEpsilon(), tolerance);
    // The web reaches the top plate's mid line.
    EXPECT_NEAR(web.m_vecFaceLines1.back().m_pt2.y, 0, 1e-9);
    EXPECT_NEAR(web.m_vecFaceLines2.back().m_pt2.y, 0, 1e-9);
    EXPECT_EQ(web.m_vecOutline.front(), web.m_vecFaceLines2.front().m_pt1);
    ASSERT_EQ(web.m_vecOutline.size(), 4u);
    // The top plate's faces end on the web's mid line, extended.
    const CLine2 webMid(end - run, end);
    for (const std::vector<CLine2>* face : {&top.m_vecFaceLines1, &top.m_vecFaceLines2}) {
        EXPECT_EQ(webMid.WhichSide(face->back().m_pt2, 1e-9), 0);
        EXPECT_EQ(face->front().m_pt1.x, -1000);
    }
}

}  // namespace

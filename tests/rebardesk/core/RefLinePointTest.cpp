// Points tied to reference lines on a plane whose top edge is an arc: the
// point lies where the X line, moved by its offset, meets the Y line moved
// by its, under either point-location type; named lines stay bound.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/arcs/CQVCSArc2.h"
#include "editor/inputdesk/ViewPortChacheManager.h"
#include "editor/inputshell/CWndInfo.h"
#include "rebardesk/core/CGeneralSteelP0Data.h"
#include "rebardesk/core/CRefLinePoint.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"
#include "support/rebar/RebarEditor.h"

namespace {

constexpr int kSnapLineType = 5;

// 左端线 at x 0, 右端线 at x 10000, 底缘线 at y 0, and 顶缘线 an arc of
// centre (5000, -48000) and radius 50000 from x 0 to x 10000 (running in +x:
// its left is outwards). At x 0 the arc stands at y = -48000 +
// sqrt(50000^2 - 5000^2) = 1749.3719.
struct ArcPlaneDocument {
    explicit ArcPlaneDocument(int locationType) {
        const double rise = std::sqrt(50000.0 * 50000.0 - 5000.0 * 5000.0);
        const double start = std::atan2(rise, -5000.0);
        const double end = std::atan2(rise, 5000.0);
        CGeneralConstructionLine top;
        top.SetName("顶缘线");
        top.SetTrendType(CGeneralConstructionLine::REFLINE_Y);
        CQVCurve arc;
        arc.AddCurveSegment(new CQVCSArc2("顶缘线", {5000, -48000}, 50000, start, end - start), "顶缘线", 1);
        top.SetCurve(arc);
        // The end lines are of the kind a bar point snaps to.
        CGeneralConstructionLine left = RebarTestLine("左端线", 1, {0, 0}, {0, 3000});
        CGeneralConstructionLine right = RebarTestLine("右端线", 1, {10000, 0}, {10000, 3000});
        left.SetType(kSnapLineType);
        right.SetType(kSnapLineType);
        CReferencePlaneGroup group;
        group.AddReferencePlane("立面", {right, left, RebarTestLine("底缘线", 2, {0, 0}, {10000, 0}), top});
        document.SetReferencePlaneGroup(group);
        document.SetPointLocateType(locationType);
        CWndInfo info;
        info.SetWindowIdentifer("{arc-plane}");
        info.SetTemplateName("立面");
        plane = document.AddReferenceInstance(info);
    }
    CRefLinePoint Point() {
        CRefLinePoint point;
        point.SetOwner(&document, plane);
        return point;
    }

    CGeneralSteelP0Data document;
    unsigned plane = 0;
};

TEST(RefLinePoint, APointOnTheLeftEndBindsTheArcAndResolvesBackUnderBothLocationTypes) {
    // Type 0 measures the top edge straight down: 1700 - 1749.3719. Type 1
    // across the arc: sqrt(5000^2 + 49700^2) - 50000 = -49.1241.
    const struct {
        int type;
        double yOffset;
    } rows[] = {{0, -49.3719}, {1, -49.1241}};
    for (const auto& row : rows) {
        ArcPlaneDocument arc(row.type);
        CRefLinePoint point = arc.Point();
        point.SetPoint({0, 1700}, "左端线", "");
        EXPECT_EQ(point.GetXRefLineName(), CString("左端线")) << row.type;
        EXPECT_EQ(point.GetYRefLineName(), CString("顶缘线")) << row.type;
        EXPECT_DOUBLE_EQ(point.GetXOffset(), 0) << row.type;
        EXPECT_DOUBLE_EQ(point.GetYOffset(), row.yOffset) << row.type;
        EXPECT_NEAR(point.GetPoint().x, 0, 1e-3) << row.type;
        EXPECT_NEAR(point.GetPoint().y, 1700, 1e-3) << row.type;
    }
}

TEST(RefLinePoint, OffsetsSetByLineAreRoundedToFourDecimalsOnlyWhenSetOneByOne) {
    ArcPlaneDocument arc(0);
    CRefLinePoint point = arc.Point();
    point.SetRefLines("左端线", "底缘线", 12.345678, 60);
    EXPECT_DOUBLE_EQ(point.GetXOffset(), 12.345678);
    point.SetRefLines("左端线", "底缘线", 0, 60);
    point.SetXRefLine("右端线", -2500.123456);
    EXPECT_DOUBLE_EQ(point.GetXOffset(), -2500.1235);
    EXPECT_EQ(point.GetMode(), CRefLinePoint::kModeBound);
    EXPECT_NEAR(point.GetPoint().x, 7499.8765, 1e-9);
    EXPECT_NEAR(point.GetPoint().y, 60, 1e-9);
}

TEST(RefLinePoint, ANamedYLineBoundFromThePointSurvivesTheNextUpdate) {
    ArcPlaneDocument arc(0);
    CRefLinePoint point = arc.Point();
    point.SetPoint({0, 1700}, "左端线", "");
    ASSERT_EQ(point.GetYRefLineName(), CString("顶缘线"));
    point.BindRefLines(false, "", true, "底缘线");
    EXPECT_EQ(point.GetYLock(), 1);
    EXPECT_DOUBLE_EQ(point.GetYOffset(), 1700);
    point.Update();
    EXPECT_EQ(point.GetYRefLineName(), CString("底缘线"));
    EXPECT_DOUBLE_EQ(point.GetYOffset(), 1700);
    // An unknown name binds nothing.
    point.BindRefLines(true, "无此线", false, "");
    EXPECT_EQ(point.GetXRefLineName(), CString("左端线"));
}

TEST(RefLinePoint, AFreePointFindsItsNearestLinesAndADroppedLineIsFoundAnew) {
    ArcPlaneDocument arc(0);
    CRefLinePoint point = arc.Point();
    point.SetPoint({9000.00004, 60}, "", "");
    EXPECT_EQ(point.GetMode(), CRefLinePoint::kModeBound);
    EXPECT_EQ(point.GetXRefLineName(), CString("右端线"));
    EXPECT_DOUBLE_EQ(point.GetXOffset(), -1000);  // -999.99996 at 4 decimals
    EXPECT_EQ(point.GetYRefLineName(), CString("底缘线"));
    point.SetPoint({9000, 60}, "左端线", "");
    point.Offset(-8000, 0, true, false);
    EXPECT_EQ(point.GetXRefLineName(), CString("左端线"));
    EXPECT_DOUBLE_EQ(point.GetXOffset(), 1000);
}

TEST(RefLinePoint, RebindingSnapsToTheNearestVerticalLineOfTheKindUnrounded) {
    ArcPlaneDocument arc(0);
    CRefLinePoint point = arc.Point();
    // A Y line the plane lacks keeps the point where it is put.
    point.SetRefLines("左端线", "无", 0, 0);
    point.SetPointXY(6000.00004, 60);
    ASSERT_EQ(point.GetXOffset(), 6000);
    point.RebindX(kSnapLineType);
    EXPECT_EQ(point.GetXRefLineName(), CString("右端线"));
    EXPECT_NEAR(point.GetXOffset(), -3999.99996, 1e-9);
    // No line of the kind: nothing changes.
    point.RebindX(3);
    EXPECT_EQ(point.GetXRefLineName(), CString("右端线"));
    // The viewport lists the plane's lines by ascending position.
    const ViewPortChacheManager cache = arc.document.GetViewPortCacheManager();
    const ViewPortChaceData* data = cache.FindViewPortChaceData(arc.plane);
    ASSERT_NE(data, nullptr);
    std::vector<CString> names;
    for (const CGeneralConstructionLine& line : data->GetConstructionLines()) names.push_back(line.GetName());
    EXPECT_EQ(names, (std::vector<CString>{"左端线", "底缘线", "顶缘线", "右端线"}));
    EXPECT_EQ(cache.FindViewPortChaceData(9999), nullptr);
}

TEST(RefLinePoint, AnUnsetPointStaysPutAndAnInvalidPositionReadsBeyondTheTopEdge) {
    ArcPlaneDocument arc(0);
    CRefLinePoint point = arc.Point();
    EXPECT_FALSE(point.IsValid());
    point.Offset(10, 10, false, false);
    point.Update();
    EXPECT_DOUBLE_EQ(point.GetPoint().x, 0);
    EXPECT_DOUBLE_EQ(point.GetPoint().y, 0);
    // A position no drawing holds: 1.2 times the top edge's end x, or -1000
    // on a plane without a top edge.
    CRefLinePoint lost = arc.Point();
    lost.SetRefLines("无", "无", 0, 0);
    lost.SetPointXY(NAN, 5);
    EXPECT_DOUBLE_EQ(lost.GetPoint().x, 12000);
    lost.SetOwner(&arc.document, 9999);
    EXPECT_DOUBLE_EQ(lost.GetPoint().x, -1000);
}

TEST(RefLinePoint, SamenessLooksAtLinesOffsetsAndFlagsAndTheArchiveKeepsEveryField) {
    ArcPlaneDocument arc(0);
    CRefLinePoint a = arc.Point();
    a.SetRefLines("左端线", "底缘线", 100, 60);
    a.SetFlag(1);
    // Without an owner nothing resolves: the position differs.
    CRefLinePoint unresolved;
    unresolved.SetRefLines("左端线", "底缘线", 100, 60);
    unresolved.SetFlag(1);
    EXPECT_TRUE(a.IsSame(unresolved));
    CRefLinePoint b = a;
    b.SetRefLines("左端线", "底缘线", 100.00001, 60);
    EXPECT_FALSE(a.IsSame(b));
    EXPECT_TRUE(SameRefLinePointLists({a, a}, {a, b}));
    EXPECT_FALSE(SameRefLinePointLists({a}, {b}));

    const Bytes bytes = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
    CRefLinePoint read;
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    stored_forms::ExpectSameStoredForms(a, read);
    EXPECT_EQ(read.GetMode(), a.GetMode());
    EXPECT_DOUBLE_EQ(read.GetPoint().x, a.GetPoint().x);
    EXPECT_DOUBLE_EQ(read.GetPoint().y, a.GetPoint().y);
    // A cut-off record raises the archive's error and leaves the point as
    // it was.
    EXPECT_TRUE(RaisesArchiveError(bytes.substr(0, bytes.size() - 4), [&](CArchive& ar) { read.Serialize(ar); }));
    CRefLinePoint untouched;
    EXPECT_TRUE(RaisesArchiveError(bytes.substr(0, 20), [&](CArchive& ar) { untouched.Serialize(ar); }));
    EXPECT_FALSE(untouched.IsValid());
    EXPECT_TRUE(untouched.GetXRefLineName().IsEmpty());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "curveworks/curves/CVND_3DPoint.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/hostlink/HostLink.h"
#include "platform/shapes/CVnAxis3D.h"
#include "support/AppFolder.h"
#include "support/CapturingSink.h"
#include "support/sections/SectionInstFixture.h"

using CQVMathLib2::Vector3d;

namespace {

constexpr double kCurveComponentGeometryTestClose = 1e-9;

void ExpectNear(const Vector3d& actual, const Vector3d& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kCurveComponentGeometryTestClose) << what;
    EXPECT_NEAR(actual.y, expected.y, kCurveComponentGeometryTestClose) << what;
    EXPECT_NEAR(actual.z, expected.z, kCurveComponentGeometryTestClose) << what;
}

void ExpectNear(const CDblPoint3& actual, const CDblPoint3& expected, const char* what = "") {
    ExpectNear(Vector3d(actual.x, actual.y, actual.z), Vector3d(expected.x, expected.y, expected.z), what);
}

// A polyline control line through the points.
void SetPolyline(CVND_CurveComponent& component, std::initializer_list<CDblPoint3> points) {
    std::vector<CVND_KeyPoint> keys;
    for (const CDblPoint3& point : points) keys.emplace_back(point.x, point.y, point.z);
    component.m_CtrlLine.m_Curve.m_strCurveType = "points";
    component.m_CtrlLine.m_Curve.SetPoint(keys);
}

// A girder "梁" along (0.8, 0.6, 0): a 10 m control line, nodes 1 and 2 at
// its ends with element 1 between them, a 1000 × 2000 rectangle about its
// centre as the section at both ends.
class CurveGirder : public ::testing::Test {
protected:
    CurveGirder() {
        m_girder.SetName("梁");
        SetPolyline(m_girder, {{0, 0, 0}, {8000, 6000, 0}});
        for (unsigned id = 1; id <= 2; ++id) {
            auto node = std::make_unique<CVND_CompNode>();
            node->m_nID = id;
            node->m_x = id == 1 ? 0 : 8000;
            node->m_y = id == 1 ? 0 : 6000;
            node->m_xStart = id == 1 ? 0 : 10000;
            node->m_vecCompElement = {1};
            node->m_vecCompSection = {1};
            m_girder.AddCompNode(std::move(node));
        }
        auto element = std::make_unique<CVND_CompElement>(1, 1, 2);
        element->m_LeftSection = element->m_RightSection = 1;
        m_girder.AddCompElement(std::move(element));
        auto section = std::make_unique<CVND_SectionInst>();
        section->AddSubSection(section_inst_fixture::RectPart("主截面", 0, 0, 1000, 2000, 1));
        m_girder.SetSectionInst(1, std::move(section));
        m_girder.SetComponentPointer();
    }

    CVND_CompElement& Element() { return *m_girder.m_vecCompElement[0]; }

    CVND_CurveComponent m_girder;
};

}  // namespace

TEST(CurveComponentGeometry, SectionDirectionTypeTurnsOverForColumns) {
    const struct {
        const char* forceType;
        int verticalSect, type;
    } rows[] = {{"柱构件", 1, 2}, {"柱构件", 2, 1}, {"桥墩柱", 0, 3}, {"梁构件", 1, 1}, {"", 2, 2}};
    for (const auto& row : rows) {
        CVND_CurveComponent component;
        component.m_General.m_strForceType = row.forceType;
        component.m_General.m_bVerticalSect = row.verticalSect;
        EXPECT_EQ(component.GetSectionDirType(), row.type) << row.verticalSect;
    }
}

TEST(CurveComponentGeometry, InstallDirectionsByDirectionType) {
    // The main axis of a plane control line is the horizontal normal Z × D.
    const struct {
        const char* what;
        Vector3d direction;
        int type;
        double angle;
        Vector3d u, v;
    } rows[] = {
        {"type 2, axis rising: the global up", {1, 0, 1}, 2, 0, {0, 1, 0}, {-1, 0, 0}},
        {"type 2, axis falling: the global down", {1, 0, -1}, 2, 0, {0, 1, 0}, {1, 0, 0}},
        {"type 2, horizontal axis: the global down", {1, 0, 0}, 2, 0, {0, 1, 0}, {1, 0, 0}},
        {"type 1 at beta 0: the vertical", {1, 0, 1}, 1, 0, {0, 1, 0}, {0, 0, 1}},
        {"type 1 at beta 90: the vertical rolled about the plan direction", {1, 0, 1}, 1, 90, {0, 0, 1},
         {0, -1, 0}},
        {"type 0: normal to the axis", {0.8, 0.6, 0}, 0, 0, {-0.6, 0.8, 0}, {0, 0, 1}},
    };
    CVND_CurveComponent component;
    for (const auto& row : rows) {
        Vector3d u;
        Vector3d v;
        component.GetSectionInstallDir(u, v, row.direction, row.type, row.angle);
        ExpectNear(u, row.u, row.what);
        ExpectNear(v, row.v, row.what);
    }
    Vector3d u;
    Vector3d v;
    component.GetSectionInstallDir(u, v, {3, 0, 3}, 1, 0);
    EXPECT_EQ(v, Vector3d(0, 0, 1)) << "exactly the vertical";
}

TEST(CurveComponentGeometry, BranchPipesStandAlongThePipe) {
    CVND_CurveComponent component;
    Vector3d u;
    Vector3d v;
    component.GetSectionInstallDir_BranchPipe(u, v, {0, 0, 5});
    ExpectNear(u, {0, 0, 1}, "vertical pipe");
    ExpectNear(v, {0, 1, 0}, "vertical pipe");
    component.GetSectionInstallDir_BranchPipe(u, v, {2, 0, 0});
    ExpectNear(u, {1, 0, 0}, "horizontal pipe");
    ExpectNear(v, {0, 0, -1}, "horizontal pipe");

    ExpectNear(component.GetGlobalPoint_BranchPipe(true, {0, 0, 0}, {0, 0, 10}, CDblPoint(), 0, CDblPoint(2, 3),
                                                   CVND_Curve(), 0),
               {0, 3, -2}, "at the start of a vertical pipe");
    const std::vector<CVnPoint3D> placed =
        component.GetGlobalPoints2_BranchPipe({CVnPoint2D(2, 3)}, CVnPoint3D(1, 1, 1), CVnPoint3D(0, 0, 4));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], CVnPoint3D(4, -1, 1)) << "q goes to P + (q.y, -q.x, 0)";
}

TEST(CurveComponentGeometry, StoredDirectionsOverrideTheEndPlacementsOnly) {
    CVNM_Component entry;
    auto owned = std::make_unique<CVND_CurveComponent>();
    CVND_CurveComponent& component = *owned;
    entry.SetComponent(std::move(owned));
    const CDblPoint3 start(0, 0, 0);
    const CDblPoint3 end(10, 0, 0);
    const CDblPoint point(2, 3);
    // Without stored directions: across the x axis, (x, y) at (0, -x, y).
    ExpectNear(component.GetGlobalPoint(1, 2, true, start, end, CDblPoint(), 0, point, 0), {0, -2, 3});

    entry.m_mapPointPairs[0] = {CDblPoint3(0, 0, 1), CDblPoint3(1, 0, 0)};  // node 1
    ExpectNear(component.GetGlobalPoint(1, 2, true, start, end, CDblPoint(), 0, point, 0), {3, 0, -2}, "node 1");
    ExpectNear(component.GetGlobalPoint(1, 2, false, start, end, CDblPoint(), 0, point, 0), {10, -2, 3},
               "node 2 keeps none");
    ExpectNear(component.GetGlobalPoint2(1, 2, true, {5, 0, 0}, start, end, CDblPoint(), 0, point, 0), {8, 0, -2},
               "at the base");
    ExpectNear(component.GetGlobalPoint3(1, 2, true, start, end, CDblPoint(), 0, point, 0), {-3, 0, -2},
               "mirrored");
    const std::vector<CVnPoint3D> outline = component.GetGlobalPoints2({CVnPoint2D(2, 3)}, CVnPoint3D(),
                                                                       CVnPoint3D(10, 0, 0), 0, 0);
    ASSERT_EQ(outline.size(), 1u);
    ExpectNear(CDblPoint3(outline[0].x, outline[0].y, outline[0].z), {0, -2, 3}, "outlines compute theirs");
}

TEST(CurveComponentGeometry, GlobalPoint3MirrorsTheXComponentOnly) {
    CVND_CurveComponent component;
    const CDblPoint3 start(100, 200, 300);
    const CDblPoint3 end(900, 800, 300);
    const CDblPoint3 plain = component.GetGlobalPoint(1, 2, true, start, end, CDblPoint(1, 1), 0, CDblPoint(3, 4), 0);
    const CDblPoint3 mirrored =
        component.GetGlobalPoint3(1, 2, true, start, end, CDblPoint(1, 1), 0, CDblPoint(3, 4), 0);
    ExpectNear(plain, {101.2, 198.4, 303});
    EXPECT_NEAR(mirrored.x - start.x, start.x - plain.x, kCurveComponentGeometryTestClose);
    EXPECT_DOUBLE_EQ(mirrored.y, plain.y);
    EXPECT_DOUBLE_EQ(mirrored.z, plain.z);
}

TEST_F(CurveGirder, ARectangleStandsAcrossTheGirderUpright) {
    std::vector<VND_Section3D> outlines;
    Element().GetSection_3DPolygon(outlines, false);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].m_strName, CString("主截面"));
    // Local (x, y) lands at the end node + (0.6 x, -0.8 x, y).
    const std::vector<CVnPoint3D> corners = {
        {8000 + 300, 6000 - 400, 1000}, {8000 - 300, 6000 + 400, 1000},
        {8000 - 300, 6000 + 400, -1000}, {8000 + 300, 6000 - 400, -1000}};
    const auto isCorner = [&](const CVnPoint3D& point) {
        return std::any_of(corners.begin(), corners.end(), [&](const CVnPoint3D& corner) {
            return (point - corner).Length() < 1e-6;
        });
    };
    ASSERT_FALSE(outlines[0].m_vecOuter.empty());
    for (const CVnPoint3D& point : outlines[0].m_vecOuter) EXPECT_TRUE(isCorner(point)) << point.x << " " << point.y;
    for (const CVnPoint3D& corner : corners) {
        EXPECT_TRUE(std::any_of(outlines[0].m_vecOuter.begin(), outlines[0].m_vecOuter.end(),
                                [&](const CVnPoint3D& point) { return (point - corner).Length() < 1e-6; }));
    }

    ExpectNear(Element().GetGlobalPoint(CDblPoint(100, 200), 1), {60, -80, 200}, "at the start node");
    ExpectNear(Element().GetGlobalPoint(CDblPoint(100, 200), 5000.0, COMP_LENGTH_CONTROL_LINE), {4060, 2920, 200},
               "halfway, on the installed curve");
}

TEST_F(CurveGirder, LengthsAndPointsAlongTheControlLine) {
    EXPECT_NEAR(m_girder.GetLength(COMP_LENGTH_CONTROL_LINE), 10000, 1e-6);
    EXPECT_EQ(m_girder.GetRealPos(1234, CDblPoint3(1, 2, 3)), 1234) << "measured along the curve";
    CVND_3DPoint point;
    m_girder.GetPoint(point, 5000);
    ExpectNear(point, {4000, 3000, 0});
    CDblPoint3 beyond;
    EXPECT_TRUE(m_girder.GetRealPointWithExtend(12500, beyond));
    EXPECT_NEAR(beyond.x, 10000, 1e-6) << "continued straight";
    EXPECT_NEAR(beyond.y, 7500, 1e-6) << "continued straight";
    EXPECT_EQ(m_girder.m_CenterLine.m_nScale, 100000);
}

namespace {

// A girder with its definition rows at the given positions.
class RowedGirder : public CVND_CurveComponent {
public:
    void GetNodeDataDefine(std::vector<VnCompNodeData>& rows) const override {
        rows.clear();
        for (double position : m_vecPositions) rows.emplace_back().m_dPos = position;
    }
    std::vector<double> m_vecPositions;
};

}  // namespace

TEST(CurveComponentGeometry, RealLengthRunsBetweenTheRowsOrFallsBack) {
    const struct {
        std::vector<double> positions;
        double length;
    } rows[] = {{{}, 10000}, {{1000, 4000}, 3000}, {{1000, 1000.0005}, 10000}, {{4000, 1000}, 10000}};
    for (const auto& row : rows) {
        RowedGirder girder;
        SetPolyline(girder, {{0, 0, 0}, {8000, 6000, 0}});
        girder.m_vecPositions = row.positions;
        EXPECT_NEAR(girder.GetRealLength(), row.length, 1e-6) << row.positions.size();
    }
}

TEST(CurveComponentGeometry, AZeroLengthIsReported) {
    CapturingSink sink;
    CVND_CurveComponent component;
    component.SetName("边梁");
    EXPECT_EQ(component.GetLength(COMP_LENGTH_CONTROL_LINE), 0.0);
    EXPECT_EQ(component.GetRealLength(), 0.0);
    const std::vector<CString> errors = sink.Texts(hostlink::kMessageError);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], CString("构件\"边梁\"的长度不能为0"));
    EXPECT_EQ(errors[1], errors[0]);
}

TEST_F(CurveGirder, LocalAxesAtNodes) {
    CapturingSink sink;
    CVnAxis3D axis;
    axis.SetOrg(5, 5, 5);
    EXPECT_FALSE(m_girder.GetLocalAxis(9, 0, axis));
    EXPECT_EQ(axis, CVnAxis3D()) << "unit axes at the origin for an unknown node";

    ASSERT_TRUE(m_girder.GetLocalAxis(1, 5000, axis));
    EXPECT_TRUE(sink.Messages().empty());
    ExpectNear(CDblPoint3(axis.m_ptOrigin.x, axis.m_ptOrigin.y, axis.m_ptOrigin.z), {4000, 3000, 0}, "origin");
    ExpectNear(CDblPoint3(axis.m_ptAxisX.x, axis.m_ptAxisX.y, axis.m_ptAxisX.z), {0.8, 0.6, 0}, "along");
    ExpectNear(CDblPoint3(axis.m_ptAxisZ.x, axis.m_ptAxisZ.y, axis.m_ptAxisZ.z), {0, 0, 1}, "up");
    const CVnAxis3D along = m_girder.GetVnAxis(5000);
    ExpectNear(CDblPoint3(along.m_ptAxisX.x, along.m_ptAxisX.y, along.m_ptAxisX.z), {0.8, 0.6, 0}, "at a distance");

    // Without a control line there is no tangent: both messages, and the
    // node's own axes stay.
    m_girder.m_CtrlLine.m_Curve = CVND_Curve();
    m_girder.m_CenterLine = CVND_Curve();
    m_girder.m_vecCompNode[0]->m_data.m_ptLocOrigin = CDblPoint3(7, 8, 9);
    EXPECT_FALSE(m_girder.GetLocalAxis(1, 0, axis));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "没有求出切线"));
    EXPECT_TRUE(sink.Contains(hostlink::kMessageError, "没有求出构件局部坐标系"));
    EXPECT_EQ(axis, m_girder.m_vecCompNode[0]->GetAxis3D());
}

TEST_F(CurveGirder, BetaComesFromTheElementOrTheSettings) {
    Element().set_section_beta(30);
    m_girder.m_General.m_fBeta = 5;
    EXPECT_EQ(m_girder.GetBetaAngle(5000), 30);
    EXPECT_EQ(m_girder.GetBetaAngle(20000), 5) << "no element there";
    m_girder.m_General.m_nBetaType = 0;
    EXPECT_EQ(m_girder.GetBetaAngle(5000), 5);
}

TEST_F(CurveGirder, AGirderSitsOnTheBottomOfItsSection) {
    m_girder.m_General.m_strForceType = "梁构件";
    const CDblPoint seat = m_girder.m_vecCompNode[0]->GetSeatDblPoint("", 1);
    EXPECT_DOUBLE_EQ(seat.y, -1000);
    m_girder.m_General.m_strForceType = "拱肋";
    EXPECT_DOUBLE_EQ(m_girder.m_vecCompNode[0]->GetSeatDblPoint("", 1).y, 0);
}

TEST(CurveComponentGeometry, TangentCacheGivesTheAxisOfPolylines) {
    AppFolder folder;
    CVND_CurveComponent component;
    // Beyond 214 m the keys no longer fit an int.
    SetPolyline(component, {{0, 0, 0}, {300000, 0, 0}, {400000, 100000, 0}});
    for (const CVND_KeyPoint& key : component.m_CtrlLine.m_Curve.m_vecPoint)
        component.m_vecTangentCache.push_back({key.m_point, 0, TangentCacheKey(key.m_point.x)});
    CDblPoint3 global(-1, -1, -1);
    const CDblPoint3 base(350000, 50000, 0);
    EXPECT_EQ(component.GetGlobalPoint2Ex(base, CDblPoint(), 0, CDblPoint(2, 3), 0, global), 0) << "switch off";
    EXPECT_EQ(global, CDblPoint3(-1, -1, -1));

    folder.WriteConfig("VnResultHub.ini", "[前处理]\n钢筋钢束控制线切向量=1\n");
    CVNM_SynModel::ReadPreprocessingSwitches();
    ASSERT_EQ(component.GetGlobalPoint2Ex(base, CDblPoint(), 0, CDblPoint(2, 3), 0, global), 1);
    const double half = std::sqrt(0.5);
    ExpectNear(global, {350000 + 2 * half, 50000 - 2 * half, 3}, "along the second segment");
    ASSERT_EQ(component.GetGlobalPoint2Ex({1000, 0, 0}, CDblPoint(), 0, CDblPoint(2, 3), 0, global), 1);
    ExpectNear(global, {1000, -2, 3}, "along the first segment");

    component.m_CtrlLine.m_Curve.m_strCurveType = "2D";
    EXPECT_EQ(component.GetGlobalPoint2Ex(base, CDblPoint(), 0, CDblPoint(2, 3), 0, global), 0) << "no polyline";
    folder.WriteConfig("VnResultHub.ini", "");
    CVNM_SynModel::ReadPreprocessingSwitches();
}

TEST(CurveComponentGeometry, TheNearestCrossingInPlanTheFirstOnATie) {
    CQVCurve curve;
    curve.AddCurveSegment(new CQVCSLine2("", CDblPoint(-10, 0), CDblPoint(0, 10)), "", 1);
    curve.AddCurveSegment(new CQVCSLine2("", CDblPoint(0, 10), CDblPoint(10, 0)), "", 1);
    const struct {
        CDblPoint reference;
        CDblPoint crossing;
    } rows[] = {{{0, 0}, {-5, 5}}, {{4, 5}, {5, 5}}, {{-4, 5}, {-5, 5}}};
    for (const auto& row : rows) {
        CDblPoint point;
        ASSERT_TRUE(CVND_CurveComponent::IntersectLineCurve(point, QVCS_LINE_INFINITE, curve, {-1, 5}, {1, 5},
                                                            row.reference));
        EXPECT_NEAR(point.x, row.crossing.x, 1e-9) << row.reference.x;
        EXPECT_NEAR(point.y, row.crossing.y, 1e-9) << row.reference.x;
    }
    CDblPoint untouched(7, 7);
    EXPECT_FALSE(CVND_CurveComponent::IntersectLineCurve(untouched, QVCS_LINE_SEGMENT, curve, {-1, 20}, {1, 20},
                                                         CDblPoint()));
    EXPECT_EQ(untouched, CDblPoint(7, 7));
}

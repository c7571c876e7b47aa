#include <gtest/gtest.h>

#include <thread>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/CurveSegmentInfo.h"
#include "curveworks/curves/CurveWithoutCaches.h"
#include "platform/arcs/CQVCSLine2.h"

using curvetest::Key;

namespace {

CVND_Curve CurveOfType(const char* type)
{
    CVND_Curve curve;
    curve.m_strCurveType = type;
    return curve;
}

std::vector<CVND_KeyPoint> Points(std::initializer_list<CDblPoint3> points)
{
    std::vector<CVND_KeyPoint> keys;
    for (const CDblPoint3& point : points) {
        keys.push_back(Key(point.x, point.y, "直线", "", point.z));
    }
    return keys;
}

} // namespace

TEST(CurveObject, DefaultsAreThoseOfANewCurve)
{
    const CVND_Curve curve;
    EXPECT_EQ(curve.m_dLength, -100);
    EXPECT_EQ(curve.m_strCurveType, "2D");
    EXPECT_EQ(curve.m_strCurveDir, "L");
    EXPECT_EQ(curve.m_nScale, 1000);
    EXPECT_EQ(curve.m_dEndLength, -100);
    EXPECT_TRUE(curve.m_matPlacement.isIdentity());
    const CVND_KeyPoint key;
    EXPECT_EQ(key.m_strSegType, "直线");
    EXPECT_EQ(key.m_strAxes, "0,0,0,1,0,0,0,1,0");
    const CurveSegmentInfo info;
    EXPECT_EQ(info.m_d3, 0);
}

TEST(CurveObject, CoincidentKeyPointsMerge)
{
    struct Case {
        const char* secondWord;
        const char* keptWord;
    };
    for (const Case& row : {Case{"圆弧", "圆弧"}, Case{"随后", "直线"}}) {
        CVND_Curve curve;
        CVND_KeyPoint first = Key(0, 0);
        first.m_strName = "A";
        CVND_KeyPoint second = Key(0, 0, row.secondWord, "5,0");
        second.m_strName = "A'";
        curve.SetPoint({first, second, Key(10, 0)});
        ASSERT_EQ(curve.GetControlPointSize(), 2) << row.secondWord;
        EXPECT_EQ(curve.m_vecPoint[0].m_strSegType, row.keptWord);
        EXPECT_EQ(curve.m_vecPoint[0].m_strName, std::string(row.secondWord) == "随后" ? "A" : "A'");
    }
}

TEST(CurveObject, SetPointAcceptsItsOwnList)
{
    CVND_Curve curve;
    curve.SetPoint({Key(0, 0), Key(3, 4)});
    curve.SetPoint(curve.m_vecPoint);
    EXPECT_EQ(curve.GetControlPointSize(), 2);
    EXPECT_DOUBLE_EQ(curve.m_curve2D.Length(), 5);
}

TEST(CurveObject, EmptyAndSinglePointListsBuildNothing)
{
    CVND_Curve curve;
    curve.m_mapPointCache[1] = CDblPoint3(1, 1, 1);
    curve.SetPoint({});
    EXPECT_TRUE(curve.m_vecPoint.empty());
    EXPECT_TRUE(curve.m_curve2D.IsEmpty());
    EXPECT_TRUE(curve.m_mapPointCache.empty());
    EXPECT_EQ(curve.m_dLength, -100);
    curve.SetPoint({Key(1, 1)});
    EXPECT_TRUE(curve.m_curve2D.IsEmpty());
}

TEST(CurveObject, FollowingKeyPointsBecomeStraightPieces)
{
    CVND_Curve curve;
    curve.SetPoint({Key(0, 0), Key(5, 0, "随后"), Key(5, 5, "随后")});
    ASSERT_EQ(curve.m_curve2D.GetSegmentCount(), 2);
    EXPECT_EQ(curve.m_curve2D.GetSegment(0)->GetName(), "line");
    EXPECT_DOUBLE_EQ(curve.m_curve2D.Length(), 10);
}

TEST(CurveObject, PlaneKeyPointsLoseTheirHeight)
{
    CVND_Curve curve;
    curve.SetPoint({Key(0, 0, "直线", "", 5), Key(1, 0, "直线", "", 5)});
    EXPECT_EQ(curve.m_vecPoint[0].m_point.z, 0);
    EXPECT_EQ(curve.m_vecPoint[1].m_point.z, 0);
}

TEST(CurveObject, SpatialCurveWithoutElevationGetsALevelLine)
{
    CVND_Curve curve = CurveOfType("3D");
    curve.SetXYZPoint({Key(0, 0), Key(30, 40)}, {});
    ASSERT_EQ(curve.m_vecLMPoint.size(), 2u);
    EXPECT_EQ(curve.m_vecLMPoint[1].m_point, CDblPoint3(50, 0, 0));
    ASSERT_NE(curve.GetHCurve(), nullptr);
    EXPECT_DOUBLE_EQ((*curve.GetHCurve())->Length(), 50);
    CDblPoint3 point;
    EXPECT_EQ(curve.m_curve3D.PointFromParameter(25, point), 1);
    EXPECT_EQ(point, CDblPoint3(15, 20, 0));
    EXPECT_EQ(CurveOfType("2D").m_curve3D.GetHCurve(), nullptr);
    CVND_Curve plane;
    EXPECT_EQ(plane.GetHCurve(), nullptr);
}

TEST(CurveObject, SpatialCurveFollowsItsElevation)
{
    CVND_Curve curve = CurveOfType("3D");
    curve.SetXYZPoint({Key(0, 0), Key(100, 0)}, {Key(0, 10), Key(50, 10, "随后"), Key(100, 0, "抛物线")});
    CDblPoint3 point;
    curve.m_curve3D.PointFromParameter(50, point);
    EXPECT_NEAR(point.z, 10, 1e-12);
    CDblPoint3 tangent;
    ASSERT_EQ(curve.m_curve3D.TangentFromParameter(100, tangent), 1);
    // y = 11.25 - 0.002 (x - 25)^2 has the slope -0.3 at 100.
    EXPECT_NEAR(tangent.z, -0.3, 1e-12);
    EXPECT_NEAR(tangent.x, 1, 1e-12);
    double station = 0;
    curve.m_curve3D.ParameterFromPoint(CDblPoint3(30, 7, 99), station, 0);
    EXPECT_NEAR(station, 30, 1e-12);
}

TEST(CurveObject, PlanarityOfPointCurves)
{
    struct Case {
        std::vector<CVND_KeyPoint> points;
        bool planar;
        CDblPoint3 normal;
    };
    const std::vector<Case> cases{
        {Points({{0, 0, 2}, {5, 1, 2}, {7, 9, 2}}), true, {0, 0, 1}},
        {Points({{1, 0, 0}, {1, 5, 3}, {1, 7, 1}}), true, {1, 0, 0}},
        {Points({{1, 5, 0}, {1, 0, 3}}), true, {-1, 0, 0}},
        {Points({{0, 2, 0}, {3, 2, 3}, {7, 2, 1}}), true, {0, 1, 0}},
        {Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.5}, {0, 1, 2}}), false, {}},
        {Points({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}), true, {0, 1, 0}},
        {Points({{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {0, 1, 1}}), true, {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), -1 / std::sqrt(3.0)}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        CVND_Curve curve = CurveOfType("points");
        curve.SetPoint(cases[i].points);
        EXPECT_EQ(curve.m_bPlanar, cases[i].planar) << "case " << i;
        if (cases[i].planar) {
            const CDblPoint3 normal = curve.m_ptPlaneNormal;
            EXPECT_TRUE(normal == cases[i].normal || normal == -cases[i].normal)
                << "case " << i << ": " << normal.x << " " << normal.y << " " << normal.z;
        }
    }
    CVND_Curve curve = CurveOfType("points");
    curve.SetPoint(Points({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}));
    ASSERT_EQ(curve.m_vecSegmentLength.size(), 3u);
    EXPECT_DOUBLE_EQ(curve.m_vecSegmentLength[2], 17);
}

TEST(CurveObject, PlacementMatrixIsOrthonormal)
{
    CVND_Curve curve;
    curve.m_ptAxisX = CDblPoint3(2, 0, 0);
    curve.m_ptAxisY = CDblPoint3(1, 1, 0);
    curve.m_ptOrigin = CDblPoint3(10, 20, 30);
    curve.UpdateMatrix();
    EXPECT_EQ(curve.m_ptAxisX, CDblPoint3(1, 0, 0));
    EXPECT_EQ(curve.m_ptAxisY, CDblPoint3(0, 1, 0));
    EXPECT_EQ(curve.m_ptAxisZ, CDblPoint3(0, 0, 1));

    curve.m_ptAxisX = CDblPoint3(0, 3, 0);
    curve.m_ptAxisY = CDblPoint3(0, 1, 1);
    curve.UpdateMatrix();
    const osg::Vec3d global = osg::Vec3d(1, 2, 3) * curve.m_matPlacement;
    // origin + 1 X + 2 Y + 3 Z with X = (0,1,0), Y = (0,0,1), Z = (1,0,0).
    EXPECT_NEAR(global.x(), 13, 1e-12);
    EXPECT_NEAR(global.y(), 21, 1e-12);
    EXPECT_NEAR(global.z(), 32, 1e-12);
    osg::Matrixd inverse;
    curve.GetInverseMatrix(inverse);
    const osg::Vec3d back = global * inverse;
    EXPECT_NEAR(back.z(), 3, 1e-12);
    osg::Matrixd pure;
    curve.GetPureMatrix(pure);
    EXPECT_EQ(pure.getTrans(), osg::Vec3d(0, 0, 0));
}

TEST(CurveObject, OtherKindsOnlyResetTheCaches)
{
    CVND_Curve curve = CurveOfType("circle");
    curve.m_mapPointCache[5] = CDblPoint3();
    curve.m_dLength = 7;
    curve.SetPoint({Key(0, 0), Key(1, 0)});
    EXPECT_TRUE(curve.m_curve2D.IsEmpty());
    EXPECT_TRUE(curve.m_mapPointCache.empty());
    EXPECT_EQ(curve.m_dLength, -100);
}

TEST(CurveObject, CopiesAreDeepAndKeepTheCaches)
{
    CVND_Curve curve;
    curve.m_ptAxisX = CDblPoint3(0, 2, 0);
    curve.m_ptAxisY = CDblPoint3(-1, 0, 0);
    curve.m_ptOrigin = CDblPoint3(1, 2, 3);
    curve.UpdateMatrix();
    curve.m_ptAxisX = CDblPoint3(0, 2, 0);
    curve.SetPoint({Key(0, 0), Key(10, 0, "圆弧", "10,0")});
    curve.m_mapPointCache[curve.GetPointCacheKey(1.5)] = CDblPoint3(1, 2, 3);
    CVND_Curve copy(curve);
    EXPECT_EQ(copy.m_ptAxisX, CDblPoint3(0, 1, 0));
    EXPECT_TRUE(copy.m_matPlacement == curve.m_matPlacement);
    EXPECT_EQ(copy.m_mapPointCache.size(), 1u);
    EXPECT_NE(copy.m_curve2D.GetSegment(0), curve.m_curve2D.GetSegment(0));
    EXPECT_DOUBLE_EQ(copy.m_curve2D.Length(), curve.m_curve2D.Length());
    CVND_Curve assigned;
    assigned = curve;
    assigned = assigned;
    EXPECT_EQ(assigned.GetControlPointSize(), 2);
    curve.SetPoint({});
    EXPECT_FALSE(assigned.m_curve2D.IsEmpty());
}

TEST(CurveObject, ACopyWithoutCachesHasTheGeometryAndLeavesTheCaches)
{
    CVND_Curve curve;
    curve.m_ptOrigin = CDblPoint3(1, 2, 3);
    curve.UpdateMatrix();
    curve.m_strCurveDir = "R";
    curve.SetPoint({Key(0, 0), Key(10, 0, "圆弧", "10,0")});
    curve.m_mapPointCache[curve.GetPointCacheKey(1.5)] = CDblPoint3(1, 2, 3);
    curve.m_vecSegmentLength = {4, 6};
    const CVND_Curve copy = CurveWithoutCaches(curve);
    EXPECT_TRUE(copy.m_mapPointCache.empty());
    EXPECT_TRUE(copy.m_vecSegmentLength.empty());
    EXPECT_EQ(copy.m_ptOrigin, CDblPoint3(1, 2, 3));
    EXPECT_EQ(copy.m_strCurveDir, CString("R"));
    EXPECT_EQ(copy.GetControlPointSize(), 2);
    EXPECT_TRUE(copy.m_matPlacement == curve.m_matPlacement);
    EXPECT_DOUBLE_EQ(copy.m_curve2D.Length(), curve.m_curve2D.Length());
    // The curve itself keeps what it had cached.
    ASSERT_EQ(curve.m_mapPointCache.size(), 1u);
    EXPECT_EQ(curve.m_mapPointCache.begin()->second, CDblPoint3(1, 2, 3));
    EXPECT_EQ(curve.m_vecSegmentLength, (std::vector<double>{4, 6}));
}

TEST(CurveObject, PointCacheKeysTruncateTowardZero)
{
    CVND_Curve curve;
    EXPECT_EQ(curve.GetPointCacheKey(1.2345), 1234);
    EXPECT_EQ(curve.GetPointCacheKey(-1.2345), -1234);
    curve.m_dUnitFactor = 1000;
    EXPECT_EQ(curve.GetPointCacheKey(1234.5), 1234);
    EXPECT_DOUBLE_EQ(curve.GetPointCacheLength(1234), 1234);
}

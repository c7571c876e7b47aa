#include "curveworks/curves/CVND_3DCurve.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "support/bytes/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{

CVND_3DCurve Bent()
{
    CVND_3DCurve curve;
    curve.AddPoint(CVND_3DPoint(0, 0, 0));
    curve.AddPoint(CVND_3DPoint(3, 4, 0));
    curve.AddPoint(CDblPoint3(3, 4, 12));
    return curve;
}

void ExpectPoint(const CVND_3DPoint& p, double x, double y, double z)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}

}  // namespace

TEST(SpatialCurve, LengthsInEachPlane)
{
    const CVND_3DCurve curve = Bent();
    EXPECT_DOUBLE_EQ(curve.GetLength(1), 5.0);
    EXPECT_DOUBLE_EQ(curve.GetLength(2), 15.0);
    EXPECT_DOUBLE_EQ(curve.GetLength(3), 16.0);
    EXPECT_DOUBLE_EQ(curve.GetLength(0), 17.0);
    EXPECT_DOUBLE_EQ(curve.GetLength(9), 17.0);
    CVND_3DCurve single;
    single.AddPoint(CVND_3DPoint(1, 2, 3));
    EXPECT_EQ(single.GetLength(0), 0.0);
}

TEST(SpatialCurve, PointsAtLengths)
{
    const CVND_3DCurve curve = Bent();
    CVND_3DPoint p;
    ASSERT_TRUE(curve.DistancePoint(2.5, p));
    ExpectPoint(p, 1.5, 2, 0);
    ASSERT_TRUE(curve.DistancePoint(17, p));
    ExpectPoint(p, 3, 4, 12);
    ASSERT_TRUE(curve.DistancePoint(0, p));
    ExpectPoint(p, 0, 0, 0);
    p = CVND_3DPoint(9, 9, 9);
    EXPECT_FALSE(curve.DistancePoint(18, p));
    ExpectPoint(p, 9, 9, 9);

    // A zero-length first segment is passed over.
    CVND_3DCurve doubled;
    doubled.AddPoint(CVND_3DPoint(1, 1, 1));
    doubled.AddPoint(CVND_3DPoint(1, 1, 1));
    doubled.AddPoint(CVND_3DPoint(2, 1, 1));
    ASSERT_TRUE(doubled.DistancePoint(0, p));
    ExpectPoint(p, 1, 1, 1);
}

TEST(SpatialCurve, LengthFromStartOfAPointSeenInPlan)
{
    const CVND_3DCurve curve = Bent();
    double s = 0.0;
    ASSERT_TRUE(curve.DistanceFromStart(CVND_3DPoint(3, 4, 6), s));
    EXPECT_DOUBLE_EQ(s, std::sqrt(61.0));
    ASSERT_TRUE(curve.DistanceFromStart(CVND_3DPoint(1.5, 2, 0), s));
    EXPECT_DOUBLE_EQ(s, 2.5);
    EXPECT_FALSE(curve.DistanceFromStart(CVND_3DPoint(5, 5, 0), s));
    EXPECT_DOUBLE_EQ(s, 17.0);
}

TEST(SpatialCurve, EditingAndScaling)
{
    CVND_3DCurve curve = Bent();
    CVND_3DCurve tail;
    tail.AddPoint(CVND_3DPoint(3, 4, 12));
    tail.AddPoint(CVND_3DPoint(3, 4, 20));
    curve.Append(tail, true);
    ASSERT_EQ(curve.m_vecPoint3D.size(), 4u);
    curve.Append(tail, false);
    EXPECT_EQ(curve.m_vecPoint3D.size(), 6u);
    curve.Append(curve, false);
    EXPECT_EQ(curve.m_vecPoint3D.size(), 12u);

    CVND_3DCurve scaled = Bent();
    scaled *= 2.0;
    ExpectPoint(scaled.m_vecPoint3D[2], 6, 8, 24);
    const CVND_3DPoint sum = CVND_3DPoint(1, 2, 3) + CVND_3DPoint(1, 1, 1) - CVND_3DPoint(0, 0, 1);
    ExpectPoint(sum * 0.5, 1, 1.5, 1.5);
    scaled.Clear();
    EXPECT_TRUE(scaled.IsEmpty());
}

TEST(SpatialCurve, ArchiveRoundTripAndDamagedRecords)
{
    CVND_3DCurve stored = Bent();
    const std::string bytes = StoreBytes([&](CArchive& ar) { stored.Serialize(ar); });
    // version, count, then per vertex three doubles and a version.
    EXPECT_EQ(bytes.size(), 4u + 4u + 3 * (24u + 4u));
    CVND_3DCurve loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.m_vecPoint3D.size(), 3u);
    ExpectPoint(loaded.m_vecPoint3D[2], 3, 4, 12);

    // A count of 2,000,000 (or a negative one) is a damaged record: it
    // raises the archive error and leaves the curve as it was.
    for (const int count : {2000000, -1}) {
        const std::string huge = StoreBytes([count](CArchive& ar) { ar << 1 << count; });
        EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(huge, [&](CArchive& ar) { loaded.Serialize(ar); }); }),
                  CArchiveException::badIndex);
        EXPECT_EQ(loaded.m_vecPoint3D.size(), 3u);
    }

    // Another version raises the archive error: the rest of the project
    // cannot be found after it. The curve stays as it was.
    CVND_3DCurve kept = Bent();
    for (const int version : {0, 2}) {
        const std::string other = StoreBytes([version](CArchive& ar) { ar << version << 5; });
        EXPECT_EQ(ArchiveErrorCause([&] { LoadBytes(other, [&](CArchive& ar) { kept.Serialize(ar); }); }),
                  CArchiveException::badSchema);
        EXPECT_EQ(kept.m_vecPoint3D.size(), 3u);
    }

    // A truncated record raises the archive error and changes nothing.
    const std::string truncated = bytes.substr(0, bytes.size() - 10);
    bool raised = false;
    try
    {
        LoadBytes(truncated, [&](CArchive& ar) { kept.Serialize(ar); });
    }
    catch (CArchiveException* e)
    {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(kept.m_vecPoint3D.size(), 3u);
}

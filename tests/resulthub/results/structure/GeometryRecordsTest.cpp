#include <gtest/gtest.h>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/results/structure/VnSphere.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::Point3D;
using VnData::VnPLine;
using VnData::VnSphere;

VnPLine LineOf(int points, double z) {
    VnPLine line;
    for (int i = 0; i < points; ++i) line.AddPoint(Point3D(i, 2.0 * i, z));
    return line;
}

// Latitudes of 1, 25 and 25 points: a pole, then two rings.
VnSphere PoleAndTwoRings() {
    VnSphere sphere;
    sphere.m_vecLatitude = {LineOf(1, 0), LineOf(25, 1), LineOf(25, 2)};
    return sphere;
}

TEST(VnPLine, ValidFromTwoPoints) {
    EXPECT_FALSE(LineOf(0, 0).IsValid());
    EXPECT_FALSE(LineOf(1, 0).IsValid());
    EXPECT_TRUE(LineOf(2, 0).IsValid());
    VnPLine line = LineOf(3, 0);
    line.Clear();
    EXPECT_FALSE(line.IsValid());
}

TEST(VnSphere, LongitudesRunThroughEveryLatitudeLongEnough) {
    VnSphere sphere = PoleAndTwoRings();
    EXPECT_EQ(sphere.GetLatitudeCount(), 3);
    EXPECT_EQ(sphere.GetLongitudeCount(), 25);
    VnSphere single;
    single.m_vecLatitude = {LineOf(25, 0)};
    EXPECT_EQ(single.GetLongitudeCount(), 0);

    VnPLine longitude = LineOf(4, 9);  // cleared first
    sphere.GetLongitude(3, longitude);
    ASSERT_EQ(longitude.m_vecPoint.size(), 2u);
    EXPECT_EQ(longitude.m_vecPoint[0], Point3D(3, 6, 1));
    EXPECT_EQ(longitude.m_vecPoint[1], Point3D(3, 6, 2));
    sphere.GetLongitude(0, longitude);
    EXPECT_EQ(longitude.m_vecPoint.size(), 3u);
    sphere.GetLongitude(-1, longitude);
    EXPECT_TRUE(longitude.m_vecPoint.empty());
    sphere.GetLongitude(25, longitude);
    EXPECT_TRUE(longitude.m_vecPoint.empty());
}

TEST(VnSphere, StoredAsCountedLatitudesOfCountedPoints) {
    VnSphere sphere;
    sphere.m_vecLatitude = {LineOf(1, 5), VnPLine()};
    const Bytes bytes = BlockOf(sphere);
    EXPECT_EQ(bytes, Bytes(ByteBuilder().U64(2).U64(1).F64s({0, 0, 5}).U64(0)));

    VnSphere read = PoleAndTwoRings();  // resized to the stored count
    ASSERT_TRUE(ReadBlock(bytes, read));
    EXPECT_EQ(BlockOf(read), bytes);

    const Bytes whole = BlockOf(PoleAndTwoRings());
    VnSphere again;
    ASSERT_TRUE(ReadBlock(whole, again));
    EXPECT_EQ(BlockOf(again), whole);
}

TEST(VnSphere, DamagedCountsFailTheBlockBeforeSizing) {
    const Bytes cases[] = {
        ByteBuilder().U64(1).U64(1).F64s({1, 2}),       // a point cut short
        ByteBuilder().U64(~0ull),                       // a negative count read unsigned
        ByteBuilder().U64(1).U64(1ull << 40).F64(1),    // more points than the block holds
    };
    for (const Bytes& bytes : cases) {
        VnSphere sphere;
        CVnBlockFile file = BlockFileOf(bytes);
        EXPECT_FALSE(sphere.Read(&file));
        EXPECT_TRUE(file.IsFailed());
        EXPECT_LE(sphere.m_vecLatitude.size(), 1u);
    }
}

TEST(VnSphere, PrintsLatitudeGroupsInsideTheNamedTag) {
    VnSphere sphere;
    sphere.m_vecLatitude = {LineOf(1, 0.5), VnPLine()};
    EXPECT_EQ(ReportOf([&] { sphere.Print("屈服面"); }),
              CString("<屈服面>\n<Latitude size=\"1\"><Point x=\"0\" y=\"0\" z=\"0.5\"/>\n</Latitude>\n"
                      "<Latitude size=\"0\"></Latitude>\n</屈服面>\n"));
    EXPECT_EQ(ReportOf([&] { sphere.Print(""); }),
              CString("<Latitude size=\"1\"><Point x=\"0\" y=\"0\" z=\"0.5\"/>\n</Latitude>\n"
                      "<Latitude size=\"0\"></Latitude>\n"));
}

}  // namespace

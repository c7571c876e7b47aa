#include <gtest/gtest.h>

#include <json/value.h>

#include "modelkeeper/fem/design/CVND_MeshInfo.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

CVND_MeshInfo ByNumber(int count) {
    CVND_MeshInfo info;
    info.SetMeshNum(count);
    return info;
}

CVND_MeshInfo ByStep(double step) {
    CVND_MeshInfo info;
    info.SetMeshStep(step);
    return info;
}

CVND_MeshInfo ByLengths(const std::vector<double>& lengths) {
    CVND_MeshInfo info;
    info.SetMeshLength(lengths);
    return info;
}

// 0, L/n, 2L/n, ..., L.
std::vector<double> EqualSteps(double length, int count) {
    std::vector<double> points;
    for (int index = 0; index <= count; ++index) points.push_back(index * (length / count));
    return points;
}

}  // namespace

TEST(MeshInfo, BoundariesByNumberStepAndLengths) {
    const struct {
        const char* what;
        CVND_MeshInfo info;
        double length;
        std::vector<double> points;
    } rows[] = {
        {"4 parts", ByNumber(4), 20, {0, 5, 10, 15, 20}},
        {"no parts", ByNumber(0), 20, {0, 20}},
        {"step 500: whole steps only", ByStep(500), 1200, {0, 600, 1200}},
        {"step 3 of 10", ByStep(3), 10, {0, 10.0 / 3, 20.0 / 3, 10}},
        {"step the whole length", ByStep(1200), 1200, {0, 1200}},
        {"step past the end", ByStep(1300), 1200, {0, 1200}},
        // 29,999.9999 / 2,000 = 14.99999995 steps: a 30 m component whose
        // length computes a hair short still takes 15 elements of about
        // 2 m (plain truncation gave 14 of 2,142.9 mm).
        {"step 2000 of a hair short of 30 m", ByStep(2000), 29999.9999, EqualSteps(29999.9999, 15)},
        // 29,999 / 2,000 = 14.9995 is short by far more than a hair: 14.
        {"step 2000 of 29,999 mm", ByStep(2000), 29999, EqualSteps(29999, 14)},
        {"step 0", ByStep(0), 1200, {0, 1200}},
        {"lengths with a remainder", ByLengths({300, 300}), 1000, {0, 300, 600, 1000}},
        {"a length past the end is dropped", ByLengths({600, 600}), 1000, {0, 600}},
        {"lengths summing to the end", ByLengths({400, 600}), 1000, {0, 400, 1000}},
        {"no lengths", ByLengths({}), 1000, {0, 1000}},
    };
    for (const auto& row : rows) {
        std::vector<double> points = {99};
        EXPECT_TRUE(row.info.Mesh(row.length, points)) << row.what;
        ASSERT_EQ(points.size(), row.points.size()) << row.what;
        for (size_t index = 0; index < points.size(); ++index)
            EXPECT_NEAR(points[index], row.points[index], 1e-9) << row.what << " " << index;
    }
    CVND_MeshInfo unknown;
    unknown.m_Mode = 5;
    std::vector<double> points = {1};
    EXPECT_FALSE(unknown.Mesh(1000, points));
    EXPECT_TRUE(points.empty());
}

TEST(MeshInfo, SegmentsByNumberAndLengths) {
    using Segments = std::vector<std::pair<double, double>>;
    Segments segments;
    EXPECT_TRUE(ByNumber(4).Mesh(20, segments));
    EXPECT_EQ(segments, (Segments{{0, 5}, {5, 10}, {10, 15}, {15, 20}}));
    EXPECT_FALSE(ByNumber(0).Mesh(20, segments));
    EXPECT_TRUE(segments.empty());
    EXPECT_TRUE(ByLengths({300, 300}).Mesh(1000, segments));
    EXPECT_EQ(segments, (Segments{{0, 300}, {300, 600}, {600, 1000}}));
    EXPECT_TRUE(ByLengths({}).Mesh(1000, segments));
    EXPECT_EQ(segments, (Segments{{0, 1000}}));
    EXPECT_FALSE(ByStep(500).Mesh(1000, segments)) << "only the boundary form divides by step";
}

TEST(MeshInfo, StoredFormsAndComparison) {
    CVND_MeshInfo info = ByLengths({300, 250.5});
    info.m_nNum = 7;
    info.m_dEqualLen = 420;
    const Bytes expected =
        ByteBuilder().Int32(1).Int32(7).Double(420).Int32(2).Double(300).Double(250.5).Int32(2);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { info.Serialize(ar); }), expected);
    CVND_MeshInfo back = ArchiveRoundTrip<CVND_MeshInfo>(info, [](CVND_MeshInfo& record, CArchive& ar) {
        record.Serialize(ar);
    });
    stored_forms::ExpectStoredFormsKept(info);

    Json::Value value(Json::objectValue);
    info.ToJsonValue(value);
    EXPECT_EQ(value.getMemberNames(), (std::vector<std::string>{"m_Lens", "m_Mode", "m_dEqualLen", "m_nNum"}));
    CVND_MeshInfo fromJson;
    fromJson.FromJsonValue(value);
    stored_forms::ExpectSameDocument(value, stored_forms::JsonOf(fromJson));
    fromJson.FromJsonValue(Json::Value(Json::objectValue));
    EXPECT_EQ(fromJson.m_nNum, 0) << "absent keys read as 0";
    EXPECT_TRUE(fromJson.m_Lens.empty());

    CVND_MeshInfo other = info;
    other.m_dEqualLen += 5e-7;
    EXPECT_TRUE(other.IsDataSame(info));
    other.m_Lens[1] += 1e-9;
    EXPECT_FALSE(other.IsDataSame(info)) << "lengths compare exactly";
}

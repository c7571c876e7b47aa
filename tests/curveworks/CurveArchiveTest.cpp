#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "support/bytes/ArchiveBytes.h"

using curvetest::Key;

namespace {

// Marks the end of a record, to show that a reader took exactly its fields.
constexpr int kSentinel = 0x5EED;

// Loads a curve record followed by the sentinel and checks the sentinel.
CVND_Curve LoadCurve(const Bytes& bytes, CVND_Curve curve = CVND_Curve())
{
    LoadBytes(bytes, [&curve](CArchive& ar) {
        curve.Serialize(ar);
        int sentinel = 0;
        ar >> sentinel;
        EXPECT_EQ(sentinel, kSentinel) << "the record was not read to its end";
    });
    return curve;
}

void ExpectSameKeyPoints(const std::vector<CVND_KeyPoint>& actual, const std::vector<CVND_KeyPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].m_strName, expected[i].m_strName) << i;
        EXPECT_EQ(actual[i].m_point, expected[i].m_point) << i;
        EXPECT_EQ(actual[i].m_dValue, expected[i].m_dValue) << i;
        EXPECT_EQ(actual[i].m_strSegType, expected[i].m_strSegType) << i;
        EXPECT_EQ(actual[i].m_strSegParam, expected[i].m_strSegParam) << i;
        EXPECT_EQ(actual[i].m_strAxes, expected[i].m_strAxes) << i;
    }
}

// The fields of a curve record as an older version wrote them.
struct OldRecord {
    double length = 33;
    bool flag = true;
    const char* type = "2D";
    const char* direction = "X";
    double unitFactor = 2;
    double start = 1, end = 9;
    bool planar = true;
    CDblPoint3 normal{0, 0, 1};
    CDblPoint3 origin{5, 6, 7};
    std::vector<CVND_KeyPoint> plan{Key(0, 0), Key(10, 0)};
    std::vector<CVND_KeyPoint> elevation;
    std::vector<std::pair<long long, CDblPoint3>> cache{{4000, {4, 0, 0}}};
    std::vector<double> segments{0, 10};
    int scale = 100000;
};

void WriteKeyPoints(CArchive& ar, std::vector<CVND_KeyPoint> points)
{
    ar << static_cast<int>(points.size());
    for (CVND_KeyPoint& point : points) {
        point.Serialize(ar);
    }
}

Bytes OldCurve(int version, const OldRecord& old)
{
    return StoreBytes([&](CArchive& ar) {
        ar << version << old.length << old.flag;
        if (version >= 3) {
            ar << CString(old.type);
        }
        if (version >= 5) {
            ar << CString(old.direction);
        }
        if (version >= 6) {
            ar << old.unitFactor;
        }
        if (version >= 8) {
            ar << old.start << old.end;
        }
        if (version >= 11) {
            ar << old.planar << old.normal;
        }
        if (version >= 3) {
            ar << old.origin << CDblPoint3(1, 0, 0) << CDblPoint3(0, 1, 0) << CDblPoint3(0, 0, 1);
        }
        WriteKeyPoints(ar, old.plan);
        if (version >= 7) {
            WriteKeyPoints(ar, old.elevation);
        }
        if (version >= 9) {
            ar << static_cast<int>(old.cache.size());
            for (auto [key, point] : old.cache) {
                if (version == 9) {
                    ar << static_cast<int>(key);
                } else if (version <= 13) {
                    ar << static_cast<unsigned>(key);
                } else {
                    ar << static_cast<LONGLONG>(key);
                }
                point.Serialize(ar);
            }
        }
        if (version >= 13) {
            ar << static_cast<int>(old.segments.size());
            for (const double length : old.segments) {
                ar << length;
            }
        }
        if (version >= 15) {
            ar << old.scale;
        }
        ar << kSentinel;
    });
}

} // namespace

TEST(CurveArchive, StoresVersion15ByteForByte)
{
    CVND_Curve curve;
    CVND_KeyPoint end = Key(10, 0, "圆弧", "8,0");
    end.m_strName = "B";
    end.m_dValue = 2.5;
    curve.SetPoint({Key(0, 0), end});
    curve.GetPointByLength(0.25);
    curve.GetPointByLength(-2);

    const Bytes bytes = StoreBytes([&curve](CArchive& ar) { curve.Serialize(ar); });

    const Bytes straight = "\xD6\xB1\xCF\xDF";   // "直线" in GBK
    ASSERT_EQ(ByteBuilder().Text("直线").bytes(), "\x04" + straight);
    const Bytes header = ByteBuilder()
                             .Int32(15).F64(-100).U8(0).Text("2D").Text("L").F64(1).F64(0).F64(-100).U8(0)
                             .F64s({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
    const Bytes keyPoints = ByteBuilder()
                                .Int32(2)
                                .Int32(5).F64s({0, 0, 0}).Text("直线").Text("").Text("").F64(0).Text("0,0,0,1,0,0,0,1,0")
                                .Int32(5).F64s({10, 0, 0}).Text("圆弧").Text("8,0").Text("B").F64(2.5)
                                .Text("0,0,0,1,0,0,0,1,0");
    const CDblPoint3 at = curve.m_mapPointCache.at(250);
    const Bytes caches = ByteBuilder()
                             .Int32(0).Int32(2).I64(-2000).F64s({0, 0, 0}).I64(250).F64s({at.x, at.y, at.z})
                             .Int32(0).Int32(1000);
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    EXPECT_EQ(bytes, header + keyPoints + caches);

    const CVND_Curve loaded = LoadCurve(ByteBuilder().Append(bytes).Int32(kSentinel));
    ExpectSameKeyPoints(loaded.m_vecPoint, curve.m_vecPoint);
    EXPECT_EQ(loaded.m_mapPointCache, curve.m_mapPointCache);
}

TEST(CurveArchive, SegmentLengthsStoreAsTheirDoublesOneByOne)
{
    CVND_Curve curve;
    curve.SetPoint({Key(0, 0), Key(10, 0)});
    const Bytes withoutLengths = StoreBytes([&curve](CArchive& ar) { curve.Serialize(ar); });
    // Far more than the archive's buffer of 4096 bytes.
    std::vector<double> lengths;
    for (int i = 0; i < 1500; ++i) {
        lengths.push_back(i * 0.125 - 7.3e-4);
    }
    curve.m_vecSegmentLength = lengths;
    const Bytes bytes = StoreBytes([&curve](CArchive& ar) { curve.Serialize(ar); });

    // The count of segment lengths and the scale end the record.
    const size_t countAt = withoutLengths.size() - 2 * sizeof(int);
    ByteBuilder expected;
    expected.Append(withoutLengths.substr(0, countAt)).Int32(1500);
    for (const double length : lengths) {
        expected.F64(length);
    }
    expected.Append(withoutLengths.substr(countAt + sizeof(int)));
    EXPECT_EQ(bytes, expected.bytes());

    const CVND_Curve loaded = LoadCurve(ByteBuilder().Append(bytes).Int32(kSentinel));
    EXPECT_TRUE(loaded.m_vecSegmentLength.empty());
    EXPECT_EQ(loaded.m_nScale, curve.m_nScale);
}

TEST(CurveArchive, RoundTripKeepsEverythingButDerivedData)
{
    std::vector<CVND_Curve> curves(3);
    CVND_Curve& plane = curves[0];
    plane.m_bFlag = true;
    plane.m_strCurveDir = "X";
    plane.m_dUnitFactor = 1000;
    plane.m_dStartLength = 500;
    plane.m_dEndLength = 9000;
    plane.m_ptOrigin = CDblPoint3(100, 200, 300);
    plane.m_ptAxisX = CDblPoint3(0.6, 0.8, 0);
    plane.m_ptAxisY = CDblPoint3(0, 0, 1);
    plane.UpdateMatrix();
    CVND_KeyPoint named = Key(4000, 3000, "圆弧", "6000,0");
    named.m_strName = "墩顶";
    named.m_strAxes = "1,2,3,1,0,0,0,1,0";
    plane.SetPoint({Key(0, 0), named, Key(9000, 3000, "缓和曲线", "0,8000,5000")});
    plane.SetScale(100000);

    CVND_Curve& spatial = curves[1];
    spatial.m_strCurveType = "3D";
    spatial.SetXYZPoint({Key(0, 0), Key(40, 0), Key(60, 20, "圆弧", "20,0")}, {Key(0, 10), Key(75, 11.5)});

    CVND_Curve& polyline = curves[2];
    polyline.m_strCurveType = "points";
    polyline.SetPoint({Key(0, 0, "直线", "", 5), Key(3, 4, "直线", "", 5), Key(3, 9, "直线", "", 5)});

    for (CVND_Curve& curve : curves) {
        SCOPED_TRACE(curve.m_strCurveType.GetString());
        for (const double station : {0.0, 1.5, 7.25, 20.0}) {
            curve.GetPointByLength(station);
        }
        curve.GetLength();
        const CVND_Curve loaded =
            LoadCurve(ByteBuilder().Append(StoreBytes([&curve](CArchive& ar) { curve.Serialize(ar); })).Int32(kSentinel));
        EXPECT_EQ(loaded.m_dLength, -100);
        EXPECT_TRUE(loaded.m_vecSegmentLength.empty());
        EXPECT_EQ(loaded.m_bFlag, curve.m_bFlag);
        EXPECT_EQ(loaded.m_strCurveType, curve.m_strCurveType);
        EXPECT_EQ(loaded.m_strCurveDir, curve.m_strCurveDir);
        EXPECT_EQ(loaded.m_dUnitFactor, curve.m_dUnitFactor);
        EXPECT_EQ(loaded.m_dStartLength, curve.m_dStartLength);
        EXPECT_EQ(loaded.m_dEndLength, curve.m_dEndLength);
        EXPECT_EQ(loaded.m_bPlanar, curve.m_bPlanar);
        EXPECT_EQ(loaded.m_ptPlaneNormal, curve.m_ptPlaneNormal);
        EXPECT_EQ(loaded.m_ptOrigin, curve.m_ptOrigin);
        EXPECT_EQ(loaded.m_ptAxisX, curve.m_ptAxisX);
        EXPECT_EQ(loaded.m_ptAxisY, curve.m_ptAxisY);
        EXPECT_EQ(loaded.m_ptAxisZ, curve.m_ptAxisZ);
        EXPECT_EQ(loaded.m_matPlacement, curve.m_matPlacement);
        EXPECT_EQ(loaded.m_nScale, curve.m_nScale);
        EXPECT_EQ(loaded.m_mapPointCache, curve.m_mapPointCache);
        ExpectSameKeyPoints(loaded.m_vecPoint, curve.m_vecPoint);
        ExpectSameKeyPoints(loaded.m_vecLMPoint, curve.m_vecLMPoint);
        // The outside curve is rebuilt as it was built.
        EXPECT_EQ(loaded.m_curve2D.GetSegmentCount(), curve.m_curve2D.GetSegmentCount());
        EXPECT_EQ(loaded.getLengthImplement(), curve.getLengthImplement());
        for (const double station : {0.5, 3.0, 6.5}) {
            EXPECT_EQ(loaded.GetPointByLengthImplement(station), curve.GetPointByLengthImplement(station));
        }
    }
}

TEST(CurveArchive, EveryOlderVersionReadsItsFields)
{
    const OldRecord old;
    for (int version = 1; version <= 15; ++version) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        const CVND_Curve curve = LoadCurve(OldCurve(version, old));
        EXPECT_EQ(curve.m_dLength, -100);
        EXPECT_TRUE(curve.m_bFlag);
        EXPECT_EQ(curve.m_strCurveDir, version >= 5 ? "X" : "L");
        EXPECT_EQ(curve.m_dUnitFactor, version >= 6 ? 2 : 1);
        EXPECT_EQ(curve.m_dStartLength, version >= 8 ? 1 : 0);
        EXPECT_EQ(curve.m_dEndLength, version >= 8 ? 9 : -100);
        EXPECT_EQ(curve.m_bPlanar, version >= 11);
        const double scale = version == 3 ? 0.001 : 1;
        EXPECT_EQ(curve.m_ptOrigin, version >= 3 ? old.origin * scale : CDblPoint3());
        ASSERT_EQ(curve.m_vecPoint.size(), 2u);
        EXPECT_EQ(curve.m_vecPoint[1].m_point, CDblPoint3(10 * scale, 0, 0));
        EXPECT_EQ(curve.m_curve2D.GetSegmentCount(), 1);
        // Cached points are kept from version 12 on; segment lengths are
        // always refilled on demand.
        EXPECT_EQ(curve.m_mapPointCache.size(), version >= 12 ? 1u : 0u);
        EXPECT_TRUE(curve.m_vecSegmentLength.empty());
        EXPECT_EQ(curve.m_nScale, version >= 15 ? 100000 : 1000);
    }
}

TEST(CurveArchive, PointCacheKeysOfEveryWidth)
{
    OldRecord old;
    old.cache = {{3000000000LL, {1, 2, 3}}, {7, {4, 5, 6}}};
    EXPECT_EQ(LoadCurve(OldCurve(12, old)).m_mapPointCache.count(3000000000LL), 1u);   // unsigned 32 bits
    old.cache = {{-5, {1, 2, 3}}, {1LL << 40, {4, 5, 6}}};
    const CVND_Curve wide = LoadCurve(OldCurve(14, old));
    EXPECT_EQ(wide.m_mapPointCache.at(-5), CDblPoint3(1, 2, 3));
    EXPECT_EQ(wide.m_mapPointCache.at(1LL << 40), CDblPoint3(4, 5, 6));
    LoadCurve(OldCurve(9, old));   // signed 32-bit keys, read and dropped
}

TEST(CurveArchive, VersionThreeIsInMillimetres)
{
    OldRecord old;
    old.plan = {Key(0, 0), Key(1000, 2000)};
    old.origin = CDblPoint3(5000, 0, 0);
    const CVND_Curve curve = LoadCurve(OldCurve(3, old));
    EXPECT_EQ(curve.m_vecPoint[1].m_point, CDblPoint3(1, 2, 0));
    EXPECT_EQ(curve.m_ptOrigin, CDblPoint3(5, 0, 0));
    EXPECT_EQ(curve.m_ptAxisX, CDblPoint3(1, 0, 0));
    EXPECT_NEAR(curve.GetLength(), std::sqrt(5.0), 1e-12);
}

TEST(CurveArchive, VersionOneFindsTheCoordinatePlaneOfItsPoints)
{
    struct Case {
        std::vector<CVND_KeyPoint> plan;
        CDblPoint3 axisX, axisY;
        CDblPoint3 second;   // the second key point in the curve's plane
        CDblPoint3 globalSecond;
    };
    const std::vector<Case> cases{
        {{Key(0, 0, "圆弧", "", 0), Key(0, 3, "圆弧", "", 4)}, {0, 1, 0}, {0, 0, 1}, {3, 4, 0}, {0, 3, 4}},
        {{Key(1, 0, "圆弧", "", 0), Key(3, 0, "圆弧", "", 4)}, {1, 0, 0}, {0, 0, 1}, {3, 4, 0}, {3, 0, 13}},
        {{Key(1, 1, "圆弧", "", 0), Key(3, 4, "圆弧", "", 0)}, {1, 0, 0}, {0, 1, 0}, {3, 4, 0}, {3, 4, 0}},
    };
    for (const Case& row : cases) {
        OldRecord old;
        old.plan = row.plan;
        // Loaded in place: a copy would rebuild the placement from the axes.
        CVND_Curve curve;
        curve.m_ptOrigin = CDblPoint3(0, 0, 9);
        curve.UpdateMatrix();
        LoadBytes(OldCurve(1, old), [&curve](CArchive& ar) { curve.Serialize(ar); });
        ASSERT_EQ(curve.m_vecPoint.size(), 2u);
        EXPECT_EQ(curve.m_vecPoint[1].m_point, row.second);
        EXPECT_EQ(curve.m_vecPoint[1].m_strSegType, "直线");
        EXPECT_EQ(curve.m_ptAxisX, row.axisX);
        EXPECT_EQ(curve.m_ptAxisY, row.axisY);
        EXPECT_EQ(curve.GetPointByLengthImplement(5), row.globalSecond);
    }
}

TEST(CurveArchive, KeyPointVersions)
{
    struct Case {
        int version;
        Bytes fields;
        const char* name;
        double value;
        const char* axes;
    };
    const Bytes position = ByteBuilder().F64s({1, 2, 3});
    const Bytes words = ByteBuilder().Text("圆弧").Text("5,0");
    const std::vector<Case> cases{
        {1, ByteBuilder().Append(position).F64(77).Append(words), "", 0, "0,0,0,1,0,0,0,1,0"},
        {2, ByteBuilder().Append(position).Append(words), "", 0, "0,0,0,1,0,0,0,1,0"},
        {3, ByteBuilder().Append(position).Append(words).Text("A"), "A", 0, "0,0,0,1,0,0,0,1,0"},
        {4, ByteBuilder().Append(position).Append(words).Text("A").F64(6.5), "A", 6.5, "0,0,0,1,0,0,0,1,0"},
        {5, ByteBuilder().Append(position).Append(words).Text("A").F64(6.5).Text("1,1,1"), "A", 6.5, "1,1,1"},
    };
    for (const Case& row : cases) {
        CVND_KeyPoint key;
        LoadBytes(ByteBuilder().Int32(row.version).Append(row.fields).Int32(kSentinel), [&key](CArchive& ar) {
            key.Serialize(ar);
            int sentinel = 0;
            ar >> sentinel;
            EXPECT_EQ(sentinel, kSentinel);
        });
        EXPECT_EQ(key.m_point, CDblPoint3(1, 2, 3)) << row.version;
        EXPECT_EQ(key.m_strSegType, "圆弧") << row.version;
        EXPECT_EQ(key.m_strSegParam, "5,0") << row.version;
        EXPECT_EQ(key.m_strName, row.name) << row.version;
        EXPECT_EQ(key.m_dValue, row.value) << row.version;
        EXPECT_EQ(key.m_strAxes, row.axes) << row.version;
    }
    // A later version cannot be skipped: the archive's error, and the point
    // keeps what it held.
    CVND_KeyPoint unknown(4, 4, 4);
    EXPECT_EQ(ArchiveErrorCause([&unknown] {
                  LoadBytes(ByteBuilder().Int32(6).Int32(kSentinel), [&unknown](CArchive& ar) { unknown.Serialize(ar); });
              }),
              CArchiveException::badSchema);
    EXPECT_EQ(unknown.m_point, CDblPoint3(4, 4, 4));
}

TEST(CurveArchive, RebuildMergesOnlyPlaneCurves)
{
    OldRecord old;
    old.plan = {Key(0, 0), Key(0, 0, "圆弧", "5,0"), Key(10, 0)};
    old.elevation = {Key(0, 1), Key(10, 2)};
    for (const int version : {7, 15}) {
        old.type = "2D";
        EXPECT_EQ(LoadCurve(OldCurve(version, old)).m_vecPoint.size(), 2u) << version;
        old.type = "3D";
        const CVND_Curve spatial = LoadCurve(OldCurve(version, old));
        EXPECT_EQ(spatial.m_vecPoint.size(), 3u) << version;
        EXPECT_EQ(spatial.m_vecLMPoint.size(), 2u) << version;
    }
    // Before version 7 every kind was set like a plane curve.
    old.type = "3D";
    EXPECT_EQ(LoadCurve(OldCurve(6, old)).m_vecPoint.size(), 2u);
}

TEST(CurveArchive, PlanePointsThatDifferOnlyInZMergeOnTheFirstLoad)
{
    // z is dropped from plane curves: two points that differ only in z are
    // one key point, on the first load as on every later one.
    OldRecord old;
    old.plan = {Key(0, 0, "直线", "", 0), Key(0, 0, "直线", "", 1), Key(10, 0)};
    for (const int version : {2, 7, 15}) {
        const CVND_Curve first = LoadCurve(OldCurve(version, old));
        EXPECT_EQ(first.m_vecPoint.size(), 2u) << version;
        CVND_Curve copy = first;
        const CVND_Curve again = LoadCurve(StoreBytes([&copy](CArchive& ar) {
            copy.Serialize(ar);
            ar << kSentinel;
        }));
        EXPECT_EQ(again.m_vecPoint.size(), first.m_vecPoint.size()) << version;
    }
}

TEST(CurveArchive, CorruptCountsAndUnknownVersions)
{
    // Each list count of a version 13 record: a damaged one raises the
    // archive's error instead of reading on from the wrong place.
    OldRecord old;
    old.segments.assign(3, 1.0);
    const Bytes record = OldCurve(13, old);
    // The segment count sits just before the three doubles and the sentinel;
    // the cache count before its one entry (a key and three doubles).
    const size_t segmentsAt = record.size() - sizeof(int) - 3 * sizeof(double) - sizeof(int);
    const size_t cacheAt = segmentsAt - sizeof(unsigned) - 3 * sizeof(double) - sizeof(int);
    const size_t elevationAt = cacheAt - sizeof(int);
    for (const size_t countAt : {segmentsAt, cacheAt, elevationAt}) {
        for (const int count : {-1, 1000001, 2000000}) {
            SCOPED_TRACE(testing::Message() << "count " << count << " at " << countAt);
            Bytes damaged = record;
            damaged.replace(countAt, sizeof(int), ByteBuilder().Int32(count).bytes());
            EXPECT_EQ(ArchiveErrorCause([&] { LoadCurve(damaged); }), CArchiveException::badIndex);
        }
    }
    // A segment count beyond the bytes there ends the file before anything is taken.
    Bytes beyond = record;
    beyond.replace(segmentsAt, sizeof(int), ByteBuilder().Int32(1000000).bytes());
    EXPECT_EQ(ArchiveErrorCause([&] { LoadCurve(beyond); }), CArchiveException::endOfFile);

    CVND_Curve cached;
    cached.SetPoint({Key(0, 0), Key(10, 0)});
    cached.GetPointByLength(3);
    cached.m_vecSegmentLength = {1, 2};
    // A later version reads on nowhere: the archive's error instead.
    EXPECT_EQ(ArchiveErrorCause([&] { LoadCurve(ByteBuilder().Int32(16).Int32(kSentinel), cached); }),
              CArchiveException::badSchema);
    const CVND_Curve zero = LoadCurve(ByteBuilder().Int32(0).Int32(kSentinel), cached);
    EXPECT_TRUE(zero.m_mapPointCache.empty());
    EXPECT_TRUE(zero.m_vecSegmentLength.empty());
    EXPECT_EQ(zero.m_vecPoint.size(), 2u);
}

TEST(CurveArchive, TruncatedRecordEndsInTheArchiveException)
{
    const Bytes record = OldCurve(15, OldRecord());
    for (const size_t keep : {size_t(2), size_t(30), record.size() / 2, record.size() - 6}) {
        CVND_Curve curve;
        int cause = -1;
        try {
            LoadBytes(record.substr(0, keep), [&curve](CArchive& ar) { curve.Serialize(ar); });
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << keep;
    }
}

// Bar points and bar lines on their own: equality of points, the modify
// flags of edited lines, mirroring and the stored forms.
#include <gtest/gtest.h>

#include "modelkeeper/steel/CVnSteelBarLine.h"
#include "support/ArchiveBytes.h"

namespace {

// Exercises bar points and bar lines without any surrounding model. The tests build their points
// through this helper or through AddPoint, then compare, edit, mirror, rename or store them and
// look at the fields that result. Each test owns its lines, so no state passes between tests,
// though within the storage test one line is loaded twice in a row.
CVnSteelBarPoint Point(double x, const char* lineY = "底缘线", int along = 0) {
    return CVnSteelBarPoint(x, 60, "左端线", lineY, along);
}

TEST(SteelBarPoint, EqualityComparesDistancesWithinToleranceAndNamesExactly) {
    const CVnSteelBarPoint base = Point(50);
    CVnSteelBarPoint located = base;
    located.m_ptLocated = CDblPoint(50, 60);
    CVnSteelBarPoint nearby = base;
    // The offsets 5e-7 and 2e-6 lie on either side of the tolerance, so the first must still
    // compare equal and the second must not.
    nearby.m_dDistX += 5e-7;
    CVnSteelBarPoint apart = base;
    apart.m_dDistX += 2e-6;
    CVnSteelBarPoint otherCase = base;
    otherCase.m_strRefLineX = "ZD0";
    CVnSteelBarPoint lowerCase = CVnSteelBarPoint(50, 60, "左端线", "phb", 0);
    CVnSteelBarPoint upperCase = CVnSteelBarPoint(50, 60, "左端线", "PHB", 0);
    const struct {
        const char* what;
        CVnSteelBarPoint a, b;
        bool equal;
    } rows[] = {
        {"only the located position differs", base, located, true},
        {"distances within the global tolerance", base, nearby, true},
        {"distances beyond it", base, apart, false},
        {"another line across", base, otherCase, false},
        {"names differing in case", lowerCase, upperCase, false},
        {"another along flag", base, Point(50, "底缘线", 1), false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.a == row.b, row.equal) << row.what;
}

TEST(SteelBarLine, ModifyFlagsTellNamesFromPoints) {
    CVnSteelBarLine line;
    line.SetName("ZJ0");
    // The flags are bits that add up on the line: naming sets 2, adding points sets 1, which gives
    // 3 after both.
    EXPECT_EQ(line.GetModifyFlag(), 2u);
    line.AddPoint(50, 60, "左端线", "底缘线", 0);
    line.AddPoint(-50, 60, "右端线", "底缘线", 0);
    EXPECT_EQ(line.GetModifyFlag(), 3u);

    const CVnSteelBarLine copy = line;
    // The static form compares contents and ignores the flags gathered so far: line itself reports
    // 3 here, yet an equal copy gives 0.
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, copy), 0u);
    CVnSteelBarLine renamed = line;
    renamed.SetName("ZJ1");
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, renamed), 2u);
    CVnSteelBarLine longer = line;
    longer.AddPoint(0, 0, "跨中", "顶缘线", 0);
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, longer), 1u);
    longer.SetName("ZJ1");
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, longer), 3u);

    // Clearing drops the points but keeps the name, and the flags stay at 3.
    line.Clear();
    EXPECT_TRUE(line.GetSegments().empty());
    EXPECT_EQ(line.GetName(), CString("ZJ0"));
    EXPECT_EQ(line.GetModifyFlag(), 3u);
}

TEST(SteelBarLine, MirroringKeepsTheFollowedStretchesAndNegatesTheDistancesAcross) {
    // A flag marks the stretch that starts at its point. Reversed, the
    // stretch from point k to k + 1 starts at position n - 2 - k.
    const struct {
        std::vector<int> flags;
        std::vector<int> mirrored;
    } rows[] = {
        {{1, 0, 0}, {0, 1, 0}},
        {{1, 1, 0, 0}, {0, 1, 1, 0}},
        {{0, 0, 1, 0}, {1, 0, 0, 0}},
        {{0}, {0}},
    };
    for (const auto& row : rows) {
        CVnSteelBarLine line;
        // Distances of 100, 200, 300 make each point recognisable after the reversal, which must
        // give -300, -200, -100.
        for (std::size_t k = 0; k < row.flags.size(); ++k) line.AddPoint(100.0 * (k + 1), 60, "左端线", "底缘线", row.flags[k]);
        line.DisposeMirrorSW();
        const auto& points = line.GetSegments();
        // Stops the test on a wrong count, since the loop below indexes row.mirrored by the line's
        // own points.
        ASSERT_EQ(points.size(), row.flags.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k].m_bAlongRefLine, row.mirrored[k]) << row.flags.size() << " points, position " << k;
            // k stays below the size, so the unsigned difference is at least 1 and cannot wrap.
            EXPECT_EQ(points[k].m_dDistX, -100.0 * (points.size() - k));
        }
    }
}

TEST(SteelBarLine, RenamesMoveTheDistanceByTheMarkedNumber) {
    CVnSteelBarLine line;
    line.AddPoint(50, 60, "左端线", "底缘线", 0);
    // The text before @$& becomes the new name and the number after it is added to the distance,
    // 50 + 25 = 75. A plain new name leaves its distance at 60.
    line.ReplaceRefLine({{"左端线", "ZD0@$&25"}, {"底缘线", "顶缘线"}});
    const CVnSteelBarPoint& point = line.GetSegments()[0];
    EXPECT_EQ(point.m_strRefLineX, CString("ZD0"));
    EXPECT_EQ(point.m_dDistX, 75);
    EXPECT_EQ(point.m_strRefLineY, CString("顶缘线"));
    EXPECT_EQ(point.m_dDistY, 60);
}

TEST(SteelBarLine, StoredFormsRoundTripAndVersionOneHasNoNumber) {
    CVnSteelBarLine line;
    line.SetName("ZJ0");
    line.m_strNote = "备注";
    line.m_nLineID = 17;
    line.AddPoint(50, 60, "左端线", "底缘线", 1);
    // Point equality ignores the located position, so it needs its own check after the round trip.
    line.Segments()[0].m_ptLocated = CDblPoint(50, 60);
    line.AddPoint(-50, 60, "右端线", "底缘线", 0);
    line.Curve().Clear();
    const CVnSteelBarLine back = ArchiveRoundTrip<CVnSteelBarLine>(line, [](CVnSteelBarLine& l, CArchive& ar) {
        l.Serialize(ar);
        l.SerializeCacheData(ar);
    });
    EXPECT_EQ(back.GetName(), CString("ZJ0"));
    EXPECT_EQ(back.m_strNote, CString("备注"));
    EXPECT_EQ(back.m_nLineID, 17u);
    EXPECT_EQ(back.GetModifyFlag(), 3u);
    ASSERT_EQ(back.GetSegments().size(), 2u);
    EXPECT_TRUE(back.GetSegments()[0] == line.GetSegments()[0]);
    EXPECT_EQ(back.GetSegments()[0].m_ptLocated, CDblPoint(50, 60));

    // Version 1: name, flag, note, then the points straight away.
    const Bytes point = ByteBuilder().Int32(1).Double(50).Text("左端线").Double(60).Text("底缘线").Int32(0).Double(0).Double(0).bytes();
    // The flag 1 and the empty note are followed directly by the count of one point.
    const Bytes version1 = ByteBuilder().Int32(1).Text("ZJ0").Int32(1).Text("").Int32(1).bytes() + point;
    CVnSteelBarLine old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    // All bits set stands for a line without a number.
    EXPECT_EQ(old.m_nLineID, 0xFFFFFFFFu);
    ASSERT_EQ(old.GetSegments().size(), 1u);
    EXPECT_EQ(old.GetSegments()[0].m_strRefLineY, CString("底缘线"));

    // A count beyond a million reads as no points.
    const Bytes many = ByteBuilder().Int32(2).Text("ZJ0").Int32(0).Text("").Int32(3).Int32(1000001).bytes();
    EXPECT_EQ(LoadBytes(many, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    // The line still held the point from the previous load, so this also shows that loading
    // replaces the old points.
    EXPECT_TRUE(old.GetSegments().empty());
}

}  // namespace

// Bar points and bar lines on their own: equality of points, the modify
// flags of edited lines, mirroring and the stored forms.
#include <gtest/gtest.h>

#include <memory>

#include "modelkeeper/steel/base/CVnSteel.h"
#include "modelkeeper/steel/bars/CVnSteelBarLine.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/bytes/StoredForms.h"

namespace {

CVnSteelBarPoint BarLinePoint(double x, const char* lineY = "底缘线", int along = 0) {
    return CVnSteelBarPoint(x, 60, "左端线", lineY, along);
}

TEST(SteelBarPoint, EqualityComparesDistancesWithinToleranceAndNamesExactly) {
    const CVnSteelBarPoint base = BarLinePoint(50);
    CVnSteelBarPoint located = base;
    located.m_ptLocated = CDblPoint(50, 60);
    CVnSteelBarPoint nearby = base;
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
        {"another along flag", base, BarLinePoint(50, "底缘线", 1), false},
    };
    for (const auto& row : rows) EXPECT_EQ(row.a == row.b, row.equal) << row.what;
}

TEST(SteelBarLine, ModifyFlagsTellNamesFromPoints) {
    CVnSteelBarLine line;
    line.SetName("ZJ0");
    EXPECT_EQ(line.GetModifyFlag(), 2u);
    line.AddPoint(50, 60, "左端线", "底缘线", 0);
    line.AddPoint(-50, 60, "右端线", "底缘线", 0);
    EXPECT_EQ(line.GetModifyFlag(), 3u);

    const CVnSteelBarLine copy = line;
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, copy), 0u);
    CVnSteelBarLine renamed = line;
    renamed.SetName("ZJ1");
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, renamed), 2u);
    CVnSteelBarLine longer = line;
    longer.AddPoint(0, 0, "跨中", "顶缘线", 0);
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, longer), 1u);
    longer.SetName("ZJ1");
    EXPECT_EQ(CVnSteelBarLine::GetMofifyFlag(line, longer), 3u);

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
        for (std::size_t k = 0; k < row.flags.size(); ++k) line.AddPoint(100.0 * (k + 1), 60, "左端线", "底缘线", row.flags[k]);
        line.DisposeMirrorSW();
        const auto& points = line.GetSegments();
        ASSERT_EQ(points.size(), row.flags.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_EQ(points[k].m_bAlongRefLine, row.mirrored[k]) << row.flags.size() << " points, position " << k;
            EXPECT_EQ(points[k].m_dDistX, -100.0 * (points.size() - k));
        }
    }
}

TEST(SteelBarLine, RenamesMoveTheDistanceByTheMarkedNumber) {
    CVnSteelBarLine line;
    line.AddPoint(50, 60, "左端线", "底缘线", 0);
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
    line.Segments()[0].m_ptLocated = CDblPoint(50, 60);
    line.AddPoint(-50, 60, "右端线", "底缘线", 0);
    line.Curve().Clear();
    const auto serialize = [](CVnSteelBarLine& l, CArchive& ar) {
        l.Serialize(ar);
        l.SerializeCacheData(ar);
    };
    const CVnSteelBarLine back = stored_forms::ExpectStoredFormsKept<CVnSteelBarLine>(line, serialize);
    EXPECT_EQ(back.GetName(), CString("ZJ0"));
    EXPECT_EQ(back.m_strNote, CString("备注"));
    EXPECT_EQ(back.m_nLineID, 17u);
    EXPECT_EQ(back.GetModifyFlag(), 3u);
    ASSERT_EQ(back.GetSegments().size(), 2u);
    EXPECT_EQ(back.GetSegments()[0].m_ptLocated, CDblPoint(50, 60));

    // Version 1: name, flag, note, then the points straight away.
    const Bytes point = ByteBuilder().Int32(1).Double(50).Text("左端线").Double(60).Text("底缘线").Int32(0).Double(0).Double(0).bytes();
    const Bytes version1 = ByteBuilder().Int32(1).Text("ZJ0").Int32(1).Text("").Int32(1).bytes() + point;
    CVnSteelBarLine old;
    EXPECT_EQ(LoadBytes(version1, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_EQ(old.m_nLineID, 0xFFFFFFFFu);
    ASSERT_EQ(old.GetSegments().size(), 1u);
    EXPECT_EQ(old.GetSegments()[0].m_strRefLineY, CString("底缘线"));

    // A count beyond a million reads as no points.
    const Bytes many = ByteBuilder().Int32(2).Text("ZJ0").Int32(0).Text("").Int32(3).Int32(1000001).bytes();
    EXPECT_EQ(LoadBytes(many, [&](CArchive& ar) { old.Serialize(ar); }), 0u);
    EXPECT_TRUE(old.GetSegments().empty());
}

// An owner with elevation lines of its own: end lines at 0 and 1000, the
// top edge at 1000 and a bottom edge that steps up by 200 at x = 500.
class SteppedOwner : public ::testing::Test {
protected:
    void SetUp() override {
        ConstructionLineMap& lines = m_owner.GetCurComponentInfo().m_mapRefLineLM;
        AddLine(lines, "左端线", kDirectionAcross, {{0, 0}, {0, 1000}});
        AddLine(lines, "右端线", kDirectionAcross, {{1000, 0}, {1000, 1000}});
        AddLine(lines, "顶缘线", kDirectionHeight, {{0, 1000}, {1000, 1000}});
        AddLine(lines, "底缘线", kDirectionHeight, {{0, 0}, {500, 0}, {500, 200}, {1000, 200}});
    }

    static void AddLine(ConstructionLineMap& lines, const char* name, int direction, const std::vector<CDblPoint>& points) {
        CConstructionLine& line = lines[name];
        line.m_strName = name;
        line.m_nDirection = direction;
        std::unique_ptr<CQVCurve> curve(NewPolylineCurve(points));
        line.m_Curve = *curve;
    }

    CVnSteel m_owner;
};

TEST_F(SteppedOwner, AStretchAlongTheSteppedEdgeMovesItsStepByTheDistanceUpToTwenty) {
    // The offset edge climbs at 500 - dY; the step then moves on by
    // min(20, |dY|) with the sign of dY, back along x as it climbs.
    const struct {
        double distY;
        double stepX;
    } rows[] = {{35, 500 - 35 - 20}, {8, 500 - 8 - 8}, {-8, 500 + 8 + 8}};
    for (const auto& row : rows) {
        CVnSteelBarLine line;
        line.AddPoint(100, row.distY, "左端线", "底缘线", 1);
        line.AddPoint(-100, row.distY, "右端线", "底缘线", 0);
        std::vector<CDblPoint> points;
        line.CalcDXPoint(&m_owner, 0, points);
        const std::vector<CDblPoint> expected = {
            {100, row.distY}, {row.stepX, row.distY}, {row.stepX, 200 + row.distY}, {900, 200 + row.distY}};
        ASSERT_EQ(points.size(), expected.size()) << row.distY;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(points[k].x, expected[k].x, 1e-6) << row.distY << " point " << k;
            EXPECT_NEAR(points[k].y, expected[k].y, 1e-6) << row.distY << " point " << k;
        }
    }
}

TEST_F(SteppedOwner, BentUpStretchesClimbFromOneEdgeToTheOther) {
    CVnSteelBarLine line;
    line.AddPoint(100, 260, "左端线", "底缘线", 0);
    line.AddPoint(400, 260, "左端线", "底缘线", 0);
    line.AddPoint(600, -60, "左端线", "顶缘线", 0);
    line.AddPoint(900, -60, "左端线", "顶缘线", 0);
    EXPECT_EQ(line.IsOnWanQiSeg(&m_owner, 500), 0) << "nothing located yet";
    ASSERT_TRUE(line.CalcSteelBarShape(&m_owner, 0, 0));
    EXPECT_EQ(line.GetCurve().GetSegmentCount(), 3);
    const struct {
        double x;
        int bentUp;
    } rows[] = {{250, 0}, {500, 1}, {750, 0}, {1500, 0}};
    for (const auto& row : rows) EXPECT_EQ(line.IsOnWanQiSeg(&m_owner, row.x), row.bentUp) << row.x;
    EXPECT_NEAR(line.GetOffsetBotDistance(&m_owner, 1), 260, 1e-6);
    EXPECT_NEAR(line.GetOffsetBotDistance(&m_owner, 0), -740, 1e-6);
    EXPECT_EQ(line.GetOffsetSideDistance(), -60);
}

TEST_F(SteppedOwner, APointOfUnknownLinesTakesTheNearestOnesFromWhereItLies) {
    CVnSteelBarLine line;
    line.AddPoint(0, 0, "无", "无", 0);
    line.Segments()[0].m_ptLocated = CDblPoint(120, 950);
    line.AddPoint(-100, 50, "右端线", "底缘线", 0);
    std::vector<CDblPoint> points;
    line.CalcDXPoint(&m_owner, 0, points);
    const CVnSteelBarPoint& point = line.GetSegments()[0];
    EXPECT_EQ(point.m_strRefLineX, CString("左端线"));
    EXPECT_NEAR(point.m_dDistX, 120, 1e-6);
    EXPECT_EQ(point.m_strRefLineY, CString("顶缘线"));
    EXPECT_NEAR(point.m_dDistY, -50, 1e-6);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 120, 1e-6);
    EXPECT_NEAR(points[0].y, 950, 1e-6);
    EXPECT_NEAR(points[1].x, 900, 1e-6);
    EXPECT_NEAR(points[1].y, 250, 1e-6);

    // Without any line along, the point stays as it is and is left out.
    m_owner.GetCurComponentInfo().m_mapRefLineLM.erase("顶缘线");
    m_owner.GetCurComponentInfo().m_mapRefLineLM.erase("底缘线");
    line.Segments()[0] = CVnSteelBarPoint(0, 0, "无", "无", 0);
    line.CalcDXPoint(&m_owner, 0, points);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(line.GetSegments()[0].m_strRefLineX, CString("无"));

    // A line without points: nothing at all.
    CVnSteelBarLine empty;
    EXPECT_TRUE(empty.CalcSteelBarShape(&m_owner, 0, 0));
    EXPECT_TRUE(empty.GetCurve().IsEmpty());
    EXPECT_EQ(empty.IsOnWanQiSeg(&m_owner, 0), 0);
}

}  // namespace

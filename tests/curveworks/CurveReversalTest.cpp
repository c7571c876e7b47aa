#include <gtest/gtest.h>

#include "CurveTestSupport.h"
#include "curveworks/curves/CVND_Curve.h"
#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/common/StringTools.h"

using curvetest::Key;

namespace {

struct Word {
    const char* word;
    const char* parameters;
};

struct ReversalCase {
    const char* name;
    std::vector<CVND_KeyPoint> keys;
    // The words of the reversed list, in its order.
    std::vector<Word> expected;
};

TEST(CurveReversal, WordsAndParametersMoveWithTheirSegments)
{
    const ReversalCase cases[] = {
        {"arc", {Key(0, 0, ""), Key(10, 0), Key(20, 5, "圆弧", "50 1")}, {{"", ""}, {"圆弧", "-50,1"}, {"直线", ""}}},
        {"transition", {Key(0, 0), Key(10, 2, "缓和曲线", "100;200;3")}, {{"", ""}, {"缓和曲线", "-100,-200,3"}}},
        // A three-point parabola stays one segment: the mark stays inside.
        {"parabola", {Key(0, 0), Key(5, 2, "随后"), Key(10, 0, "抛物线", "")},
         {{"", ""}, {"随后", ""}, {"抛物线", ""}}},
        {"catenary and arch axis", {Key(0, 0), Key(10, 0, "悬链线", "2"), Key(20, 0, "拱轴线", "3,1.5")},
         {{"", ""}, {"拱轴线", "3,1.5"}, {"悬链线", "2"}}},
        // A run left open at the end was straight and stays so.
        {"open run", {Key(0, 0), Key(10, 0, "圆弧", "-20,0"), Key(15, 1, "随后"), Key(20, 0, "随后")},
         {{"", ""}, {"随后", ""}, {"直线", ""}, {"圆弧", "20,0"}}},
        {"arc without a radius", {Key(0, 0), Key(10, 0, "圆弧", "")}, {{"", ""}, {"圆弧", ""}}},
        {"single", {Key(3, 3, "直线", "7")}, {{"", ""}}},
    };
    for (const ReversalCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<CVND_KeyPoint> keys = row.keys;
        Curvix::ReserveCurve(keys);
        ASSERT_EQ(keys.size(), row.expected.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].m_point, row.keys[keys.size() - 1 - i].m_point) << i;
            EXPECT_EQ(keys[i].m_strSegType, CString(row.expected[i].word)) << i;
            EXPECT_EQ(keys[i].m_strSegParam, CString(row.expected[i].parameters)) << i;
        }
    }
}

TEST(CurveReversal, ReversedCurveRunsBackAlongTheOriginal)
{
    CVND_Curve curve;
    curve.SetPoint({Key(0, 0), Key(10, 0), Key(15, 3, "随后"), Key(20, 0, "抛物线"), Key(30, 0, "悬链线", "2")});
    const CVND_Curve original = curve;
    const double length = original.GetLength();
    ASSERT_GT(length, 30);
    ASSERT_TRUE(curve.Reserve());
    EXPECT_EQ(curve.m_curve2D.GetSegmentCount(), original.m_curve2D.GetSegmentCount());
    EXPECT_NEAR(curve.GetLength(), length, 1e-6);
    for (const double station : {0.0, 4.0, 12.0, 17.5, 21.0, 26.0, length}) {
        SCOPED_TRACE(station);
        const CDblPoint3 back = curve.GetPointByLength(station);
        const CDblPoint3 there = original.GetPointByLength(length - station);
        EXPECT_NEAR((back - there).Length(), 0, 1e-6);
    }

    CVND_Curve spatial;
    spatial.m_strCurveType = "3D";
    spatial.SetXYZPoint({Key(0, 0), Key(10, 0)}, {});
    EXPECT_FALSE(spatial.Reserve());
    EXPECT_EQ(spatial.GetPoint().front().m_point, CDblPoint3(0, 0, 0));
}

TEST(CurveScaling, LengthsScaleAndFlagsStay)
{
    std::vector<CVND_KeyPoint> keys{Key(1, 2, "直线", "", 3), Key(4, 5, "圆弧", "50,1"), Key(6, 7, "拱轴线", "2.5;1.8"),
                                    Key(8, 9, "悬链线", "0.125"), Key(9, 9, "缓和曲线", "abc,2,3")};
    keys[1].m_strName = "B";
    keys[1].m_dValue = 4;
    setCurveUnitFactor(keys, 1000);
    struct Row {
        CDblPoint3 point;
        const char* parameters;
    };
    const Row expected[] = {{{1000, 2000, 3000}, ""},     {{4000, 5000, 0}, "50000,1"},
                            {{6000, 7000, 0}, "2500,1.8"}, {{8000, 9000, 0}, "125"},
                            {{9000, 9000, 0}, "0,2000,3000"}};
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].m_point, expected[i].point) << i;
        EXPECT_EQ(keys[i].m_strSegParam, CString(expected[i].parameters)) << i;
    }
    EXPECT_EQ(keys[1].m_strName, CString("B"));
    EXPECT_EQ(keys[1].m_dValue, 4);

    CVND_Curve curve;
    curve.m_dStartLength = 10;
    curve.m_dEndLength = 50;
    curve.m_ptOrigin = CDblPoint3(1, 1, 0);
    curve.UpdateMatrix();
    curve.SetScale(100000);
    curve.SetPoint({Key(0, 0), Key(60, 0)});
    const CVND_Curve scaled = curve.GetCurveByFactor(1000);
    EXPECT_EQ(scaled.m_dStartLength, 10000);
    EXPECT_EQ(scaled.m_dEndLength, 50000);
    EXPECT_EQ(scaled.m_dUnitFactor, 1000);
    EXPECT_EQ(scaled.m_nScale, 1000);
    EXPECT_NEAR(scaled.GetLength(), 40000, 1e-6);
    EXPECT_EQ(scaled.m_ptOrigin, CDblPoint3(1000, 1000, 0));
    EXPECT_EQ(scaled.GetPointByLength(0.0), CDblPoint3(11000, 1000, 0));
}

TEST(CurveScaling, SplitLengthTrimsThePlaneCurve)
{
    CVND_Curve line;
    line.SetPoint({Key(0, 0), Key(10, 0)});
    for (const int fromEnd : {0, 1}) {
        SCOPED_TRACE(fromEnd);
        CQVCurve expected;
        line.m_curve2D.TrimLength(fromEnd, fromEnd == 0 ? 3 : 7, expected);
        const CQVCurve piece = line.SplitLength(3, fromEnd);
        EXPECT_NEAR(piece.Length(), expected.Length(), 1e-12);
        EXPECT_EQ(piece.StartPoint(), expected.StartPoint());
        EXPECT_EQ(piece.EndPoint(), expected.EndPoint());
    }
    CVND_Curve points;
    points.m_strCurveType = "points";
    points.SetPoint({Key(0, 0), Key(10, 0)});
    EXPECT_TRUE(points.SplitLength(3, 0).IsEmpty());
}

TEST(CurveScaling, MergeStringJoinsPieces)
{
    EXPECT_EQ(string_tools::merge_string({"1", "2", "3"}, ","), CString("1,2,3"));
    EXPECT_EQ(string_tools::merge_string({"1"}, ","), CString("1"));
    EXPECT_EQ(string_tools::merge_string({}, ","), CString(""));
}

} // namespace

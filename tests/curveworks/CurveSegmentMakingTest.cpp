#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "CurveTestSupport.h"
#include "curveworks/curves/Curvix.h"
#include "curveworks/curves/MakeSegment.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/catenary/CQVCSCatenary2.h"
#include "platform/catenary/CQVCSQVParabola2.h"
#include "platform/convolution/CQVCSConvolution.h"
#include "platform/convolution/GENERAL.h"

using curvetest::Key;

namespace {

constexpr double kSegmentMakingPi = std::numbers::pi;

struct Made {
    CString text;
    CQVCurve curve;
};

Made Make(std::vector<CVND_KeyPoint> run, const char* word, double unitFactor = 1)
{
    Made made;
    made.text = MakeSegment(unitFactor, run, word, made.curve);
    return made;
}

template <typename Segment>
const Segment* Only(const CQVCurve& curve)
{
    return curve.GetSegmentCount() == 1 ? dynamic_cast<const Segment*>(curve.GetSegment(0)) : nullptr;
}

} // namespace

TEST(CurveSegmentMaking, StraightFallbacks)
{
    struct Case {
        std::vector<CVND_KeyPoint> run;
        const char* word;
        int lines;
        const char* name;
    };
    const std::vector<Case> cases{
        {{Key(0, 0), Key(10, 0, "", "0.0005")}, "悬链线", 1, "line"},
        {{Key(0, 0), Key(0, 5), Key(10, 0)}, "抛物线", 2, "line"},
        {{Key(0, 0), Key(5, 5), Key(10, 10)}, "抛物线", 2, "line"},
        {{Key(0, 0), Key(20, 0, "", "0,2")}, "拱轴线", 1, "line"},
        {{Key(0, 0), Key(20, 0, "", "4,0.5")}, "拱轴线", 1, "line"},
        {{Key(0, 0), Key(5, 5), Key(10, 0)}, "圆弧", 2, "line"},
        {{Key(0, 0), Key(5, 5)}, "B样条", 1, "line"},
        {{Key(0, 0), Key(5, 5, "", "1,0")}, "圆弧", 1, ""},
        {{Key(0, 0), Key(5, 5)}, "天线", 1, "line"},
        {{Key(0, 0), Key(0, 0, "", "0,0,5")}, "缓和曲线", 1, "line"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Made made = Make(cases[i].run, cases[i].word);
        EXPECT_TRUE(made.text.IsEmpty()) << "case " << i;
        ASSERT_EQ(made.curve.GetSegmentCount(), cases[i].lines) << "case " << i;
        for (int k = 0; k < cases[i].lines; ++k) {
            const CQVCurveSegment* segment = made.curve.GetSegment(k);
            EXPECT_NE(dynamic_cast<const CQVCSLine2*>(segment), nullptr) << "case " << i;
            EXPECT_EQ(segment->GetName(), cases[i].name) << "case " << i;
        }
    }
}

TEST(CurveSegmentMaking, ParabolaThroughThreePoints)
{
    const Made made = Make({Key(0, 0), Key(5, 5), Key(10, 0)}, "抛物线");
    EXPECT_EQ(made.text, "-0.2,-5,5");
    const auto* parabola = Only<CQVCSQVParabola2>(made.curve);
    ASSERT_NE(parabola, nullptr);
    EXPECT_EQ(parabola->GetName(), "抛物线");
    std::vector<double> ys;
    ASSERT_EQ(made.curve.EvaluateY(2, ys), 1);
    EXPECT_NEAR(ys[0], 5 - 0.2 * 9, 1e-12);
}

TEST(CurveSegmentMaking, ArchAxisParabolaAndCatenary)
{
    for (const char* parameters : {"4,1", "4"}) {
        const Made made = Make({Key(0, 0), Key(20, 0, "", parameters)}, "拱轴线");
        EXPECT_EQ(made.text, "-0.04,-10,4") << parameters;
        ASSERT_NE(Only<CQVCSQVParabola2>(made.curve), nullptr);
        CDblPoint crown;
        made.curve.PointFromLength(0.5 * made.curve.Length(), crown, 0);
        EXPECT_NEAR(crown.y, 4, 1e-9);
    }
    // m = 2: y = f - f (cosh(k u / h) - 1) / (m - 1), k = acosh(m).
    const Made made = Make({Key(0, 0), Key(20, 0, "", "4,2")}, "拱轴线");
    EXPECT_TRUE(made.text.IsEmpty());
    const auto* catenary = Only<CQVCSCatenary2>(made.curve);
    ASSERT_NE(catenary, nullptr);
    EXPECT_EQ(catenary->GetName(), "悬链线");
    const double k = std::acosh(2.0);
    for (double x : {0.0, 3.0, 10.0, 17.5, 20.0}) {
        std::vector<double> ys;
        ASSERT_EQ(made.curve.EvaluateY(x, ys), 1);
        EXPECT_NEAR(ys[0], 4 - 4 * (std::cosh(k * (x - 10) / 10) - 1), 1e-12) << x;
    }
}

TEST(CurveSegmentMaking, CatenaryBySag)
{
    const Made made = Make({Key(0, 0), Key(10, 0, "", "2")}, "悬链线");
    const auto* catenary = Only<CQVCSCatenary2>(made.curve);
    ASSERT_NE(catenary, nullptr);
    EXPECT_EQ(catenary->GetName(), "悬链线");
    double a = 0, x0 = 0, y0 = 0;
    ASSERT_TRUE(GetCatenaryBySag({0, 0}, {10, 0}, 2, &a, &x0, &y0));
    CString expected;
    expected.Format("%g,%g,%g", a, x0, y0);
    EXPECT_EQ(made.text, expected);
    EXPECT_NEAR(x0, 5, 1e-12);
    // Sag 2 below the chord at the middle and through both points.
    EXPECT_NEAR(y0 + a, -2, 1e-12);
    EXPECT_NEAR(y0 + a * std::cosh(5 / a), 0, 1e-12);

    const Made flipped = Make({Key(0, 0), Key(10, 0, "", "-2")}, "悬链线");
    const auto* up = Only<CQVCSCatenary2>(flipped.curve);
    ASSERT_NE(up, nullptr);
    EXPECT_NEAR(up->GetParameter(), -a, 1e-12);
    EXPECT_NEAR(up->GetVertex().y, catenary->GetVertex().y + 4, 1e-12);
}

TEST(CurveSegmentMaking, CatenaryMeetsBothPointsOnUnevenSupports)
{
    for (const char* sag : {"3", "-3", "0.4"}) {
        const Made made = Make({Key(2, 1), Key(40, 12, "", sag)}, "悬链线");
        ASSERT_NE(Only<CQVCSCatenary2>(made.curve), nullptr) << sag;
        EXPECT_LT(made.curve.StartPoint().DistanceTo({2, 1}), 1e-10) << sag;
        EXPECT_LT(made.curve.EndPoint().DistanceTo({40, 12}), 1e-10) << sag;
        std::vector<double> ys;
        made.curve.EvaluateY(21, ys);
        ASSERT_EQ(ys.size(), 1u);
        const double wanted = std::max(std::fabs(std::atof(sag)), 1.0) * (sag[0] == '-' ? -1 : 1);
        EXPECT_NEAR(6.5 - ys[0], wanted, 1e-9) << sag;
    }
}

TEST(CurveSegmentMaking, SmallSagsHangOneUnit)
{
    double a1 = 0, x1 = 0, y1 = 0, a2 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(GetCatenaryBySag({0, 0}, {30, 5}, 0.3, &a1, &x1, &y1));
    ASSERT_TRUE(GetCatenaryBySag({0, 0}, {30, 5}, 1, &a2, &x2, &y2));
    EXPECT_EQ(a1, a2);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    double untouched = 7;
    EXPECT_FALSE(GetCatenaryBySag({0, 0}, {0, 5}, 1, &untouched, &untouched, &untouched));
    EXPECT_EQ(untouched, 7);
}

TEST(CurveSegmentMaking, ArcWords)
{
    struct Case {
        const char* parameters;
        double sweep;
    };
    // From (0, 0) to (10, 0) with radius 10: the chord subtends 60 degrees.
    const std::vector<Case> cases{{"10,0", -kSegmentMakingPi / 3}, {"-10", kSegmentMakingPi / 3}, {"10,1", -(2 * kSegmentMakingPi - kSegmentMakingPi / 3)},
                                  {"-10;1", 2 * kSegmentMakingPi - kSegmentMakingPi / 3}, {"5,0", -kSegmentMakingPi}};
    for (const Case& row : cases) {
        const Made made = Make({Key(0, 0), Key(10, 0, "", row.parameters)}, "圆弧");
        const auto* arc = Only<CQVCSArc2>(made.curve);
        ASSERT_NE(arc, nullptr) << row.parameters;
        EXPECT_NEAR(arc->GetSweep(), row.sweep, 1e-12) << row.parameters;
        EXPECT_LT(made.curve.EndPoint().DistanceTo({10, 0}), 1e-12) << row.parameters;
    }
}

TEST(CurveSegmentMaking, BSplineAndTransition)
{
    const Made spline = Make({Key(0, 0), Key(3, 2), Key(7, 1), Key(10, 4)}, "B样条");
    ASSERT_NE(Only<CQVCSBSpline2>(spline.curve), nullptr);
    EXPECT_EQ(spline.curve.GetSegment(0)->GetName(), "B样条");
    for (const CDblPoint& point : {CDblPoint(3, 2), CDblPoint(7, 1), CDblPoint(10, 4)}) {
        CDblPoint nearest;
        EXPECT_LT(spline.curve.ShortestDistance(point, nearest), 1e-12);
    }
    // A positive radius turns clockwise, as in the arc's text.
    const Made transition = Make({Key(0, 0), Key(59.8, -4.0, "", "0,300,60")}, "缓和曲线");
    const auto* clothoid = Only<CQVCSConvolution>(transition.curve);
    ASSERT_NE(clothoid, nullptr);
    EXPECT_LT(transition.curve.EndPoint().DistanceTo({59.8, -4.0}), 1e-9);
    EXPECT_NEAR(-1 / clothoid->CurvatureAt(clothoid->Length()), 300, 1e-9);
    CONVOLUTIONINFO info;
    clothoid->GetInfo(info);
    EXPECT_EQ(info.m_nDirection, 1);
    EXPECT_NEAR(info.m_dEndRadius, 300, 1e-12);
}

TEST(CurveSegmentMaking, RunsAppendAndShortRunsChangeNothing)
{
    CQVCurve curve;
    EXPECT_TRUE(MakeSegment(1, {Key(0, 0)}, "圆弧", curve).IsEmpty());
    EXPECT_TRUE(curve.IsEmpty());
    MakeSegment(1, {Key(0, 0), Key(5, 0)}, "直线", curve);
    MakeSegment(1, {Key(5, 0), Key(10, 0, "", "5,0")}, "圆弧", curve);
    EXPECT_EQ(curve.GetSegmentCount(), 2);
}

TEST(CurveGetArc, ChordAndRadius)
{
    const std::unique_ptr<CQVCSArc2> half(Curvix::GetArc({-1, 0}, {1, 0}, 1, true));
    ASSERT_NE(half, nullptr);
    EXPECT_LT(half->GetCenter().DistanceTo({0, 0}), 1e-15);
    EXPECT_NEAR(half->GetSweep(), kSegmentMakingPi, 1e-15);
    EXPECT_EQ(half->GetName(), "");

    EXPECT_EQ(Curvix::GetArc({-1, 0}, {1, 0}, 0.9, true), nullptr);
    EXPECT_EQ(Curvix::GetArc({1, 1}, {1, 1}, 5, true), nullptr);

    const std::unique_ptr<CQVCSArc2> longArc(Curvix::GetArc({-1, 0}, {1, 0}, -2, false));
    ASSERT_NE(longArc, nullptr);
    EXPECT_GT(longArc->GetSweep(), -2 * kSegmentMakingPi);
    EXPECT_LT(longArc->GetSweep(), -kSegmentMakingPi);
    // The centre lies on the circle's true radius: the normal is unit length.
    EXPECT_NEAR(longArc->GetCenter().DistanceTo({-1, 0}), 2, 1e-14);
    EXPECT_LT(longArc->EndPoint().DistanceTo({1, 0}), 1e-14);
}

TEST(CurveGetArc, RadiusJustUnderHalfTheChordIsTheHalfCircle)
{
    for (double radius : {1 - 1e-9, -(1 - 1e-9), 1 - 5e-7}) {
        const std::unique_ptr<CQVCSArc2> arc(Curvix::GetArc({-1, 0}, {1, 0}, radius, true));
        ASSERT_NE(arc, nullptr) << radius;
        EXPECT_FALSE(std::isnan(arc->GetCenter().x));
        EXPECT_NEAR(std::fabs(arc->GetSweep()), kSegmentMakingPi, 1e-12);
        EXPECT_NEAR(arc->GetRadius(), 1, 1e-15);
        EXPECT_LT(arc->EndPoint().DistanceTo({1, 0}), 1e-12);
    }
}

TEST(CurveGetArc, ThreePointsOnACircle)
{
    // The circle through three points, as an arc from the first to the third
    // that passes the second: centre (3, 4), radius 5.
    const CDblPoint first(0, 0), middle(3, 9), last(6, 0);
    const std::unique_ptr<CQVCSArc2> arc(Curvix::GetArc(first, last, -5, false));
    ASSERT_NE(arc, nullptr);
    EXPECT_LT(arc->GetCenter().DistanceTo({3, 4}), 1e-13);
    CQVCurve curve;
    curve.AddCurveSegment(arc->Clone(), CString(), 1);
    CDblPoint nearest;
    EXPECT_LT(curve.ShortestDistance(middle, nearest), 1e-13);
}

TEST(CurveGeneral, DistancePointNormalisesItsDirection)
{
    const CDblPoint moved = GENERAL::GetDistancePoint({1, 1}, {0, 10}, 3);
    EXPECT_EQ(moved, CDblPoint(1, 4));
    EXPECT_EQ(GENERAL::GetDistancePoint({1, 1}, {0, 0}, 3), CDblPoint(1, 1));
    EXPECT_NEAR(GENERAL::GetVector2dAngle({0, -1}), 1.5 * kSegmentMakingPi, 1e-15);
    EXPECT_EQ(GENERAL::GetVector2dAngle({1, 0}), 0);
}

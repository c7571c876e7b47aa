#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CurveTestSupport.h"
#include "curveworks/curves/Curvix.h"
#include "curveworks/curves/GetKeyPointByCurve.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCurve.h"

using curvetest::Key;

namespace {

constexpr double pi = std::numbers::pi;

CQVCurve Build(const std::vector<CVND_KeyPoint>& keys)
{
    CQVCurve curve;
    Curvix::UpdateCurve2D(1, 0.1, keys, curve);
    return curve;
}

// Largest distance between the points of two curves at equal stations.
double Deviation(const CQVCurve& a, const CQVCurve& b)
{
    double worst = std::fabs(a.Length() - b.Length());
    for (int i = 0; i <= 64; ++i) {
        CDblPoint p, q;
        a.PointFromLength(a.Length() * i / 64, p, 1);
        b.PointFromLength(b.Length() * i / 64, q, 1);
        worst = std::max(worst, p.DistanceTo(q));
    }
    return worst;
}

std::string Words(const std::vector<CVND_KeyPoint>& keys)
{
    std::string words;
    for (const CVND_KeyPoint& key : keys) {
        words += key.m_strSegType.str() + "[" + key.m_strSegParam.str() + "] ";
    }
    return words;
}

} // namespace

TEST(CurveRoundTrip, EverySegmentWordComesBack)
{
    struct Case {
        std::vector<CVND_KeyPoint> keys;
        std::vector<CVND_KeyPoint> expected;   // words and parameters of the key points read back
    };
    const std::vector<Case> cases{
        {{Key(0, 0), Key(10, 0)}, {Key(0, 0), Key(10, 0)}},
        {{Key(0, 0), Key(10, 0, "圆弧", "10,0")}, {Key(0, 0), Key(10, 0, "圆弧", "10,0")}},
        {{Key(0, 0), Key(10, 0, "圆弧", "-10,1")}, {Key(0, 0), Key(10, 0, "圆弧", "-10,1")}},
        {{Key(0, 0), Key(10, 0, "圆弧", "1234.56789,0")}, {Key(0, 0), Key(10, 0, "圆弧", "1234.56789,0")}},
        {{Key(0, 0), Key(5, 5, "随后"), Key(10, 0, "抛物线")},
         {Key(0, 0), Key(0, 0, "随后"), Key(10, 0, "抛物线")}},
        {{Key(0, 0), Key(3, 2, "随后"), Key(7, 1, "随后"), Key(10, 4, "B样条")},
         {Key(0, 0), Key(3, 2, "随后"), Key(7, 1, "随后"), Key(10, 4, "B样条")}},
        {{Key(0, 0), Key(59.8, 4, "缓和曲线", "0,300,60")}, {Key(0, 0), Key(59.8, 4, "缓和曲线", "")}},
        {{Key(0, 0), Key(59.8, -4, "缓和曲线", "0,-300,60")}, {Key(0, 0), Key(59.8, -4, "缓和曲线", "")}},
        {{Key(0, 0), Key(10, 3, "悬链线", "2")}, {Key(0, 0), Key(10, 3, "悬链线", "2")}},
        {{Key(0, 0), Key(10, 3, "悬链线", "-2.5")}, {Key(0, 0), Key(10, 3, "悬链线", "-2.5")}},
        {{Key(0, 0), Key(20, 0, "拱轴线", "4,1")}, {Key(0, 0), Key(0, 0, "随后"), Key(20, 0, "抛物线")}},
        {{Key(0, 0), Key(20, 0, "拱轴线", "4,2")}, {Key(0, 0), Key(20, 0, "拱轴线", "4,2")}},
        {{Key(0, 0), Key(10, 0), Key(20, 10, "圆弧", "-10,0"), Key(30, 12, "缓和曲线", "-10,0,16"),
          Key(35, 14, "随后"), Key(40, 12, "抛物线")},
         {Key(0, 0), Key(10, 0), Key(20, 10, "圆弧", "-10,0"), Key(0, 0, "缓和曲线"), Key(0, 0, "随后"),
          Key(40, 12, "抛物线")}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const CQVCurve curve = Build(cases[i].keys);
        const std::vector<CVND_KeyPoint> back = GetKeyPointByCurve(curve);
        ASSERT_EQ(back.size(), cases[i].expected.size()) << "case " << i << ": " << Words(back);
        for (size_t k = 0; k < back.size(); ++k) {
            const CVND_KeyPoint& wanted = cases[i].expected[k];
            EXPECT_EQ(back[k].m_strSegType, wanted.m_strSegType) << "case " << i << " key " << k;
            EXPECT_EQ(back[k].m_point.z, 0);
            // Texts that depend on a solved length or a middle point are
            // checked through the geometry only.
            if (wanted.m_strSegType != "缓和曲线") {
                EXPECT_EQ(back[k].m_strSegParam, wanted.m_strSegParam) << "case " << i << " key " << k;
            }
            if (wanted.m_strSegType != "随后" && wanted.m_strSegType != "缓和曲线") {
                EXPECT_LT(back[k].m_point.XY().DistanceTo(wanted.m_point.XY()), 1e-9) << "case " << i;
            }
        }
        const CQVCurve rebuilt = Build(back);
        EXPECT_LT(curvetest::Relative(Deviation(curve, rebuilt), curve.Length()), 1e-9)
            << "case " << i << ": " << Words(back);
    }
}

TEST(CurveRoundTrip, TransitionTextGivesRadiiAndLength)
{
    const CQVCurve curve = Build({Key(0, 0), Key(59.8, -4, "缓和曲线", "0,-300,60")});
    const std::vector<CVND_KeyPoint> back = GetKeyPointByCurve(curve);
    ASSERT_EQ(back.size(), 2u);
    const CString& text = back[1].m_strSegParam;
    EXPECT_EQ(text.Left(7), "0,-300,") << text.str();
    EXPECT_NEAR(std::atof(text.Mid(7)), curve.Length(), 0.0005);
}

TEST(CurveRoundTrip, KeyPointsOfSingleSegments)
{
    EXPECT_TRUE(GetKeyPointByCurve(CQVCurve()).empty());

    struct Case {
        double radius;
        double startAngle;
        double sweep;
        const char* text;
    };
    for (const Case& row : {Case{5, pi / 2, -pi / 2, "5,0"}, Case{5, 0, 1.5 * pi, "-5,1"}, Case{5, 0, pi, "-5,1"},
                            Case{5, 0, -pi, "5,1"}}) {
        CQVCurve curve;
        curve.AddCurveSegment(new CQVCSArc2("", {1, 1}, row.radius, row.startAngle, row.sweep), "", 1);
        const std::vector<CVND_KeyPoint> keys = GetKeyPointByCurve(curve);
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].m_strSegType, "直线");
        EXPECT_EQ(keys[1].m_strSegType, "圆弧");
        EXPECT_EQ(keys[1].m_strSegParam, row.text);
    }

    CQVCurve spline;
    CDblPointArray two;
    two.Add({0, 0});
    two.Add({4, 4});
    spline.AddCurveSegment(new CQVCSBSpline2("B样条", two, {}, {}), "", 1);
    EXPECT_EQ(GetKeyPointByCurve(spline).size(), 1u);
}

#include "curveworks/curves/MakeSegment.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "curveworks/curves/Curvix.h"
#include "platform/arcs/CQVCSArc2.h"
#include "platform/arcs/CQVCSBSpline2.h"
#include "platform/arcs/CQVCSLine2.h"
#include "platform/arcs/CQVCurve.h"
#include "platform/arcs/CQVHorizontalCurve.h"
#include "platform/arcs/QVTolerance.h"
#include "platform/bentline/CBentLineBuilder.h"
#include "platform/catenary/CQVCSCatenary2.h"
#include "platform/catenary/CQVCSQVParabola2.h"
#include "platform/common/CompareTools.h"
#include "platform/common/StringTools.h"
#include "platform/numerics/CDblPointArray.h"

namespace {

// Tolerance of the rise, the arch-axis coefficient and the smallest sag,
// in the curve's unit for lengths.
constexpr double kArchTolerance = 0.001;
// Segment-making tolerances of the transition builder.
constexpr double kTransitionEpsilon = 0.001;
constexpr double kTransitionGuard = 1.0;

CDblPoint Plane(const CVND_KeyPoint& point) { return point.m_point.XY(); }

// The parameter text cut at blanks, commas and semicolons with empty parts
// dropped, then cut or padded with empty texts to the parts a kind needs.
std::vector<CString> SplitParameters(const CString& text, size_t count)
{
    std::vector<CString> parts = string_tools::split_string(text, " ,;", true);
    parts.resize(count);
    return parts;
}

// The decimal number at the start of a part; an empty part reads as 0.
double ReadNumber(const CString& text) { return std::strtod(text, nullptr); }
// The leading digits of a part; an empty part reads as 0.
long ReadInteger(const CString& text) { return std::strtol(text, nullptr, 10); }

void AppendLine(CQVCurve& curve, const CDblPoint& from, const CDblPoint& to, const char* name)
{
    curve.AddCurveSegment(new CQVCSLine2(name, from, to), CString(), 1);
}

void AppendLines(const std::vector<CVND_KeyPoint>& run, CQVCurve& curve)
{
    for (size_t i = 1; i < run.size(); ++i) {
        AppendLine(curve, Plane(run[i - 1]), Plane(run[i]), "line");
    }
}

CString FormatTriple(double a, double b, double c)
{
    CString text;
    text.Format("%g,%g,%g", a, b, c);
    return text;
}

// The parabola y = c + a (x + b)^2 from x0 to x1.
void AppendParabola(CQVCurve& curve, double a, double b, double c, double x0, double x1)
{
    const std::vector<QVParabolaCoData> terms{{c, 0, 0, 1}, {a, -b, 2, 1}};
    CTransformMatrix transform;
    transform.SetUnitary();
    curve.AddCurveSegment(new CQVCSQVParabola2("抛物线", terms, transform, x0, x1), CString(), 1);
}

// Parabola through three points with distinct abscissae; false otherwise.
bool ParabolaThrough(const CDblPoint& p0, const CDblPoint& p1, const CDblPoint& p2, double& a, double& b, double& c)
{
    using compare_tools::is_equal;
    if (is_equal(p0.x, p1.x) || is_equal(p0.x, p2.x) || is_equal(p1.x, p2.x)) {
        return false;
    }
    a = ((p2.y - p0.y) / (p2.x - p0.x) - (p1.y - p0.y) / (p1.x - p0.x)) / (p2.x - p1.x);
    if (a == 0) {
        return false;   // collinear: no parabola, b would divide by zero
    }
    b = ((p1.y - p0.y) / (a * (p1.x - p0.x)) - p0.x - p1.x) / 2;
    c = p0.y - a * (p0.x + b) * (p0.x + b);
    return true;
}

CString MakeArc(const std::vector<CVND_KeyPoint>& run, CQVCurve& curve)
{
    const std::vector<CString> parts = SplitParameters(run[1].m_strSegParam, 2);
    const double radius = ReadNumber(parts[0]);
    const bool minorArc = ReadInteger(parts[1]) != 1;
    // A positive radius in the text is a clockwise arc.
    if (CQVCSArc2* arc = Curvix::GetArc(Plane(run[0]), Plane(run[1]), -radius, minorArc)) {
        curve.AddCurveSegment(arc, CString(), 1);
    } else {
        AppendLine(curve, Plane(run[0]), Plane(run[1]), "");
    }
    return CString();
}

CString MakeCatenary(double unitFactor, const std::vector<CVND_KeyPoint>& run, CQVCurve& curve)
{
    const double sag = ReadNumber(run[1].m_strSegParam);
    const CDblPoint p0 = Plane(run[0]);
    const CDblPoint p1 = Plane(run[1]);
    if (std::fabs(sag) < kArchTolerance * unitFactor) {
        AppendLine(curve, p0, p1, "line");
        return CString();
    }
    // A negative sag arches the catenary above the chord: it is fitted to the
    // points mirrored in the x axis and mirrored back, so that it still
    // passes through both points.
    const double sign = sag < 0 ? -1 : 1;
    double a = 0, x0 = 0, y0 = 0;
    if (!GetCatenaryBySag(CDblPoint(p0.x, sign * p0.y), CDblPoint(p1.x, sign * p1.y), std::fabs(sag), &a, &x0, &y0)) {
        AppendLine(curve, p0, p1, "line");
        return CString();
    }
    const CDblPoint vertex(x0, sign * (y0 + a));
    curve.AddCurveSegment(new CQVCSCatenary2("悬链线", vertex, CDblPoint(1, 0), sign * a, p0.x - x0, p1.x - x0),
                          CString(), 1);
    return FormatTriple(a, x0, y0);
}

CString MakeArchAxis(const std::vector<CVND_KeyPoint>& run, CQVCurve& curve)
{
    using compare_tools::is_equal;
    const std::vector<CString> parts = SplitParameters(run[1].m_strSegParam, 2);
    const double rise = std::fabs(ReadNumber(parts[0]));
    // A missing coefficient is 1: the parabola.
    const double coefficient = parts[1].IsEmpty() ? 1.0 : std::fabs(ReadNumber(parts[1]));
    const CDblPoint p0 = Plane(run[0]);
    const CDblPoint p1 = Plane(run[1]);
    if (compare_tools::is_less(coefficient, 1, kArchTolerance) || is_equal(rise, 0, kArchTolerance)) {
        AppendLine(curve, p0, p1, "line");
        return CString();
    }
    const double xm = (p0.x + p1.x) / 2;
    if (is_equal(coefficient, 1, kArchTolerance)) {
        const CDblPoint crown(xm, (p0.y + p1.y) / 2 + rise);
        double a = 0, b = 0, c = 0;
        if (!ParabolaThrough(p0, crown, p1, a, b, c)) {
            AppendLines(run, curve);
            return CString();
        }
        AppendParabola(curve, a, b, c, p0.x, p1.x);
        return FormatTriple(a, b, c);
    }
    const double halfSpan = std::fabs(p1.x - p0.x) / 2;
    if (compare_tools::is_equal(halfSpan, 0)) {
        AppendLine(curve, p0, p1, "line");
        return CString();
    }
    const double k = std::log(coefficient + std::sqrt(coefficient * coefficient - 1));
    const double q = k * rise / ((coefficient - 1) * halfSpan);
    const CQVCSCatenary2 uncompressed("悬链线", CDblPoint(xm, ((p0.y + p1.y) / 2 + rise) / q), CDblPoint(1, 0),
                                      -halfSpan / k, p0.x - xm, p1.x - xm);
    curve.AddCurveSegment(uncompressed.CompressY(q), CString(), 1);
    return CString();
}

CString MakeParabola(const std::vector<CVND_KeyPoint>& run, CQVCurve& curve)
{
    double a = 0, b = 0, c = 0;
    if (!ParabolaThrough(Plane(run[0]), Plane(run[1]), Plane(run[2]), a, b, c)) {
        AppendLines(run, curve);
        return CString();
    }
    AppendParabola(curve, a, b, c, run[0].m_point.x, run[2].m_point.x);
    return FormatTriple(a, b, c);
}

CString MakeBSpline(const std::vector<CVND_KeyPoint>& run, CQVCurve& curve)
{
    CDblPointArray points;
    for (const CVND_KeyPoint& point : run) {
        points.Add(Plane(point));
    }
    curve.AddCurveSegment(new CQVCSBSpline2("B样条", points, CDblPoint(), CDblPoint(), 0, 0, 0, 0), CString(), 1);
    return CString();
}

CString MakeTransition(const std::vector<CVND_KeyPoint>& run, CQVCurve& curve)
{
    const CQVEpsilonGuard epsilons(kTransitionEpsilon, kTransitionEpsilon);
    const CBentLineToleranceGuard guard(kTransitionGuard);
    const std::vector<CString> parts = SplitParameters(run[1].m_strSegParam, 3);
    const double startRadius = ReadNumber(parts[0]);
    const double endRadius = ReadNumber(parts[1]);
    const double length = ReadNumber(parts[2]);
    CBentLineBuilder builder;
    builder.AddPoint({0, Plane(run[0]), startRadius, 0});
    builder.AddPoint({length, Plane(run[1]), 0, endRadius});
    CQVHorizontalCurve built;
    if (builder.Run() && builder.GetResult(built)) {
        for (int i = 0; i < built.GetSegmentCount(); ++i) {
            curve.AddCurveSegment(built.GetSegment_copy(i), CString(), 1);
        }
    } else {
        AppendLine(curve, Plane(run[0]), Plane(run[1]), "line");
    }
    return CString();
}

} // namespace

CString MakeSegment(double unitFactor, const std::vector<CVND_KeyPoint>& run, const CString& word, CQVCurve& curve)
{
    const size_t n = run.size();
    if (n < 2) {
        return CString();
    }
    if (word == "圆弧" && n == 2) {
        return MakeArc(run, curve);
    }
    if (word == "悬链线" && n == 2) {
        return MakeCatenary(unitFactor, run, curve);
    }
    if (word == "拱轴线" && n == 2) {
        return MakeArchAxis(run, curve);
    }
    if (word == "抛物线" && n == 3) {
        return MakeParabola(run, curve);
    }
    if (word == "B样条" && n > 2) {
        return MakeBSpline(run, curve);
    }
    if (word == "缓和曲线" && n == 2) {
        return MakeTransition(run, curve);
    }
    AppendLines(run, curve);
    return CString();
}

namespace {

struct CatenaryResidual {
    std::array<double, 2> f{};
    std::array<std::array<double, 2>, 2> jacobian{};
};

CatenaryResidual EvaluateCatenary(double a, double x0, const CDblPoint& p1, const CDblPoint& p2, double sag)
{
    const double u1 = (p1.x - x0) / a;
    const double u2 = (p2.x - x0) / a;
    const double um = ((p1.x + p2.x) / 2 - x0) / a;
    const double dy = p1.y - p2.y;
    CatenaryResidual r;
    r.f[0] = a * (std::cosh(u1) - std::cosh(u2)) - dy;
    r.f[1] = a * (std::cosh(u1) - std::cosh(um)) - (sag + dy / 2);
    r.jacobian[0] = {(std::cosh(u1) - std::cosh(u2)) - u1 * std::sinh(u1) + u2 * std::sinh(u2),
                     std::sinh(u2) - std::sinh(u1)};
    r.jacobian[1] = {(std::cosh(u1) - std::cosh(um)) - u1 * std::sinh(u1) + um * std::sinh(um),
                     std::sinh(um) - std::sinh(u1)};
    return r;
}

// Inverse of a 2 x 2 matrix by Gauss-Jordan elimination with partial
// pivoting; false when a pivot is below 1e-6 in absolute value.
bool InvertPivoted(std::array<std::array<double, 2>, 2> m, std::array<std::array<double, 2>, 2>& inverse)
{
    inverse = {{{1, 0}, {0, 1}}};
    for (int column = 0; column < 2; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 2; ++row) {
            if (std::fabs(m[row][column]) > std::fabs(m[pivot][column])) {
                pivot = row;
            }
        }
        std::swap(m[column], m[pivot]);
        std::swap(inverse[column], inverse[pivot]);
        const double value = m[column][column];
        if (std::fabs(value) < 1e-6) {
            return false;
        }
        for (int k = 0; k < 2; ++k) {
            m[column][k] /= value;
            inverse[column][k] /= value;
        }
        for (int row = 0; row < 2; ++row) {
            if (row != column) {
                const double factor = m[row][column];
                for (int k = 0; k < 2; ++k) {
                    m[row][k] -= factor * m[column][k];
                    inverse[row][k] -= factor * inverse[column][k];
                }
            }
        }
    }
    return true;
}

// One Newton step (d = J^-1 F) at (a, x0); false when J is singular.
bool NewtonStep(double a, double x0, const CDblPoint& p1, const CDblPoint& p2, double sag, double& da, double& dx0)
{
    const CatenaryResidual r = EvaluateCatenary(a, x0, p1, p2, sag);
    std::array<std::array<double, 2>, 2> inverse{};
    if (!InvertPivoted(r.jacobian, inverse)) {
        return false;
    }
    da = inverse[0][0] * r.f[0] + inverse[0][1] * r.f[1];
    dx0 = inverse[1][0] * r.f[0] + inverse[1][1] * r.f[1];
    return std::isfinite(da) && std::isfinite(dx0);
}

// Continues the converged single-precision fit in double precision, so that
// the catenary meets the second point as exactly as the first; keeps the
// given values when the refinement does not settle.
void Polish(double& a, double& x0, const CDblPoint& p1, const CDblPoint& p2, double sag)
{
    double refinedA = a;
    double refinedX0 = x0;
    for (int iteration = 0; iteration < 50; ++iteration) {
        double da = 0, dx0 = 0;
        if (!NewtonStep(refinedA, refinedX0, p1, p2, sag, da, dx0)) {
            return;
        }
        refinedA -= da;
        refinedX0 -= dx0;
        if (std::hypot(da, dx0) <= 1e-14 * (std::fabs(refinedA) + std::fabs(refinedX0) + 1)) {
            a = refinedA;
            x0 = refinedX0;
            return;
        }
    }
}

} // namespace

bool GetCatenaryBySag(const CDblPoint& first, const CDblPoint& second, double sag, double* a, double* x0, double* y0)
{
    const double wantedSag = std::max(sag, 1.0);
    float pairA = static_cast<float>(std::max(std::fabs(second.x - first.x) / 100, 0.5));
    float pairX0 = static_cast<float>((first.x + second.x) / 2);
    for (int iteration = 0; iteration < 1000; ++iteration) {
        double da = 0, dx0 = 0;
        if (!NewtonStep(pairA, pairX0, first, second, wantedSag, da, dx0)) {
            return false;
        }
        const float nextA = static_cast<float>(pairA - static_cast<float>(da));
        const float nextX0 = static_cast<float>(pairX0 - static_cast<float>(dx0));
        const double moved = std::hypot(static_cast<double>(nextA) - pairA, static_cast<double>(nextX0) - pairX0);
        pairA = nextA;
        pairX0 = nextX0;
        if (moved < 0.001) {
            double fittedA = pairA;
            double fittedX0 = pairX0;
            Polish(fittedA, fittedX0, first, second, wantedSag);
            if (!(fittedA > 0)) {
                return false;
            }
            *a = fittedA;
            *x0 = fittedX0;
            *y0 = first.y - fittedA * std::cosh((first.x - fittedX0) / fittedA);
            return true;
        }
    }
    return false;
}

#include "platform/arcs/CQVCSBSpline2.h"

#include <algorithm>
#include <cmath>

namespace {

// Thomas algorithm for a tridiagonal system; b is the diagonal, a the lower
// and c the upper band; the right sides are points, solved coordinate-wise.
std::vector<CDblPoint> SolveTridiagonal(std::vector<double> a, std::vector<double> b, std::vector<double> c,
                                        std::vector<CDblPoint> d)
{
    const size_t n = b.size();
    for (size_t i = 1; i < n; ++i) {
        const double factor = a[i] / b[i - 1];
        b[i] -= factor * c[i - 1];
        d[i] -= d[i - 1] * factor;
    }
    std::vector<CDblPoint> x(n);
    x[n - 1] = d[n - 1] / b[n - 1];
    for (size_t i = n - 1; i-- > 0;) {
        x[i] = (d[i] - x[i + 1] * c[i]) / b[i];
    }
    return x;
}

// Where t lies in a span of the knots: the span's length h, and the weights a
// of its start and b of its end (a + b = 1).
struct SpanPosition {
    double h;
    double a;
    double b;
};

SpanPosition PositionInSpan(const std::vector<double>& knots, int i, double t)
{
    const double h = knots[i + 1] - knots[i];
    return {h, (knots[i + 1] - t) / h, (t - knots[i]) / h};
}

} // namespace

CQVCSBSpline2::CQVCSBSpline2(const CString& name, const CDblPointArray& points, const CDblPoint& startTangent,
                             const CDblPoint& endTangent, int, int, int, int)
    : CQVCSParameterized(name), m_points(points), m_ptStartTangent(startTangent), m_ptEndTangent(endTangent)
{
    for (const CDblPoint& point : points) {
        if (m_knotPoints.empty() || point.DistanceTo(m_knotPoints.back()) > 0) {
            const double knot = m_knots.empty() ? 0 : m_knots.back() + point.DistanceTo(m_knotPoints.back());
            m_knotPoints.push_back(point);
            m_knots.push_back(knot);
        }
    }
    if (m_knotPoints.empty()) {
        m_knotPoints.emplace_back();
        m_knots.push_back(0);
    }
    m_dTo = m_knots.back();
    Solve(startTangent, endTangent);
}

void CQVCSBSpline2::Solve(const CDblPoint& startTangent, const CDblPoint& endTangent)
{
    const size_t n = m_knots.size();
    m_moments.assign(n, CDblPoint());
    if (n < 2) {
        return;
    }
    std::vector<double> lower(n, 0), diagonal(n, 1), upper(n, 0);
    std::vector<CDblPoint> right(n);
    const auto h = [this](size_t i) { return m_knots[i + 1] - m_knots[i]; };
    const auto slope = [this, &h](size_t i) { return (m_knotPoints[i + 1] - m_knotPoints[i]) / h(i); };
    for (size_t i = 1; i + 1 < n; ++i) {
        lower[i] = h(i - 1);
        diagonal[i] = 2 * (h(i - 1) + h(i));
        upper[i] = h(i);
        right[i] = (slope(i) - slope(i - 1)) * 6;
    }
    if (startTangent.Length() > 0) {
        diagonal[0] = 2 * h(0);
        upper[0] = h(0);
        right[0] = (slope(0) - startTangent.Unit()) * 6;
    }
    if (endTangent.Length() > 0) {
        lower[n - 1] = h(n - 2);
        diagonal[n - 1] = 2 * h(n - 2);
        right[n - 1] = (endTangent.Unit() - slope(n - 2)) * 6;
    }
    m_moments = SolveTridiagonal(lower, diagonal, upper, right);
}

int CQVCSBSpline2::SpanAt(double t) const
{
    if (m_knots.size() < 2) {
        return -1;
    }
    const auto it = std::upper_bound(m_knots.begin(), m_knots.end(), t);
    const int span = static_cast<int>(it - m_knots.begin()) - 1;
    return std::clamp(span, 0, static_cast<int>(m_knots.size()) - 2);
}

void CQVCSBSpline2::ParaRange(double& t0, double& t1) const
{
    t0 = m_dFrom;
    t1 = m_dTo;
}

CDblPoint CQVCSBSpline2::ParaPoint(double t) const
{
    const int i = SpanAt(t);
    if (i < 0) {
        return m_knotPoints.front();
    }
    const auto [h, a, b] = PositionInSpan(m_knots, i, t);
    return m_knotPoints[i] * a + m_knotPoints[i + 1] * b +
           (m_moments[i] * (a * a * a - a) + m_moments[i + 1] * (b * b * b - b)) * (h * h / 6);
}

CDblPoint CQVCSBSpline2::ParaDerivative(double t) const
{
    const int i = SpanAt(t);
    if (i < 0) {
        return {};
    }
    const auto [h, a, b] = PositionInSpan(m_knots, i, t);
    return (m_knotPoints[i + 1] - m_knotPoints[i]) / h +
           (m_moments[i + 1] * (3 * b * b - 1) - m_moments[i] * (3 * a * a - 1)) * (h / 6);
}

CDblPoint CQVCSBSpline2::ParaSecondDerivative(double t) const
{
    const int i = SpanAt(t);
    if (i < 0) {
        return {};
    }
    const auto [h, a, b] = PositionInSpan(m_knots, i, t);
    return m_moments[i] * a + m_moments[i + 1] * b;
}

CQVCurveSegment* CQVCSBSpline2::SubSegment(double ta, double tb) const
{
    auto* part = new CQVCSBSpline2(*this);
    part->m_dFrom = std::clamp(ta, m_dFrom, m_dTo);
    part->m_dTo = std::clamp(tb, part->m_dFrom, m_dTo);
    return part;
}

int CQVCSBSpline2::PieceCount() const
{
    return 4 * std::max(1, static_cast<int>(m_knots.size()) - 1);
}

bool CQVCSBSpline2::CheckValidity() const
{
    if (m_knotPoints.size() < 2) return false;
    return std::all_of(m_points.begin(), m_points.end(),
                       [](const CDblPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); });
}

#include "platform/convolution/CQVCSConvolution.h"

#include <algorithm>
#include <cmath>

#include "platform/arcs/QVNumerics.h"

namespace {

double Curvature(double radius, double sense)
{
    return radius == 0 ? 0 : sense / radius;
}

// Curvature of a radius in the record's sense, back to a radius; 0 stands
// for a straight end.
double Radius(double curvature, double sense)
{
    return curvature == 0 ? 0 : sense / curvature;
}

// Pieces over which the heading turns by at most about a quarter radian, so
// that one ten-point rule per piece is exact to rounding.
int TurnPieces(double k0, double k1, double length)
{
    const double turn = length * std::max(std::fabs(k0), std::fabs(k1));
    return 1 + static_cast<int>(std::ceil(turn / 0.25));
}

} // namespace

CQVCSConvolution::CQVCSConvolution(const CString& name, const CONVOLUTIONINFO& info)
    : CQVCurveSegment(name), m_info(info)
{
    m_info.m_dLength = std::max(m_info.m_dLength, 0.0);
    const double sense = m_info.m_nDirection ? -1 : 1;
    m_dK0 = Curvature(m_info.m_dStartRadius, sense);
    m_dK1 = Curvature(m_info.m_dEndRadius, sense);
}

double CQVCSConvolution::CurvatureAt(double s) const
{
    if (m_info.m_dLength <= 0) {
        return m_dK0;
    }
    return m_dK0 + (m_dK1 - m_dK0) * s / m_info.m_dLength;
}

double CQVCSConvolution::HeadingAt(double s) const
{
    const double rate = m_info.m_dLength > 0 ? (m_dK1 - m_dK0) / m_info.m_dLength : 0;
    return m_info.m_dStartAngle + m_dK0 * s + 0.5 * rate * s * s;
}

CDblPoint CQVCSConvolution::Integrate(double k0, double k1, double L, double s)
{
    if (s <= 0) {
        return {};
    }
    const double rate = L > 0 ? (k1 - k0) / L : 0;
    const auto heading = [k0, rate](double sigma) { return k0 * sigma + 0.5 * rate * sigma * sigma; };
    const int pieces = TurnPieces(k0, k0 + rate * s, s);
    const double step = s / pieces;
    CDblPoint sum;
    for (int i = 0; i < pieces; ++i) {
        const double from = step * i;
        const double to = i + 1 == pieces ? s : from + step;
        sum.x += QVNumerics::GaussLegendre10([&](double sigma) { return std::cos(heading(sigma)); }, from, to);
        sum.y += QVNumerics::GaussLegendre10([&](double sigma) { return std::sin(heading(sigma)); }, from, to);
    }
    return sum;
}

void CQVCSConvolution::ParaRange(double& t0, double& t1) const
{
    t0 = 0;
    t1 = m_info.m_dLength;
}

CDblPoint CQVCSConvolution::ParaPoint(double t) const
{
    t = std::clamp(t, 0.0, m_info.m_dLength);
    const CDblPoint local = Integrate(m_dK0, m_dK1, m_info.m_dLength, t);
    const double c = std::cos(m_info.m_dStartAngle);
    const double s = std::sin(m_info.m_dStartAngle);
    return m_info.m_ptStart + CDblPoint(c * local.x - s * local.y, s * local.x + c * local.y);
}

CDblPoint CQVCSConvolution::ParaDerivative(double t) const
{
    const double heading = HeadingAt(t);
    return {std::cos(heading), std::sin(heading)};
}

CDblPoint CQVCSConvolution::ParaSecondDerivative(double t) const
{
    const double heading = HeadingAt(t);
    return CDblPoint(-std::sin(heading), std::cos(heading)) * CurvatureAt(t);
}

double CQVCSConvolution::LengthAtPara(double t) const { return std::clamp(t, 0.0, m_info.m_dLength); }

double CQVCSConvolution::ParaAtLength(double s) const { return std::clamp(s, 0.0, m_info.m_dLength); }

CQVCurveSegment* CQVCSConvolution::SubSegment(double ta, double tb) const
{
    ta = std::clamp(ta, 0.0, m_info.m_dLength);
    tb = std::clamp(tb, ta, m_info.m_dLength);
    const double sense = m_info.m_nDirection ? -1 : 1;
    CONVOLUTIONINFO part = m_info;
    part.m_ptStart = ParaPoint(ta);
    part.m_dStartAngle = HeadingAt(ta);
    part.m_dStartRadius = Radius(CurvatureAt(ta), sense);
    part.m_dEndRadius = Radius(CurvatureAt(tb), sense);
    part.m_dLength = tb - ta;
    return new CQVCSConvolution(GetName(), part);
}

int CQVCSConvolution::PieceCount() const
{
    return 4 + TurnPieces(m_dK0, m_dK1, m_info.m_dLength);
}

#include "curveworks/section/HingeFitTool.h"

#include <algorithm>
#include <cmath>

namespace HingeFitTool
{

namespace
{

using Points = std::vector<std::pair<double, double>>;

constexpr double kSmall = 1e-6;
constexpr int kMaxNewtonSteps = 100;

// Axial extremes: P0 the largest compression magnitude, Pt the largest tension.
bool AxialExtremes(const Points& points, double& dP0, double& dPt)
{
    dP0 = 0.0;
    dPt = 0.0;
    for (const auto& [p, m] : points)
    {
        dP0 = std::max(dP0, -p);
        dPt = std::max(dPt, p);
    }
    return dP0 > 0.0 && dPt > 0.0;
}

// Moment capacity near zero axial force: the mean |M| of the points closest
// to P = 0, widening the band until it holds points.
bool CapacityNearZeroAxial(const Points& points, double dP0, double dPt, double& dM0)
{
    dM0 = 0.0;
    for (double ratio : {0.05, 0.1, 0.2})
    {
        const double limit = ratio * std::min(dP0, dPt);
        double sum = 0.0;
        int count = 0;
        for (const auto& [p, m] : points)
        {
            if (std::abs(p) < limit)
            {
                sum += std::abs(m);
                ++count;
            }
        }
        if (count > 0)
        {
            dM0 = sum / count;
            break;
        }
    }
    return dM0 > 0.0;
}

// Moment capacity from the extent of one coordinate of the moment curve.
bool CapacityFromExtent(const Points& points, bool bSecond, double& dM0)
{
    double lo = 0.0;
    double hi = 0.0;
    for (const auto& point : points)
    {
        const double v = bSecond ? point.second : point.first;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (lo < 0.0 && hi > 0.0)
        dM0 = (hi - lo) / 2.0;
    else if (lo < 0.0)
        dM0 = -lo;
    else if (hi > 0.0)
        dM0 = hi;
    else
        return false;
    return true;
}

}  // namespace

HingeFitParam::HingeFitParam(HINGE_TYPE eType) : m_eHingeType(eType) {}

bool HingeFitParam::DoFitParam()
{
    return P_M2_M3();
}

bool HingeFitParam::P_M2_M3()
{
    if (m_vecPM2.empty() || m_vecPM3.empty() || m_vecM2M3.empty())
        return false;
    double p0a, pta, m2a, p0b, ptb, m3b, m2c = 0.0, m3c = 0.0;
    if (!AxialExtremes(m_vecPM2, p0a, pta) || !CapacityNearZeroAxial(m_vecPM2, p0a, pta, m2a))
        return false;
    if (!AxialExtremes(m_vecPM3, p0b, ptb) || !CapacityNearZeroAxial(m_vecPM3, p0b, ptb, m3b))
        return false;
    if (!CapacityFromExtent(m_vecM2M3, false, m2c) || !CapacityFromExtent(m_vecM2M3, true, m3c))
        return false;
    m_dP0 = (p0a + p0b) / 2.0;
    m_dPt = (pta + ptb) / 2.0;
    m_dM20 = (m2a + m2c) / 2.0;
    m_dM30 = (m3b + m3c) / 2.0;
    return FitPMCoefficients(m_dP0, m_dPt, m_dM20, m_vecPM2, m_dM2C1, m_dM2C2, m_dM2C3) &&
           FitPMCoefficients(m_dP0, m_dPt, m_dM30, m_vecPM3, m_dM3C1, m_dM3C2, m_dM3C3) &&
           FitMMExponents(m_dM20, m_dM30, m_vecM2M3, m_dM2Exp, m_dM3Exp);
}

bool HingeFitParam::P()
{
    if (m_vecPM2.empty() || m_vecPM3.empty())
        return false;
    double p0a, pta, p0b, ptb;
    if (!AxialExtremes(m_vecPM2, p0a, pta) || !AxialExtremes(m_vecPM3, p0b, ptb))
        return false;
    m_dP0 = (p0a + p0b) / 2.0;
    m_dPt = (pta + ptb) / 2.0;
    return true;
}

bool HingeFitParam::M2()
{
    if (m_vecPM2.empty() || m_vecM2M3.empty())
        return false;
    double p0, pt, fromAxial, fromMoments;
    if (!AxialExtremes(m_vecPM2, p0, pt) || !CapacityNearZeroAxial(m_vecPM2, p0, pt, fromAxial) ||
        !CapacityFromExtent(m_vecM2M3, false, fromMoments))
        return false;
    m_dM20 = (fromAxial + fromMoments) / 2.0;
    return true;
}

bool HingeFitParam::M3()
{
    if (m_vecPM3.empty() || m_vecM2M3.empty())
        return false;
    double p0, pt, fromAxial, fromMoments;
    if (!AxialExtremes(m_vecPM3, p0, pt) || !CapacityNearZeroAxial(m_vecPM3, p0, pt, fromAxial) ||
        !CapacityFromExtent(m_vecM2M3, true, fromMoments))
        return false;
    m_dM30 = (fromAxial + fromMoments) / 2.0;
    return true;
}

bool HingeFitParam::M2_M3()
{
    if (m_vecM2M3.empty())
        return false;
    m_dM20 = 0.0;
    m_dM30 = 0.0;
    if (!CapacityFromExtent(m_vecM2M3, false, m_dM20) || !CapacityFromExtent(m_vecM2M3, true, m_dM30))
        return false;
    return FitMMExponents(m_dM20, m_dM30, m_vecM2M3, m_dM2Exp, m_dM3Exp);
}

bool HingeFitParam::P_M2()
{
    if (m_vecPM2.empty())
        return false;
    m_dP0 = m_dPt = 0.0;
    if (!AxialExtremes(m_vecPM2, m_dP0, m_dPt))
        return false;
    m_dM20 = 0.0;
    if (!CapacityNearZeroAxial(m_vecPM2, m_dP0, m_dPt, m_dM20))
        return false;
    m_dM2Exp = 2.0;
    return FitPMCoefficients(m_dP0, m_dPt, m_dM20, m_vecPM2, m_dM2C1, m_dM2C2, m_dM2C3);
}

bool HingeFitParam::P_M3()
{
    if (m_vecPM3.empty())
        return false;
    m_dP0 = m_dPt = 0.0;
    if (!AxialExtremes(m_vecPM3, m_dP0, m_dPt))
        return false;
    m_dM30 = 0.0;
    if (!CapacityNearZeroAxial(m_vecPM3, m_dP0, m_dPt, m_dM30))
        return false;
    m_dM3Exp = 2.0;
    return FitPMCoefficients(m_dP0, m_dPt, m_dM30, m_vecPM3, m_dM3C1, m_dM3C2, m_dM3C3);
}

// One free parameter: the cubic through (-1, 0), (0, 1) and (b, 0) is
// m = (1 + p)(b - p)/b + C3 p (1 + p)(p - b); C3 by least squares.
bool HingeFitParam::FitPMCoefficients(const double& dP0, const double& dPt, const double& dM0,
                                      const std::vector<std::pair<double, double>>& vecPoints, double& dC1,
                                      double& dC2, double& dC3)
{
    if (!(dP0 > 0.0) || !(dPt > 0.0) || !(dM0 > 0.0))
        return false;
    const double b = dPt / dP0;
    double numerator = 0.0;
    double denominator = 0.0;
    for (const auto& [P, M] : vecPoints)
    {
        if (!(P > -dP0 && P < dPt && std::abs(P) > kSmall))
            continue;
        const double p = P / dP0;
        const double m = std::abs(M) / dM0;
        const double f = p * (1.0 + p) * (p - b);
        numerator += f * (m - (1.0 + p) * (b - p) / b);
        denominator += f * f;
    }
    if (std::abs(denominator) < kSmall)
        return false;
    // Bounds that keep the cubic from turning back inside the axial range.
    const double lower = -1.0 / (2.0 * b + b * b);
    const double upper = 1.0 / (b + 2.0 * b * b);
    dC3 = std::clamp(numerator / denominator, lower, upper);
    dC1 = (1.0 - b + dC3 * b * b) / (-b);
    dC2 = -1.0 / b + dC3 * (1.0 - b);
    return true;
}

// Least squares of x^alpha + y^beta = 1 by Newton's method on the exact
// gradient and Hessian; a failing iteration falls back to the ellipse.
bool HingeFitParam::FitMMExponents(const double& dMa, const double& dMb,
                                   const std::vector<std::pair<double, double>>& vecPoints, double& dAlpha,
                                   double& dBeta)
{
    if (!(dMa > 0.0) || !(dMb > 0.0))
        return false;
    Points points;
    for (const auto& [a, b] : vecPoints)
    {
        const double x = std::abs(a) / dMa;
        if (x > 0.0 && x < 1.0)
            points.emplace_back(x, std::abs(b) / dMb);
    }
    if (points.empty())
        return false;

    auto fallBack = [&]() {
        dAlpha = 2.0;
        dBeta = 2.0;
        return true;
    };
    double alpha = 2.0;
    double beta = 2.0;
    for (int step = 1;; ++step)
    {
        double ga = 0.0, gb = 0.0, haa = 0.0, hab = 0.0, hbb = 0.0;
        for (const auto& [x, y] : points)
        {
            const double lx = std::log(x);
            const double u = std::pow(x, alpha);
            const double L = std::log(1.0 - u);
            const double g = std::pow(1.0 - u, 1.0 / beta);
            const double r = y - g;
            ga += (lx * u / beta) * std::pow(1.0 - u, 1.0 / beta - 1.0) * r;
            gb += (L * g / (beta * beta)) * r;
            haa += (lx * lx * u / (beta * beta)) * std::pow(1.0 - u, 1.0 / beta - 2.0) * (beta * r + u * (2.0 * g - y));
            hab += (lx * u / (beta * beta * beta)) * std::pow(1.0 - u, 1.0 / beta - 1.0) *
                   ((beta + 2.0 * L) * g - (beta + L) * y);
            hbb += (L * g / std::pow(beta, 4)) * (2.0 * (beta + L) * g - (2.0 * beta + L) * y);
        }
        const double det = haa * hbb - hab * hab;
        if (!(std::abs(det) >= kSmall))
            return fallBack();
        const double da = (gb * hab - ga * hbb) / det;
        const double db = (ga * hab - gb * haa) / det;
        alpha += da;
        beta += db;
        if (!(alpha > 0.0) || !(beta > 0.0) || step >= kMaxNewtonSteps)
            return fallBack();
        if (std::abs(da) <= kSmall && std::abs(db) <= kSmall)
            break;
    }
    // An exponent of 1 or less would give a surface with corners or dents.
    auto nudge = [](double& e) {
        if (e >= 1.0 && e <= 1.0 + kSmall)
            e = 1.0 + kSmall;
    };
    nudge(alpha);
    nudge(beta);
    if (alpha <= 1.0 || beta <= 1.0)
        return fallBack();
    dAlpha = alpha;
    dBeta = beta;
    return true;
}

}  // namespace HingeFitTool

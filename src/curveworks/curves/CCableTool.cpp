#include "curveworks/curves/CCableTool.h"

#include <cmath>

namespace
{

constexpr double kPi = 3.141592653589793;
constexpr double kMinChord = 0.001;        // shortest end distance, and share of a vertical chord
constexpr double kResidualTolerance = 1e-6;
constexpr double kSingularDeterminant = 1e-16;
constexpr int kMaxIterations = 100;
constexpr int kMaxHalvings = 100;

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

double Inclination(double V, double H)
{
    return Degrees(std::atan2(V, H));
}

double StressedLength(double E, double A, double w, double H1, double V1, double H2, double V2, double S0)
{
    const double T1 = std::sqrt(H1 * H1 + V1 * V1);
    const double T2 = std::sqrt(H2 * H2 + V2 * V2);
    return S0 + (V1 * T1 + V2 * T2 + H1 * H1 * std::log((V1 + T1) / (T2 - V2))) / (2.0 * E * A * w);
}

double PlanSpan(const double* P1, const double* P2)
{
    return std::hypot(P2[0] - P1[0], P2[1] - P1[1]);
}

// Chord height at mid-span minus the catenary's height there.
double MidSpanSag(double H1, double w, const double* P1, const double* P2)
{
    const double L = PlanSpan(P1, P2);
    const double h = P2[2] - P1[2];
    const double a = -H1 / w;
    const double beta = std::asinh(h / (2.0 * a * std::sinh(L / (2.0 * a)))) - L / (2.0 * a);
    return h / 2.0 - a * std::cosh(L / (2.0 * a) + beta) + a * std::cosh(beta);
}

void PlanDirections(const double* P1, const double* P2, double& az1, double& az2)
{
    az1 = Degrees(std::atan2(P1[1] - P2[1], P1[0] - P2[0]));
    az2 = Degrees(std::atan2(P2[1] - P1[1], P2[0] - P1[0]));
}

struct Residuals
{
    double f1 = 0.0;  // horizontal: plan span minus the catenary's
    double f2 = 0.0;  // vertical: height difference minus the catenary's
};

Residuals ResidualsAt(double EA, double w, double T1, double L, double h, double V1, double S0)
{
    const double H = std::sqrt((T1 - V1) * (T1 + V1));
    const double T2 = std::sqrt(T1 * T1 + w * S0 * (w * S0 - 2.0 * V1));
    Residuals r;
    r.f1 = L - H * (S0 / EA + std::log((T1 + V1) / (V1 - w * S0 + T2)) / w);
    r.f2 = (2.0 * EA * (h * w + T1 - T2) + w * S0 * (2.0 * V1 - w * S0)) / (2.0 * EA * w);
    return r;
}

}  // namespace

void CCableTool::CalcMainCable(const double& E, const double& A, const double& w, const double& H1, const double& V1,
                               const double& H2, const double& V2, const double& S0, double& ang1, double& ang2,
                               double& Ls)
{
    ang1 = Inclination(V1, H1);
    ang2 = Inclination(V2, H2);
    Ls = StressedLength(E, A, w, H1, V1, H2, V2, S0);
}

void CCableTool::CalcMainCable_2(const double& E, const double& A, const double& w, const double& H1,
                                 const double& V1, const double* const P1, const double& H2, const double& V2,
                                 const double* const P2, const double& S0, double& ang1, double& az1, double& ang2,
                                 double& az2, double& sag, double& Ls)
{
    CalcMainCable(E, A, w, H1, V1, H2, V2, S0, ang1, ang2, Ls);
    PlanDirections(P1, P2, az1, az2);
    sag = MidSpanSag(H1, w, P1, P2);
}

bool CCableTool::CalcParam(const double& E, const double& A, const double& w, const double& T1,
                           const double* const P1, const double* const P2, double& H1, double& V1, double& ang1,
                           double& H2, double& V2, double& T2, double& ang2, double& sag, double& S0, double& Ls)
{
    const double dx = P2[0] - P1[0];
    const double dy = P2[1] - P1[1];
    const double h = P2[2] - P1[2];
    const double d = std::sqrt(dx * dx + dy * dy + h * h);
    if (d < kMinChord)
        return false;
    const bool vertical = std::abs(dx) <= kMinChord * d && std::abs(dy) <= kMinChord * d;
    const double L = vertical ? kMinChord * d : std::hypot(dx, dy);
    if (!(E > 0.0) || !(A > 0.0) || !(w > 0.0) || !(T1 > 0.0))
        return false;

    const double EA = E * A;
    V1 = 0.0;
    S0 = d;
    bool converged = false;
    for (int iteration = 0; iteration < kMaxIterations && !converged; ++iteration)
    {
        Residuals r = ResidualsAt(EA, w, T1, L, h, V1, S0);
        if (std::abs(r.f1) < kResidualTolerance && std::abs(r.f2) < kResidualTolerance)
        {
            converged = true;
            break;
        }
        const double H = std::sqrt((T1 - V1) * (T1 + V1));
        const double T2n = std::sqrt(T1 * T1 + w * S0 * (w * S0 - 2.0 * V1));
        const double logTerm = std::log((T1 + V1) / (V1 - w * S0 + T2n));
        const double df1dV = (T1 * (T1 / T2n - 1.0) / w + S0 * V1 * (1.0 / EA - 1.0 / T2n) + V1 * logTerm / w) / H;
        const double df1dS = -(1.0 / EA + 1.0 / T2n) * H;
        const double df2dV = S0 * (1.0 / EA + 1.0 / T2n);
        const double df2dS = -(EA + T2n) * (w * S0 - V1) / (EA * T2n);
        const double det = df1dV * df2dS - df1dS * df2dV;
        if (std::abs(det) < kSingularDeterminant)
            return false;

        // A step that leaves the cable's range (|V1| >= T1 or S0 <= 0) is
        // halved until it stays inside.
        bool accepted = false;
        for (int halving = 0; halving <= kMaxHalvings; ++halving)
        {
            const double dV = (r.f2 * df1dS - r.f1 * df2dS) / det;
            const double dS = (r.f1 * df2dV - r.f2 * df1dV) / det;
            if (std::abs(V1 + dV) < T1 && S0 + dS > 0.0)
            {
                V1 += dV;
                S0 += dS;
                accepted = true;
                break;
            }
            r.f1 /= 2.0;
            r.f2 /= 2.0;
        }
        if (!accepted)
            return false;
    }
    if (!converged)
        return false;

    if (vertical)
    {
        V1 = V1 > 0.0 ? T1 : -T1;
        H1 = 0.0;
        H2 = 0.0;
        V2 = w * S0 - V1;
        T2 = std::abs(V2);
        ang1 = Inclination(V1, 0.0);
        ang2 = T2 < kMinChord ? 0.0 : Inclination(V2, 0.0);
        Ls = d;
        sag = 0.0;
        return true;
    }
    H1 = -std::sqrt(T1 * T1 - V1 * V1);
    ang1 = Inclination(V1, H1);
    H2 = -H1;
    V2 = w * S0 - V1;
    T2 = std::sqrt(H2 * H2 + V2 * V2);
    ang2 = Inclination(V2, H2);
    Ls = StressedLength(E, A, w, H1, V1, H2, V2, S0);
    sag = MidSpanSag(H1, w, P1, P2);
    return true;
}

bool CCableTool::CalcParam_2(const double& E, const double& A, const double& w, const double& T1,
                             const double* const P1, const double* const P2, double& H1, double& V1, double& ang1,
                             double& az1, double& H2, double& V2, double& T2, double& ang2, double& az2,
                             double& sag, double& S0, double& Ls)
{
    if (!CalcParam(E, A, w, T1, P1, P2, H1, V1, ang1, H2, V2, T2, ang2, sag, S0, Ls))
        return false;
    if (std::abs(H1) < kResidualTolerance)
        az1 = az2 = 0.0;
    else
        PlanDirections(P1, P2, az1, az2);
    return true;
}

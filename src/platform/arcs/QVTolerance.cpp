#include "platform/arcs/QVTolerance.h"

namespace {
constexpr double kDefaultNormalEps = 1e-9;
constexpr double kDefaultDistanceEps = 1e-6;
thread_local double t_dNormalEps = kDefaultNormalEps;
thread_local double t_dDistanceEps = kDefaultDistanceEps;
} // namespace

double GetNormalEpsilon() { return t_dNormalEps; }
double GetDistanceEpsilon() { return t_dDistanceEps; }

double SetNormalEpsilon(double eps)
{
    const double previous = t_dNormalEps;
    t_dNormalEps = eps;
    return previous;
}

double SetDistanceEpsilon(double eps)
{
    const double previous = t_dDistanceEps;
    t_dDistanceEps = eps;
    return previous;
}

#pragma once
// Numerical kernels of the curve library: Gauss-Legendre quadrature and
// safeguarded root finding. Values in, values out, no hidden state.
#include <functional>
#include <vector>

namespace QVNumerics {

using Function = std::function<double(double)>;

// Integral of f over [a, b] by one ten-point Gauss-Legendre rule.
double GaussLegendre10(const Function& f, double a, double b);

// Integral of f over [a, b], split into pieces and refined adaptively until
// two rules agree to the relative tolerance.
double Integrate(const Function& f, double a, double b, int pieces = 1, double relativeTolerance = 1e-14);

// A root of f in [a, b], where f(a) and f(b) differ in sign (or one is 0):
// Newton steps with df, falling back to bisection whenever a step would leave
// the bracket or not shrink it fast enough.
double SolveBracketed(const Function& f, const Function& df, double a, double b);

// Every root of f in [a, b] found as a sign change (or an exact zero) over
// `pieces` equal pieces, in increasing order, duplicates removed.
std::vector<double> FindRoots(const Function& f, const Function& df, double a, double b, int pieces);

} // namespace QVNumerics

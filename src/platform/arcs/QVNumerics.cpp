#include "platform/arcs/QVNumerics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace QVNumerics {
namespace {

constexpr int kOrder = 10;

struct GaussRule {
    std::array<double, kOrder> nodes{};
    std::array<double, kOrder> weights{};
};

// The nodes are the roots of the Legendre polynomial, found by Newton from
// the usual cosine estimates; exact to rounding.
GaussRule MakeRule()
{
    GaussRule rule;
    for (int i = 0; i < kOrder; ++i) {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (kOrder + 0.5));
        double derivative = 0;
        for (int iteration = 0; iteration < 100; ++iteration) {
            double p0 = 1;
            double p1 = x;
            for (int k = 2; k <= kOrder; ++k) {
                const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            derivative = kOrder * (x * p1 - p0) / (x * x - 1);
            const double step = p1 / derivative;
            x -= step;
            if (std::fabs(step) < 1e-16) {
                break;
            }
        }
        rule.nodes[i] = x;
        rule.weights[i] = 2 / ((1 - x * x) * derivative * derivative);
    }
    return rule;
}

const GaussRule& Rule()
{
    static const GaussRule rule = MakeRule();
    return rule;
}

double Adaptive(const Function& f, double a, double b, double whole, double tolerance, int depth)
{
    const double middle = 0.5 * (a + b);
    const double left = GaussLegendre10(f, a, middle);
    const double right = GaussLegendre10(f, middle, b);
    const double refined = left + right;
    if (depth >= 40 || std::fabs(refined - whole) <= tolerance) {
        return refined;
    }
    return Adaptive(f, a, middle, left, 0.5 * tolerance, depth + 1) +
           Adaptive(f, middle, b, right, 0.5 * tolerance, depth + 1);
}

} // namespace

double GaussLegendre10(const Function& f, double a, double b)
{
    const GaussRule& rule = Rule();
    const double half = 0.5 * (b - a);
    const double centre = 0.5 * (a + b);
    double sum = 0;
    for (int i = 0; i < kOrder; ++i) {
        sum += rule.weights[i] * f(centre + half * rule.nodes[i]);
    }
    return sum * half;
}

double Integrate(const Function& f, double a, double b, int pieces, double relativeTolerance)
{
    if (a == b) {
        return 0;
    }
    pieces = std::max(pieces, 1);
    const double step = (b - a) / pieces;
    double total = 0;
    for (int i = 0; i < pieces; ++i) {
        const double from = a + step * i;
        const double to = i + 1 == pieces ? b : from + step;
        const double coarse = GaussLegendre10(f, from, to);
        const double tolerance = std::max(std::fabs(coarse) * relativeTolerance, 1e-300);
        total += Adaptive(f, from, to, coarse, tolerance, 0);
    }
    return total;
}

double SolveBracketed(const Function& f, const Function& df, double a, double b)
{
    double fa = f(a);
    double fb = f(b);
    if (fa == 0) {
        return a;
    }
    if (fb == 0) {
        return b;
    }
    // Keep f(low) < 0 < f(high).
    double low = fa < 0 ? a : b;
    double high = fa < 0 ? b : a;
    double x = 0.5 * (a + b);
    double previousStep = std::fabs(b - a);
    double step = previousStep;
    double fx = f(x);
    double dfx = df(x);
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(b - a)});
    for (int iteration = 0; iteration < 200; ++iteration) {
        const bool newtonLeaves = ((x - high) * dfx - fx) * ((x - low) * dfx - fx) > 0;
        const bool newtonSlow = std::fabs(2 * fx) > std::fabs(previousStep * dfx);
        previousStep = step;
        if (newtonLeaves || newtonSlow || dfx == 0) {
            step = 0.5 * (high - low);
            x = low + step;
        } else {
            step = fx / dfx;
            x -= step;
        }
        if (std::fabs(step) <= 4e-16 * scale) {
            return x;
        }
        fx = f(x);
        if (fx == 0) {
            return x;
        }
        dfx = df(x);
        (fx < 0 ? low : high) = x;
    }
    return x;
}

std::vector<double> FindRoots(const Function& f, const Function& df, double a, double b, int pieces)
{
    std::vector<double> roots;
    pieces = std::max(pieces, 1);
    const double step = (b - a) / pieces;
    double from = a;
    double fFrom = f(a);
    if (fFrom == 0) {
        roots.push_back(a);
    }
    for (int i = 1; i <= pieces; ++i) {
        const double to = i == pieces ? b : a + step * i;
        const double fTo = f(to);
        if (fTo == 0) {
            roots.push_back(to);
        } else if (fFrom != 0 && (fFrom < 0) != (fTo < 0)) {
            roots.push_back(SolveBracketed(f, df, from, to));
        }
        from = to;
        fFrom = fTo;
    }
    const double tolerance = 1e-13 * std::max({1.0, std::fabs(a), std::fabs(b)});
    roots.erase(std::unique(roots.begin(), roots.end(),
                            [tolerance](double x, double y) { return std::fabs(x - y) <= tolerance; }),
                roots.end());
    return roots;
}

} // namespace QVNumerics

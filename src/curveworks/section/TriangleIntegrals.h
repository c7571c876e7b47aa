#pragma once

// Exact integrals of polynomials over a straight-sided triangle. A linear
// function is given by its three corner values f[0..2]; a product of linear
// functions is expanded in the barycentric coordinates and integrated term by
// term with
//     integral of N1^a N2^b N3^c dA = 2 area a! b! c! / (a + b + c + 2)!.

#include <array>

namespace triangle_integrals
{

using Linear = std::array<double, 3>;

inline constexpr double kFactorial[7] = {1.0, 1.0, 2.0, 6.0, 24.0, 120.0, 720.0};

// Integral of the product of nCount linear functions (nCount from 1 to 4).
inline double IntegrateProduct(double dArea, const Linear* const* ppFactors, int nCount)
{
    int nTuples = 1;
    for (int m = 0; m < nCount; ++m)
        nTuples *= 3;
    double dSum = 0.0;
    for (int t = 0; t < nTuples; ++t)
    {
        int nRest = t;
        int nPower[3] = {0, 0, 0};
        double dTerm = 1.0;
        for (int m = 0; m < nCount; ++m)
        {
            const int nCorner = nRest % 3;
            nRest /= 3;
            dTerm *= (*ppFactors[m])[nCorner];
            ++nPower[nCorner];
        }
        dSum += dTerm * kFactorial[nPower[0]] * kFactorial[nPower[1]] * kFactorial[nPower[2]];
    }
    return 2.0 * dArea * dSum / kFactorial[nCount + 2];
}

inline double Integrate(double dArea, const Linear& f)
{
    return dArea * (f[0] + f[1] + f[2]) / 3.0;
}

inline double Integrate(double dArea, const Linear& f, const Linear& g)
{
    return dArea / 12.0 * (f[0] * g[0] + f[1] * g[1] + f[2] * g[2] + (f[0] + f[1] + f[2]) * (g[0] + g[1] + g[2]));
}

inline double Integrate(double dArea, const Linear& f, const Linear& g, const Linear& h)
{
    const Linear* factors[3] = {&f, &g, &h};
    return IntegrateProduct(dArea, factors, 3);
}

inline double Integrate(double dArea, const Linear& f, const Linear& g, const Linear& h, const Linear& k)
{
    const Linear* factors[4] = {&f, &g, &h, &k};
    return IntegrateProduct(dArea, factors, 4);
}

// The barycentric coordinate of corner i as a linear function.
inline Linear Corner(int i)
{
    Linear e = {0.0, 0.0, 0.0};
    e[i] = 1.0;
    return e;
}

}  // namespace triangle_integrals

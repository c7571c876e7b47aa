// Closed-form element moments of the section engine against the moments of
// a right triangle, moved and with its corners in every order.

#include "curveworks/section/TriangleIntegrals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

double Factorial(int n)
{
    return n <= 1 ? 1.0 : n * Factorial(n - 1);
}

double Binomial(int n, int k)
{
    return Factorial(n) / (Factorial(k) * Factorial(n - k));
}

// Mean of y^p z^q over the triangle (y0, z0), (y0 + a, z0), (y0, z0 + b): the
// binomial expansion of the moments about its right-angle corner, where the
// integral of y^i z^j is a^(i+1) b^(j+1) i! j! / (i + j + 2)!.
double RightTriangleMean(double a, double b, double y0, double z0, int p, int q)
{
    double sum = 0.0;
    for (int i = 0; i <= p; ++i)
    {
        for (int j = 0; j <= q; ++j)
        {
            const double integral =
                std::pow(a, i + 1) * std::pow(b, j + 1) * Factorial(i) * Factorial(j) / Factorial(i + j + 2);
            sum += Binomial(p, i) * Binomial(q, j) * std::pow(y0, p - i) * std::pow(z0, q - j) * integral;
        }
    }
    return sum / (a * b / 2.0);
}

}  // namespace

TEST(TriangleIntegrals, MonomialMeansAreThoseOfTheRightTriangle)
{
    struct Case
    {
        double a, b, y0, z0;
    };
    const Case cases[] = {{1.0, 1.0, 0.0, 0.0}, {2.0, 0.5, 0.0, 0.0}, {0.3, 0.2, 1.5, -0.7},
                          {-0.04, 0.02, -0.3, 0.9}, {1e-3, 2e-3, 2.0, 1.0}};
    for (const Case& c : cases)
    {
        const double ys[3] = {c.y0, c.y0 + c.a, c.y0};
        const double zs[3] = {c.z0, c.z0, c.z0 + c.b};
        for (int first = 0; first < 3; ++first)
        {
            for (const bool reversed : {false, true})
            {
                triangle_integrals::Linear y{};
                triangle_integrals::Linear z{};
                for (int k = 0; k < 3; ++k)
                {
                    const int corner = (first + (reversed ? 3 - k : k)) % 3;
                    y[k] = ys[corner];
                    z[k] = zs[corner];
                }
                SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.y0 << " " << c.z0 << " from "
                                                << first << (reversed ? " reversed" : ""));
                const triangle_integrals::MonomialMeans m = triangle_integrals::Means(y, z);
                const struct
                {
                    double value;
                    int p, q;
                } rows[] = {{m.yy, 2, 0},  {m.yz, 1, 1},   {m.zz, 0, 2},   {m.yyy, 3, 0},  {m.yyz, 2, 1},
                            {m.yzz, 1, 2}, {m.zzz, 0, 3},  {m.yyyy, 4, 0}, {m.yyzz, 2, 2}, {m.zzzz, 0, 4}};
                for (const auto& row : rows)
                {
                    const double expected = RightTriangleMean(c.a, c.b, c.y0, c.z0, row.p, row.q);
                    const double scale = std::pow(std::abs(c.y0) + std::abs(c.z0) + std::abs(c.a) + std::abs(c.b),
                                                  row.p + row.q);
                    EXPECT_NEAR(row.value, expected, 1e-14 * scale) << "y^" << row.p << " z^" << row.q;
                }
            }
        }
    }
}

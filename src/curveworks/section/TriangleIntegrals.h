#pragma once

// Exact integrals of polynomials over a straight-sided triangle. A linear
// function is given by its three corner values f[0..2]; a product of linear
// functions is expanded in the barycentric coordinates and integrated term by
// term with
//     integral of N1^a N2^b N3^c dA = 2 area a! b! c! / (a + b + c + 2)!.
//
// The monomials of the coordinates up to the fourth degree are integrated in
// closed form about the element's centroid: with y = yc + u and z = zc + v,
// where u and v sum to zero over the corners, the terms of the first degree in
// u and v vanish, and the central means of higher degree are
//     mean(u v)     = S(uv) / 12,
//     mean(u v w)   = S(uvw) / 30,
//     mean(u v w x) = (6 S(uvwx) + S(uv) S(wx) + S(uw) S(vx) + S(ux) S(vw)) / 360,
// with S the sum over the corners of the product of the corner values.

#include <array>

namespace triangle_integrals
{

using Linear = std::array<double, 3>;

inline double Integrate(double dArea, const Linear& f)
{
    return dArea * (f[0] + f[1] + f[2]) / 3.0;
}

inline double Integrate(double dArea, const Linear& f, const Linear& g)
{
    return dArea / 12.0 * (f[0] * g[0] + f[1] * g[1] + f[2] * g[2] + (f[0] + f[1] + f[2]) * (g[0] + g[1] + g[2]));
}

// The barycentric coordinate of corner i as a linear function.
inline Linear Corner(int i)
{
    Linear e = {0.0, 0.0, 0.0};
    e[i] = 1.0;
    return e;
}

// Mean values over a triangle (integrals divided by its area) of the
// monomials y^a z^b of the second to fourth degree that the section engine
// uses.
struct MonomialMeans
{
    double yy = 0.0, yz = 0.0, zz = 0.0;
    double yyy = 0.0, yyz = 0.0, yzz = 0.0, zzz = 0.0;
    double yyyy = 0.0, yyzz = 0.0, zzzz = 0.0;
};

inline double CornerSum(const Linear& f, const Linear& g)
{
    return f[0] * g[0] + f[1] * g[1] + f[2] * g[2];
}

inline double CornerSum(const Linear& f, const Linear& g, const Linear& h)
{
    return f[0] * g[0] * h[0] + f[1] * g[1] * h[1] + f[2] * g[2] * h[2];
}

inline double CornerSum(const Linear& f, const Linear& g, const Linear& h, const Linear& k)
{
    return f[0] * g[0] * h[0] * k[0] + f[1] * g[1] * h[1] * k[1] + f[2] * g[2] * h[2] * k[2];
}

inline MonomialMeans Means(const Linear& y, const Linear& z)
{
    const double yc = (y[0] + y[1] + y[2]) / 3.0;
    const double zc = (z[0] + z[1] + z[2]) / 3.0;
    const Linear u = {y[0] - yc, y[1] - yc, y[2] - yc};
    const Linear v = {z[0] - zc, z[1] - zc, z[2] - zc};
    const double suu = CornerSum(u, u);
    const double suv = CornerSum(u, v);
    const double svv = CornerSum(v, v);
    // Central means.
    const double uu = suu / 12.0;
    const double uv = suv / 12.0;
    const double vv = svv / 12.0;
    const double uuu = CornerSum(u, u, u) / 30.0;
    const double uuv = CornerSum(u, u, v) / 30.0;
    const double uvv = CornerSum(u, v, v) / 30.0;
    const double vvv = CornerSum(v, v, v) / 30.0;
    const double uuuu = (6.0 * CornerSum(u, u, u, u) + 3.0 * suu * suu) / 360.0;
    const double uuvv = (6.0 * CornerSum(u, u, v, v) + suu * svv + 2.0 * suv * suv) / 360.0;
    const double vvvv = (6.0 * CornerSum(v, v, v, v) + 3.0 * svv * svv) / 360.0;

    MonomialMeans m;
    m.yy = yc * yc + uu;
    m.yz = yc * zc + uv;
    m.zz = zc * zc + vv;
    m.yyy = yc * yc * yc + 3.0 * yc * uu + uuu;
    m.yyz = yc * yc * zc + zc * uu + 2.0 * yc * uv + uuv;
    m.yzz = yc * zc * zc + yc * vv + 2.0 * zc * uv + uvv;
    m.zzz = zc * zc * zc + 3.0 * zc * vv + vvv;
    m.yyyy = yc * yc * yc * yc + 6.0 * yc * yc * uu + 4.0 * yc * uuu + uuuu;
    m.yyzz = yc * yc * zc * zc + yc * yc * vv + 4.0 * yc * zc * uv + zc * zc * uu + 2.0 * yc * uvv + 2.0 * zc * uuv +
             uuvv;
    m.zzzz = zc * zc * zc * zc + 6.0 * zc * zc * vv + 4.0 * zc * vvv + vvvv;
    return m;
}

}  // namespace triangle_integrals

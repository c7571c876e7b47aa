#pragma once

// Structured triangulations of simple sections for the section engine tests.

#include "curveworks/section/CSectionProperties.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace section_test
{

struct Mesh
{
    std::vector<CSectionProperties::node> nodes;
    std::vector<CSectionProperties::ele> elements;
};

// Evenly spaced values from a to b in n steps (n + 1 values).
// The size of a computed value's departure from its expected value, relative
// to the expected value.
inline double RelativeError(double value, double expected)
{
    return std::abs(value - expected) / std::abs(expected);
}

inline std::vector<double> Spaced(double a, double b, int n)
{
    std::vector<double> values;
    for (int i = 0; i <= n; ++i)
        values.push_back(a + (b - a) * i / n);
    return values;
}

// Joins runs of grid lines that share their end values.
inline std::vector<double> Join(std::initializer_list<std::vector<double>> runs)
{
    std::vector<double> values;
    for (const auto& run : runs)
    {
        for (double v : run)
        {
            if (values.empty() || std::abs(v - values.back()) > 1e-12)
                values.push_back(v);
        }
    }
    return values;
}

// Cells of the grid whose centre is inside the shape, each cut into two
// counter-clockwise triangles; the diagonals mirror about the middle grid
// lines, so a symmetric grid gives a symmetric mesh.
inline Mesh GridMesh(const std::vector<double>& ys, const std::vector<double>& zs,
                     const std::function<bool(double, double)>& inside)
{
    Mesh mesh;
    std::map<std::pair<int, int>, int> ids;
    auto nodeId = [&](int i, int j) {
        auto [it, added] = ids.emplace(std::make_pair(i, j), static_cast<int>(ids.size()) + 1);
        if (added)
            mesh.nodes.push_back({it->second, ys[i], zs[j]});
        return it->second;
    };
    const int nI = static_cast<int>(ys.size()) - 1;
    const int nJ = static_cast<int>(zs.size()) - 1;
    int elementId = 1;
    for (int j = 0; j < nJ; ++j)
    {
        for (int i = 0; i < nI; ++i)
        {
            if (!inside((ys[i] + ys[i + 1]) / 2.0, (zs[j] + zs[j + 1]) / 2.0))
                continue;
            const int n00 = nodeId(i, j);
            const int n10 = nodeId(i + 1, j);
            const int n11 = nodeId(i + 1, j + 1);
            const int n01 = nodeId(i, j + 1);
            const bool rising = (2 * i < nI) == (2 * j < nJ);
            if (rising)
            {
                mesh.elements.push_back({elementId++, n00, n10, n11, 1.0, 1});
                mesh.elements.push_back({elementId++, n00, n11, n01, 1.0, 1});
            }
            else
            {
                mesh.elements.push_back({elementId++, n00, n10, n01, 1.0, 1});
                mesh.elements.push_back({elementId++, n10, n11, n01, 1.0, 1});
            }
        }
    }
    return mesh;
}

inline Mesh Rectangle(double width, double height, int nWidth, int nHeight)
{
    return GridMesh(Spaced(-width / 2, width / 2, nWidth), Spaced(-height / 2, height / 2, nHeight),
                    [](double, double) { return true; });
}

// Channel with its web on the left, opening to +y: overall height and flange
// width, flange and web thickness; n cells across each thickness.
inline Mesh Channel(double height, double width, double flangeT, double webT, int nThick, double cell)
{
    const auto ys = Join({Spaced(0, webT, nThick),
                          Spaced(webT, width, std::max(1, static_cast<int>(std::lround((width - webT) / cell))))});
    const double web = height - 2 * flangeT;
    const auto zs = Join({Spaced(-height / 2, -height / 2 + flangeT, nThick),
                          Spaced(-web / 2, web / 2, std::max(1, static_cast<int>(std::lround(web / cell)))),
                          Spaced(height / 2 - flangeT, height / 2, nThick)});
    return GridMesh(ys, zs, [=](double y, double z) { return y < webT || std::abs(z) > web / 2; });
}

// Doubly symmetric I: overall height, flange width, flange and web thickness.
inline Mesh ISection(double height, double width, double flangeT, double webT, int nThick, double cell)
{
    const double outstand = (width - webT) / 2;
    const int nOut = std::max(1, static_cast<int>(std::lround(outstand / cell)));
    const auto ys = Join({Spaced(-width / 2, -webT / 2, nOut), Spaced(-webT / 2, webT / 2, nThick),
                          Spaced(webT / 2, width / 2, nOut)});
    const double web = height - 2 * flangeT;
    const auto zs = Join({Spaced(-height / 2, -height / 2 + flangeT, nThick),
                          Spaced(-web / 2, web / 2, std::max(1, static_cast<int>(std::lround(web / cell)))),
                          Spaced(height / 2 - flangeT, height / 2, nThick)});
    return GridMesh(ys, zs, [=](double y, double z) { return std::abs(y) < webT / 2 || std::abs(z) > web / 2; });
}

// Disk of rings: ring k (k = 1 to rings) has 6k nodes, so the outline is a
// regular polygon of 6 * rings sides inscribed in the circle.
inline Mesh Disk(double radius, int rings)
{
    Mesh mesh;
    std::vector<std::vector<int>> ringIds;
    ringIds.push_back({1});
    mesh.nodes.push_back({1, 0.0, 0.0});
    for (int k = 1; k <= rings; ++k)
    {
        std::vector<int> ids;
        for (int j = 0; j < 6 * k; ++j)
        {
            const double angle = 2 * std::numbers::pi * j / (6 * k);
            const int id = static_cast<int>(mesh.nodes.size()) + 1;
            mesh.nodes.push_back({id, radius * k / rings * std::cos(angle), radius * k / rings * std::sin(angle)});
            ids.push_back(id);
        }
        ringIds.push_back(ids);
    }
    int elementId = 1;
    for (int k = 0; k < rings; ++k)
    {
        const auto& inner = ringIds[k];
        const auto& outer = ringIds[k + 1];
        const int p = k == 0 ? 0 : static_cast<int>(inner.size());
        const int q = static_cast<int>(outer.size());
        int i = 0;
        int j = 0;
        while (i < p || j < q)
        {
            const double nextInner = p == 0 ? 2.0 : static_cast<double>(i + 1) / p;
            const double nextOuter = static_cast<double>(j + 1) / q;
            const int a = inner[p == 0 ? 0 : i % p];
            if (j < q && (i == p || nextOuter <= nextInner + 1e-12))
            {
                mesh.elements.push_back({elementId++, a, outer[j % q], outer[(j + 1) % q], 1.0, 1});
                ++j;
            }
            else
            {
                mesh.elements.push_back({elementId++, a, outer[j % q], inner[(i + 1) % p], 1.0, 1});
                ++i;
            }
        }
    }
    return mesh;
}

// Turns the mesh counter-clockwise by angle (radians) about the origin, then
// multiplies every coordinate by scale and moves it by (dy, dz).
inline Mesh Placed(Mesh mesh, double angle, double scale = 1.0, double dy = 0.0, double dz = 0.0)
{
    for (auto& n : mesh.nodes)
    {
        const double y = n.y * std::cos(angle) - n.z * std::sin(angle);
        const double z = n.y * std::sin(angle) + n.z * std::cos(angle);
        n.y = y * scale + dy;
        n.z = z * scale + dz;
    }
    return mesh;
}

// Saint-Venant torsion constant of a solid rectangle (series solution).
inline double RectangleTorsionSeries(double a, double b)
{
    const double longSide = std::max(a, b);
    const double shortSide = std::min(a, b);
    double sum = 0.0;
    for (int n = 1; n < 200; n += 2)
        sum += std::tanh(n * std::numbers::pi * longSide / (2 * shortSide)) / std::pow(n, 5);
    return longSide * std::pow(shortSide, 3) / 3.0 *
           (1.0 - 192.0 / std::pow(std::numbers::pi, 5) * shortSide / longSide * sum);
}

}  // namespace section_test

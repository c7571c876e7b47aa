#pragma once

// Outlines and mesh checks for the section mesher tests.

#include "curveworks/section/CSectionMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace mesher_test
{

using Node = CSectionProperties::node;
using Element = CSectionProperties::ele;

struct Outline
{
    std::vector<Node> nodes;
    std::vector<int> boundary;
    std::vector<std::vector<int>> holes;
    double netArea = 0.0;
};

// Appends the points as nodes and returns their numbers.
inline std::vector<int> AddRing(Outline& outline, const std::vector<std::pair<double, double>>& points)
{
    std::vector<int> numbers;
    for (const auto& [y, z] : points)
    {
        const int id = static_cast<int>(outline.nodes.size()) + 1;
        outline.nodes.push_back({id, y, z});
        numbers.push_back(id);
    }
    return numbers;
}

inline Outline Square(double side)
{
    Outline outline;
    outline.boundary = AddRing(outline, {{0, 0}, {side, 0}, {side, side}, {0, side}});
    outline.netArea = side * side;
    return outline;
}

// A two-cell box girder in millimetres: 6 m deck with cantilevers, 4 m
// bottom slab, 2 m deep, three 300 mm webs.
inline Outline BoxGirder()
{
    Outline outline;
    outline.boundary = AddRing(outline, {{-2000, 0}, {2000, 0}, {2000, 1700}, {3000, 1800}, {3000, 2000},
                                         {-3000, 2000}, {-3000, 1800}, {-2000, 1700}});
    outline.holes.push_back(AddRing(outline, {{-1700, 200}, {-1700, 1750}, {-150, 1750}, {-150, 200}}));
    outline.holes.push_back(AddRing(outline, {{150, 200}, {1700, 200}, {1700, 1750}, {150, 1750}}));
    // Webs and bottom slab, deck slab, haunch band, cantilever haunches.
    const double outer = 4000.0 * 1700.0 + 6000.0 * 200.0 + 4000.0 * 100.0 + 2 * 1000.0 * 100.0 / 2.0;
    outline.netArea = outer - 2 * 1550.0 * 1550.0;
    return outline;
}

// A triangular hole whose lowest corner lies on the bottom edge of a square.
inline Outline HoleTouchingOutline()
{
    Outline outline = Square(10.0);
    outline.holes.push_back(AddRing(outline, {{4, 0}, {6, 3}, {2, 3}}));
    outline.netArea = 100.0 - 6.0;
    return outline;
}

// A unit square whose second corner is given twice.
inline Outline DuplicatePoint()
{
    Outline outline;
    outline.boundary = AddRing(outline, {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}});
    outline.netArea = 1.0;
    return outline;
}

inline double SignedArea(const std::vector<Node>& nodes, const Element& e)
{
    const Node& a = nodes[e.node1 - 1];
    const Node& b = nodes[e.node2 - 1];
    const Node& c = nodes[e.node3 - 1];
    return ((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2.0;
}

inline double SmallestAngleDegrees(const std::vector<Node>& nodes, const Element& e)
{
    const Node* corners[3] = {&nodes[e.node1 - 1], &nodes[e.node2 - 1], &nodes[e.node3 - 1]};
    double smallest = 180.0;
    for (int i = 0; i < 3; ++i)
    {
        const Node& p = *corners[i];
        const Node& q = *corners[(i + 1) % 3];
        const Node& r = *corners[(i + 2) % 3];
        const double ay = q.y - p.y, az = q.z - p.z, by = r.y - p.y, bz = r.z - p.z;
        const double angle = std::atan2(std::abs(ay * bz - az * by), ay * by + az * bz);
        smallest = std::min(smallest, angle * 180.0 / std::numbers::pi);
    }
    return smallest;
}

struct MeshSummary
{
    double area = 0.0;
    double largest = 0.0;
    double smallestAngle = 180.0;
    double smallestSignedArea = 1e300;
    bool numbered = true;
    int unusedNodes = 0;
};

inline MeshSummary Summarise(const std::vector<Node>& nodes, const std::vector<Element>& elements)
{
    MeshSummary summary;
    std::vector<bool> used(nodes.size(), false);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        summary.numbered = summary.numbered && nodes[i].id == static_cast<int>(i) + 1;
    for (std::size_t j = 0; j < elements.size(); ++j)
    {
        const Element& e = elements[j];
        summary.numbered = summary.numbered && e.id == static_cast<int>(j) + 1 && e.weight == 1.0 && e.tag == 1;
        const double area = SignedArea(nodes, e);
        summary.area += area;
        summary.largest = std::max(summary.largest, area);
        summary.smallestSignedArea = std::min(summary.smallestSignedArea, area);
        summary.smallestAngle = std::min(summary.smallestAngle, SmallestAngleDegrees(nodes, e));
        used[e.node1 - 1] = used[e.node2 - 1] = used[e.node3 - 1] = true;
    }
    summary.unusedNodes = static_cast<int>(std::count(used.begin(), used.end(), false));
    return summary;
}

}  // namespace mesher_test

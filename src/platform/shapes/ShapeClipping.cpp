#include "platform/shapes/ShapeClipping.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <polyclipping/clipper.hpp>

#include "platform/shapes/PolygonServices.h"

namespace shape_clipping {

namespace {

// Clipper units per coordinate unit: 1 / kShapePrecision, kept exact so that
// whole coordinates come back unchanged from the division.
constexpr double kClipperUnits = 1e6;
// Beyond this a scaled coordinate would leave the clipper's safe range.
constexpr double kLargestCoordinate = 1e12;
// Corners of an offset outline stay sharp up to this many offset distances.
constexpr double kMiterLimit = 4.0;

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using ClipperLib::PolyNode;

bool PointLess(const CVnPoint2D& a, const CVnPoint2D& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

double SignedArea(const std::vector<CVnPoint2D>& points) {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CVnPoint2D& p = points[i];
        const CVnPoint2D& q = points[(i + 1) % points.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum / 2;
}

// The middle point adds nothing to the outline: it lies on the line through
// its neighbours.
bool IsCollinear(const CVnPoint2D& previous, const CVnPoint2D& point, const CVnPoint2D& next) {
    const double dx = next.x - previous.x;
    const double dy = next.y - previous.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return true;
    const double offLine = std::fabs(dx * (point.y - previous.y) - dy * (point.x - previous.x)) / length;
    return offLine < kShapePrecision;
}

void DropRepeats(std::vector<CVnPoint2D>& points) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    while (points.size() > 1 && points.front() == points.back()) points.pop_back();
}

void DropCollinear(std::vector<CVnPoint2D>& points) {
    bool dropped = true;
    while (dropped && points.size() >= 3) {
        dropped = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const CVnPoint2D& previous = points[(i + points.size() - 1) % points.size()];
            const CVnPoint2D& next = points[(i + 1) % points.size()];
            if (!IsCollinear(previous, points[i], next)) continue;
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            dropped = true;
            break;
        }
    }
}

bool IsTakeable(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestCoordinate; }

bool ToPath(const CVnPolygon2D& polygon, Path& path) {
    path.clear();
    for (const CVnPoint2D& point : polygon.m_vecPoint) {
        if (!IsTakeable(point.x) || !IsTakeable(point.y)) return false;
        path.emplace_back(static_cast<cInt>(std::llround(point.x * kClipperUnits)),
                          static_cast<cInt>(std::llround(point.y * kClipperUnits)));
    }
    // A solid winds positive and a hole negative, so that the region of a
    // list is where the winding is above zero.
    if (path.size() >= 3 && ClipperLib::Orientation(path) != polygon.m_bSolid) ClipperLib::ReversePath(path);
    return true;
}

bool ToPaths(const std::vector<CVnPolygon2D>& polygons, Paths& paths) {
    paths.clear();
    for (const CVnPolygon2D& polygon : polygons) {
        Path path;
        if (!ToPath(polygon, path)) return false;
        if (path.size() >= 3) paths.push_back(std::move(path));
    }
    return true;
}

std::vector<CVnPoint2D> FromPath(const Path& path) {
    std::vector<CVnPoint2D> points;
    points.reserve(path.size() + 1);
    for (const IntPoint& point : path)
        points.emplace_back(static_cast<double>(point.X) / kClipperUnits, static_cast<double>(point.Y) / kClipperUnits);
    return points;
}

bool PolygonLess(const CVnPolygon2D& a, const CVnPolygon2D& b) {
    return std::lexicographical_compare(a.m_vecPoint.begin(), a.m_vecPoint.end(), b.m_vecPoint.begin(),
                                        b.m_vecPoint.end(), PointLess);
}

struct CanonicalNode {
    CVnPolygon2D polygon;
    const PolyNode* node = nullptr;
};

std::vector<CanonicalNode> CanonicalChildren(const PolyNode& parent, bool solid) {
    std::vector<CanonicalNode> children;
    for (const PolyNode* child : parent.Childs) {
        CanonicalNode entry{CVnPolygon2D(FromPath(child->Contour), solid), child};
        MakeCanonical(entry.polygon.m_vecPoint, solid);
        if (!entry.polygon.m_vecPoint.empty()) children.push_back(std::move(entry));
    }
    std::sort(children.begin(), children.end(),
              [](const CanonicalNode& a, const CanonicalNode& b) { return PolygonLess(a.polygon, b.polygon); });
    return children;
}

// Each solid, then its holes, then the solids inside those holes.
void AppendSolids(const PolyNode& parent, std::vector<CVnPolygon2D>& result) {
    for (CanonicalNode& solid : CanonicalChildren(parent, true)) {
        result.push_back(std::move(solid.polygon));
        const std::vector<CanonicalNode> holes = CanonicalChildren(*solid.node, false);
        for (const CanonicalNode& hole : holes) result.push_back(hole.polygon);
        for (const CanonicalNode& hole : holes) AppendSolids(*hole.node, result);
    }
}

}  // namespace

void MakeCanonical(std::vector<CVnPoint2D>& points, bool solid) {
    DropRepeats(points);
    DropCollinear(points);
    if (points.size() < 3) {
        points.clear();
        return;
    }
    if ((SignedArea(points) > 0) != solid) std::reverse(points.begin(), points.end());
    std::rotate(points.begin(), std::min_element(points.begin(), points.end(), PointLess), points.end());
    points.push_back(points.front());
}

bool Clip(Operation operation, const std::vector<CVnPolygon2D>& subject, const std::vector<CVnPolygon2D>& clip,
          std::vector<CVnPolygon2D>& result) {
    result.clear();
    Paths subjectPaths;
    Paths clipPaths;
    if (!ToPaths(subject, subjectPaths) || !ToPaths(clip, clipPaths)) return false;
    // A union is of everything given, whichever list it came in.
    if (operation == Operation::kUnion) {
        subjectPaths.insert(subjectPaths.end(), clipPaths.begin(), clipPaths.end());
        clipPaths.clear();
    }
    // The clipper refuses to run on nothing; nothing in gives nothing out.
    if (subjectPaths.empty()) return true;
    const ClipperLib::ClipType type = operation == Operation::kIntersection ? ClipperLib::ctIntersection
                                      : operation == Operation::kUnion      ? ClipperLib::ctUnion
                                                                            : ClipperLib::ctDifference;
    try {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
        clipper.AddPaths(clipPaths, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        if (!clipper.Execute(type, tree, ClipperLib::pftPositive, ClipperLib::pftPositive)) return false;
        AppendSolids(tree, result);
    } catch (const std::exception&) {
        result.clear();
        return false;
    }
    return true;
}

std::vector<CVnPoint2D> OffsetIntoMaterial(const std::vector<CVnPoint2D>& points, bool solid, double distance) {
    Path path;
    if (!IsTakeable(distance) || !ToPath(CVnPolygon2D(points, solid), path) || path.size() < 3) return {};
    Paths pieces;
    try {
        ClipperLib::ClipperOffset offset(kMiterLimit);
        offset.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        // The offset takes every outline as outer: growing it moves a hole's
        // boundary into the material, shrinking it a solid's.
        offset.Execute(pieces, (solid ? -distance : distance) * kClipperUnits);
    } catch (const std::exception&) {
        return {};
    }
    const auto largest = std::max_element(pieces.begin(), pieces.end(), [](const Path& a, const Path& b) {
        return std::fabs(ClipperLib::Area(a)) < std::fabs(ClipperLib::Area(b));
    });
    if (largest == pieces.end()) return {};
    std::vector<CVnPoint2D> result = FromPath(*largest);
    MakeCanonical(result, solid);
    return result;
}

}  // namespace shape_clipping

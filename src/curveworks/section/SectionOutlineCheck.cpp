#include "curveworks/section/SectionOutlineCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/shapes/CVnPolygon2D.h"

namespace section_outline {

namespace {

// Points closer than this in both coordinates count as one (mm), as the
// outline checks of the sub-sections count them.
constexpr double kOutlineSamePlace = 0.001;

bool IsTakenCoordinate(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestCoordinate; }

// Whether every point lies on the line through the first point and the one
// farthest from it: such a ring encloses no area. A ring that crosses
// itself may sum to no area too; its own check names the crossing.
bool IsOnOneLine(const Ring& ring) {
    const auto& [x0, y0] = ring.front();
    double farthest = 0.0;
    std::pair<double, double> direction{0.0, 0.0};
    for (const auto& [x, y] : ring) {
        const double distance = std::hypot(x - x0, y - y0);
        if (distance > farthest) {
            farthest = distance;
            direction = {(x - x0) / distance, (y - y0) / distance};
        }
    }
    return std::all_of(ring.begin(), ring.end(), [&](const auto& point) {
        const double across = (point.first - x0) * direction.second - (point.second - y0) * direction.first;
        return std::fabs(across) < kOutlineSamePlace;
    });
}

bool HasThreeDistinctPoints(const Ring& ring) {
    std::vector<std::pair<double, double>> distinct;
    for (const auto& point : ring) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const auto& other) {
            return std::fabs(other.first - point.first) < kOutlineSamePlace &&
                   std::fabs(other.second - point.second) < kOutlineSamePlace;
        });
        if (!seen) distinct.push_back(point);
        if (distinct.size() >= 3) return true;
    }
    return false;
}

CString RingFault(const Ring& ring, bool outer) {
    const char* const which = outer ? "外轮廓" : "内轮廓";
    CString fault;
    for (const auto& [x, y] : ring) {
        if (IsTakenCoordinate(x) && IsTakenCoordinate(y)) continue;
        fault.Format("%s的点(%g, %g)的坐标不是有限数或超出±%g mm", which, x, y, kLargestCoordinate);
        return fault;
    }
    if (!HasThreeDistinctPoints(ring)) {
        fault.Format("%s不同的点少于3个", which);
        return fault;
    }
    if (IsOnOneLine(ring)) {
        fault.Format("%s的点都在一条直线上, 没有面积", which);
        return fault;
    }
    return fault;
}

}  // namespace

CString FindFault(const std::vector<Ring>& rings) {
    if (rings.empty()) return "没有外轮廓";
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const CString fault = RingFault(rings[i], i == 0);
        if (!fault.IsEmpty()) return fault;
    }
    return CString();
}

CString FindFault(const std::vector<CVnPolygon2D>& polygons) {
    bool solid = false;
    for (const CVnPolygon2D& polygon : polygons) {
        Ring ring;
        ring.reserve(polygon.m_vecPoint.size());
        for (const auto& point : polygon.m_vecPoint) ring.emplace_back(point.x, point.y);
        const CString fault = RingFault(ring, polygon.m_bSolid);
        if (!fault.IsEmpty()) return fault;
        solid = solid || polygon.m_bSolid;
    }
    return solid ? CString() : CString("没有外轮廓");
}

}  // namespace section_outline

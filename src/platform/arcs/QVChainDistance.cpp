#include "platform/arcs/QVChainDistance.h"

#include <limits>

namespace {

// The distance a chain point must move to count as a new point.
constexpr double QVChainDistancePointEps = 1e-9;
constexpr double QVChainDistanceUnplaced = -1.0;

}  // namespace

double CalcDistance3(const CDblPoint3& point, const std::vector<CDblPoint3>& chain, double tolerance) {
    if (chain.empty()) return QVChainDistanceUnplaced;
    std::vector<CDblPoint3> points{chain.front()};
    for (const CDblPoint3& next : chain) {
        if ((next - points.back()).Length() > QVChainDistancePointEps) points.push_back(next);
    }
    if (points.size() == 1) {
        return (point - points.front()).Length() <= tolerance ? 0.0 : QVChainDistanceUnplaced;
    }
    const size_t last = points.size() - 2;
    double nearest = std::numeric_limits<double>::max();
    double along = QVChainDistanceUnplaced;
    double start = 0.0;
    for (size_t i = 0; i <= last; ++i) {
        const CDblPoint3 direction = points[i + 1] - points[i];
        const double length = direction.Length();
        double t = (point - points[i]).Dot(direction) / (length * length);
        if (i > 0 && t < 0) t = 0;
        if (i < last && t > 1) t = 1;
        const double distance = (point - (points[i] + direction * t)).Length();
        if (distance < nearest) {
            nearest = distance;
            along = start + t * length;
        }
        start += length;
    }
    return nearest <= tolerance ? along : QVChainDistanceUnplaced;
}

#include "analysis/StagePrestressTendon.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "analysis/BeamElement.h"

// The tendon's line and the spans it makes through a stage's frame.
namespace solver {

Eigen::Vector3d StagePrestressPathPoint(const std::vector<Eigen::Vector3d>& path, double distance) {
    double walked = 0.0;
    for (size_t i = 1; i < path.size(); ++i) {
        const double length = (path[i] - path[i - 1]).norm();
        if (length > 0.0 && walked + length >= distance)
            return path[i - 1] + (path[i] - path[i - 1]) * (std::max(distance - walked, 0.0) / length);
        walked += length;
    }
    return path.back();
}

double StagePrestressPathLength(const std::vector<Eigen::Vector3d>& path) {
    double length = 0.0;
    for (size_t i = 1; i < path.size(); ++i) length += (path[i] - path[i - 1]).norm();
    return length;
}

namespace {

// The element's local axes as the solver builds them, row by row.
Eigen::Matrix3d StagePrestressAxes(const FrameElement& element, const FrameNode& left, const FrameNode& right) {
    Eigen::Matrix3d axes;
    if (element.givenAxes) {
        for (int row = 0; row < 3; ++row)
            axes.row(row) = Eigen::Vector3d(element.axes[3 * row], element.axes[3 * row + 1], element.axes[3 * row + 2]);
        return axes;
    }
    return BeamElement(Eigen::Vector3d(left.x, left.y, left.z), Eigen::Vector3d(right.x, right.y, right.z),
                       element.stiffness)
        .Axes();
}

// One tendon's run through one element as the spans are built from it:
// its two ends (offsets in local y and z, m), where along the element
// they lie (ratios) and the tendon's points there, the anchor taking its
// crossing's point.
struct StagePrestressRun {
    int element = 0;
    std::array<double, 2> offsetY{};
    std::array<double, 2> offsetZ{};
    std::array<double, 2> ratio{0.0, 1.0};
    std::array<size_t, 2> point{};
    std::array<bool, 2> anchor{};
    std::array<const StagePrestressCrossing*, 2> crossing{};
};

// The run of an element that the tendon crosses at one end section only:
// one of its anchors lies inside the element, the start anchor where the
// crossing is the tendon's first point and the crossing is its right end,
// the end anchor where it is the last point and the left end. The anchor
// sits where the tendon's line puts it from the crossing, along the
// element's axes. False where neither anchor is inside the element.
bool StagePrestressAnchorRun(const StagePrestressTendon& tendon, const StagePrestressCrossing& crossing,
                             const Eigen::Matrix3d& axes, double length, StagePrestressRun& run) {
    const bool startAnchor = !crossing.left && crossing.point == 0 && tendon.distance.front() > StagePrestressSamePoint;
    const double total = StagePrestressPathLength(tendon.path);
    const bool endAnchor = crossing.left && crossing.point + 1 == tendon.distance.size() &&
                           total - tendon.distance.back() > StagePrestressSamePoint;
    if (!(startAnchor || endAnchor) || !(length > 0.0) || tendon.path.size() < 2) return false;
    const Eigen::Vector3d at = StagePrestressPathPoint(tendon.path, tendon.distance[crossing.point]);
    const Eigen::Vector3d anchor = startAnchor ? tendon.path.front() : tendon.path.back();
    const Eigen::Vector3d toAnchor = axes * (anchor - at) * StagePrestressMetresPerMillimetre;
    const double x = (crossing.left ? 0.0 : length) + toAnchor.x();
    const double ratio = std::clamp(x / length, 0.0, 1.0);
    const size_t self = crossing.left ? 0 : 1;
    const size_t other = 1 - self;
    run.offsetY[self] = crossing.offsetY;
    run.offsetZ[self] = crossing.offsetZ;
    run.offsetY[other] = crossing.offsetY + toAnchor.y();
    run.offsetZ[other] = crossing.offsetZ + toAnchor.z();
    run.ratio = crossing.left ? std::array<double, 2>{0.0, ratio} : std::array<double, 2>{ratio, 1.0};
    run.point = {crossing.point, crossing.point};
    run.anchor[other] = true;
    run.crossing[self] = &crossing;
    return run.ratio[1] > run.ratio[0];
}

}  // namespace

std::vector<TendonSpan> StagePrestressSpans(const StagePrestressTendon& tendon, const StagePrestressFramePlaces& places,
                                            const std::vector<double>& force) {
    const std::map<int, const FrameElement*>& elements = places.elements;
    std::map<int, std::pair<const StagePrestressCrossing*, const StagePrestressCrossing*>> ends;
    for (const StagePrestressCrossing& crossing : tendon.crossings) {
        auto& pair = ends[crossing.element];
        (crossing.left ? pair.first : pair.second) = &crossing;
    }
    const std::map<int, const FrameNode*>& nodes = places.nodes;
    std::vector<StagePrestressRun> runs;
    std::vector<double> lengths;
    for (const auto& [id, pair] : ends) {
        const auto element = elements.find(id);
        if (element == elements.end()) continue;
        const FrameNode* left = nodes.at(element->second->leftNode);
        const FrameNode* right = nodes.at(element->second->rightNode);
        const double length = std::hypot(right->x - left->x, right->y - left->y, right->z - left->z);
        StagePrestressRun run;
        run.element = id;
        if (pair.first && pair.second) {
            run.offsetY = {pair.first->offsetY, pair.second->offsetY};
            run.offsetZ = {pair.first->offsetZ, pair.second->offsetZ};
            run.point = {pair.first->point, pair.second->point};
            run.crossing = {pair.first, pair.second};
        } else {
            const Eigen::Matrix3d axes = StagePrestressAxes(*element->second, *left, *right);
            if (!StagePrestressAnchorRun(tendon, pair.first ? *pair.first : *pair.second, axes, length, run)) continue;
        }
        runs.push_back(run);
        lengths.push_back(length * (run.ratio[1] - run.ratio[0]));
    }
    std::vector<std::array<double, 2>> sums(tendon.distance.size(), {0.0, 0.0});
    std::vector<int> counts(tendon.distance.size(), 0);
    for (size_t k = 0; k < runs.size(); ++k) {
        const StagePrestressRun& run = runs[k];
        const double slopeY = (run.offsetY[1] - run.offsetY[0]) / lengths[k];
        const double slopeZ = (run.offsetZ[1] - run.offsetZ[0]) / lengths[k];
        // An anchor is no point of the tendon: only the crossing takes the chord.
        for (size_t end = 0; end < 2; ++end) {
            if (run.anchor[end]) continue;
            sums[run.point[end]][0] += slopeY;
            sums[run.point[end]][1] += slopeZ;
            ++counts[run.point[end]];
        }
    }
    std::vector<TendonSpan> spans;
    for (size_t k = 0; k < runs.size(); ++k) {
        const StagePrestressRun& run = runs[k];
        const std::array<double, 2> chord{(run.offsetY[1] - run.offsetY[0]) / lengths[k],
                                          (run.offsetZ[1] - run.offsetZ[0]) / lengths[k]};
        const auto at = [&](size_t end) -> TendonCrossing {
            const size_t point = run.point[end];
            const StagePrestressCrossing* crossing = run.crossing[end];
            if (!run.anchor[end] && crossing && crossing->tangent)
                return {force[point], run.offsetY[end], run.offsetZ[end], crossing->slopeY, crossing->slopeZ};
            const double slopeY = run.anchor[end] ? chord[0] : sums[point][0] / counts[point];
            const double slopeZ = run.anchor[end] ? chord[1] : sums[point][1] / counts[point];
            return {force[point], run.offsetY[end], run.offsetZ[end], slopeY, slopeZ};
        };
        TendonSpan span;
        span.element = run.element;
        span.left = at(0);
        span.right = at(1);
        span.start = run.ratio[0];
        span.end = run.ratio[1];
        spans.push_back(span);
    }
    return spans;
}

}  // namespace solver

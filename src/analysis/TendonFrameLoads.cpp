#include "analysis/TendonFrameLoads.h"

#include <Eigen/Dense>
#include <cmath>
#include <map>
#include <unordered_map>

#include "analysis/BeamElement.h"
#include "platform/hostlink/HostLink.h"

namespace solver {

namespace {

// The tendon's tension as a vector in local axes and its point of action.
struct TendonFrameForce {
    Eigen::Vector3d force;
    Eigen::Vector3d point;
};

TendonFrameForce TendonFrameVectors(const TendonCrossing& crossing) {
    Eigen::Vector3d direction(1.0, crossing.slopeY, crossing.slopeZ);
    direction.normalize();
    return {crossing.force * direction, Eigen::Vector3d(0.0, crossing.offsetY, crossing.offsetZ)};
}

// The element's geometry as the solver builds it.
struct TendonFrameElement {
    Eigen::Vector3d left;
    Eigen::Vector3d right;
    Eigen::Matrix3d axes;
    double length = 0.0;
};

// The frame's elements by id; of two with one id, the later in the frame.
std::unordered_map<int, const FrameElement*> TendonFrameElements(const FrameModel& frame) {
    std::unordered_map<int, const FrameElement*> elements;
    elements.reserve(frame.elements.size());
    for (const FrameElement& element : frame.elements) elements[element.id] = &element;
    return elements;
}

bool TendonFrameFind(const std::unordered_map<int, const FrameElement*>& elements, int element,
                     const std::map<int, const FrameNode*>& nodes, TendonFrameElement& out, const FrameElement*& found) {
    const auto at = elements.find(element);
    found = at == elements.end() ? nullptr : at->second;
    if (!found) return false;
    const auto left = nodes.find(found->leftNode);
    const auto right = nodes.find(found->rightNode);
    if (left == nodes.end() || right == nodes.end()) return false;
    out.left = Eigen::Vector3d(left->second->x, left->second->y, left->second->z);
    out.right = Eigen::Vector3d(right->second->x, right->second->y, right->second->z);
    out.length = (out.right - out.left).norm();
    if (!(out.length > 0.0)) return false;
    if (found->givenAxes) {
        for (int row = 0; row < 3; ++row)
            out.axes.row(row) = Eigen::Vector3d(found->axes[3 * row], found->axes[3 * row + 1], found->axes[3 * row + 2]);
    } else {
        out.axes = BeamElement(out.left, out.right, found->stiffness).Axes();
    }
    return true;
}

NodalLoad TendonFrameNodal(int node, const Eigen::Matrix3d& axes, const Eigen::Vector3d& force,
                           const Eigen::Vector3d& moment) {
    const Eigen::Vector3d globalForce = axes.transpose() * force;
    const Eigen::Vector3d globalMoment = axes.transpose() * moment;
    return {node, {globalForce.x(), globalForce.y(), globalForce.z(), globalMoment.x(), globalMoment.y(), globalMoment.z()}};
}

}  // namespace

Six TendonPrimaryForce(const TendonCrossing& crossing) {
    const TendonFrameForce t = TendonFrameVectors(crossing);
    const double N = t.force.x();
    const double Qy = t.force.y();
    const double Qz = t.force.z();
    return {N, Qy, Qz, crossing.offsetZ * Qy - crossing.offsetY * Qz, crossing.offsetZ * N, crossing.offsetY * N};
}

LoadCaseResult TendonPrimaryEffect(const FrameModel& frame, const std::vector<TendonSpan>& spans) {
    LoadCaseResult result;
    std::map<int, size_t> index;
    for (const FrameElement& element : frame.elements) {
        index[element.id] = result.elements.size();
        result.elements.push_back({element.id, {}, {}});
    }
    for (const FrameSupport& support : frame.supports) result.supports.push_back({support.node, {}, {}});
    for (const TendonSpan& span : spans) {
        const auto found = index.find(span.element);
        if (found == index.end()) continue;
        ElementResult& element = result.elements[found->second];
        const Six left = span.start > 0.0 ? Six{} : TendonPrimaryForce(span.left);
        const Six right = span.end < 1.0 ? Six{} : TendonPrimaryForce(span.right);
        for (size_t k = 0; k < left.size(); ++k) {
            element.left.force[k] += left[k];
            element.right.force[k] += right[k];
        }
    }
    return result;
}

TendonFramePlaces::TendonFramePlaces(const FrameModel& frame) : m_elements(TendonFrameElements(frame)) {
    for (const FrameNode& node : frame.nodes) m_nodes[node.id] = &node;
}

bool TendonEquivalentLoads(const FrameModel& frame, const std::vector<TendonSpan>& spans, LoadCase& out) {
    return TendonEquivalentLoads(TendonFramePlaces(frame), spans, out);
}

bool TendonEquivalentLoads(const TendonFramePlaces& frame, const std::vector<TendonSpan>& spans, LoadCase& out) {
    const std::map<int, const FrameNode*>& nodes = frame.Nodes();
    const std::unordered_map<int, const FrameElement*>& elements = frame.Elements();
    for (const TendonSpan& span : spans) {
        TendonFrameElement geometry;
        const FrameElement* element = nullptr;
        if (!TendonFrameFind(elements, span.element, nodes, geometry, element)) {
            vn_print_info(hostlink::kMessageDataError, "荷载工况 %s: 钢束经过的单元 %d 不在结构中", out.name.c_str(),
                          span.element);
            return false;
        }
        if (!(span.start >= 0.0 && span.start < span.end && span.end <= 1.0)) {
            vn_print_info(hostlink::kMessageDataError, "荷载工况 %s: 钢束在单元 %d 内的起止位置 %g 至 %g 无效",
                          out.name.c_str(), span.element, span.start, span.end);
            return false;
        }
        const TendonFrameForce left = TendonFrameVectors(span.left);
        const TendonFrameForce right = TendonFrameVectors(span.right);
        // The concrete takes the tendon's tension at the left end of its run
        // and gives it on at the right one (local axes, moments about the
        // points on the axis where the run ends).
        const Eigen::Vector3d leftMoment = left.point.cross(left.force);
        const Eigen::Vector3d rightMoment = right.point.cross(right.force);
        // An anchor inside the element gives its force there, on the axis.
        const auto give = [&](double ratio, int node, const Eigen::Vector3d& force, const Eigen::Vector3d& moment) {
            if (ratio <= 0.0 || ratio >= 1.0) {
                out.nodalLoads.push_back(TendonFrameNodal(node, geometry.axes, force, moment));
                return;
            }
            const Six values{force.x(), force.y(), force.z(), moment.x(), moment.y(), moment.z()};
            out.elementLoads.push_back({span.element, true, ratio, ratio, values, values});
        };
        give(span.start, element->leftNode, left.force, leftMoment);
        give(span.end, element->rightNode, -right.force, -rightMoment);
        // What the tendon does along its run (friction, curvature) is the
        // rest that brings the element's share to equilibrium; a straight run
        // of constant force has none.
        const double L = geometry.length * (span.end - span.start);
        const Eigen::Vector3d along(L, 0.0, 0.0);
        const Eigen::Vector3d restForce = right.force - left.force;
        const Eigen::Vector3d restMoment =
            rightMoment - leftMoment + along.cross(right.force) - (along / 2.0).cross(restForce);
        if (restForce.norm() == 0.0 && restMoment.norm() == 0.0) continue;
        ElementLoad spread;
        spread.element = span.element;
        spread.local = true;
        spread.start = span.start;
        spread.end = span.end;
        spread.startValues = {restForce.x() / L,  restForce.y() / L,  restForce.z() / L,
                              restMoment.x() / L, restMoment.y() / L, restMoment.z() / L};
        spread.endValues = spread.startValues;
        out.elementLoads.push_back(spread);
    }
    return true;
}

}  // namespace solver

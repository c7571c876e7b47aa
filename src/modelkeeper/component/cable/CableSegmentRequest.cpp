#include "modelkeeper/component/cable/CableSegmentRequest.h"

#include <map>

#include "platform/hangspan/CShape_Finding_3D.h"

namespace {

// The closure of span and drop the finder may leave, in metres.
constexpr double kFinderTolerance = 0.001;
constexpr int kSegmentNumber = 1;
constexpr int kStartPoint = 0;
constexpr int kEndPoint = 1;

span_direction SpanDirection(int kind) {
    return kind == span_direction_y || kind == span_direction_z ? static_cast<span_direction>(kind)
                                                                 : span_direction_x;
}

}  // namespace

bool CalcUnstressedLength(const CableSegmentRequest& request, double& length) {
    length = 0.0;
    cable_info info;
    info.segments.emplace(kSegmentNumber, CSegment_3D(SpanDirection(request.kind), kSegmentNumber, request.E,
                                                      request.weight, request.area, kStartPoint, kEndPoint));
    info.point_x = {{kStartPoint, request.start.x}, {kEndPoint, request.end.x}};
    info.start_anchor = {kStartPoint, request.start.y, request.start.z};
    info.end_anchor = {kEndPoint, request.end.y, request.end.z};
    CShape_Finding_3D finder;
    if (!finder.set_eps(kFinderTolerance)) return false;
    std::map<int, node_yz_info> nodes;
    std::map<int, cable_result> cables;
    std::map<int, sling_result> slings;
    const span_direction direction = span_direction_x;
    const Eigen::Vector3d force(request.H, 0, 0);
    const Eigen::Vector3d up(0, 0, 1);
    const Eigen::Vector3d normal(request.normal.x, request.normal.y, request.normal.z);
    const bool inextensible = false;
    if (!finder.Solve_side_anchor(info, direction, force, up, normal, nodes, cables, slings, inextensible))
        return false;
    for (const auto& [number, result] : cables) {
        if (result.status != 1) continue;
        length = result.unstressed_length;
        return true;
    }
    return false;
}

#pragma once
// The shape finder of cables anchored at both ends: the elastic catenary of
// each segment in the vertical plane through its chord, under the segment's
// own weight, for a given horizontal force.
#include <map>

#include <Eigen/Core>

#include "platform/hangspan/cable_info.h"

class CShape_Finding_3D {
public:
    CShape_Finding_3D();
    ~CShape_Finding_3D();

    // The closure (m) a solution may keep at most; false, the tolerance
    // unchanged, for a value that is not a positive finite number.
    bool set_eps(const double& eps);
    double eps() const { return m_dEps; }

    // Finds the segment between the two anchors. force: the force at the
    // start whose part across up is the horizontal force H (N); up: the
    // upward direction; normal: the normal of the cable's plane. The
    // outputs are emptied first; on success they hold the two anchors' points
    // and the segment's result (status 1), and the slings' map stays empty.
    // With inextensible set, the cable does not stretch. False, the outputs
    // empty, for H not above 0, a span across up of about 0, E·A not above
    // 0, input that is not finite, more than one segment, any sling, or a
    // closure still above the tolerance after the iterations.
    bool Solve_side_anchor(const cable_info& info, const span_direction& direction, const Eigen::Vector3d& force,
                           const Eigen::Vector3d& up, const Eigen::Vector3d& normal,
                           std::map<int, node_yz_info>& nodes, std::map<int, cable_result>& cables,
                           std::map<int, sling_result>& slings, const bool& inextensible);

private:
    double m_dEps = 1e-3;
};

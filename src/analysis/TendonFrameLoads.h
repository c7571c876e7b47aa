#pragma once
// What post-tensioned tendons do to a frame: the primary forces of the
// tendon force in the concrete section at each element end, and the
// equivalent loads on the frame (anchor and deviation forces at the nodes,
// the change of the tendon force along each element spread over it) whose
// solve gives the total effect. The secondary effect is the total less the
// primary one. Units N, m; element end values in the solver's section-force
// convention (N > 0 compression, My > 0 sagging, Qz = dMy/dx).
#include <map>
#include <unordered_map>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"

namespace solver {

// A tendon where it crosses one end section of an element, in the element's
// local axes: its tension (N, above zero where it is stressed), its offset
// from the section's centroid along local y and z (m) and its slope
// dy/dx and dz/dx.
struct TendonCrossing {
    double force = 0.0;
    double offsetY = 0.0;
    double offsetZ = 0.0;
    double slopeY = 0.0;
    double slopeZ = 0.0;
};

// One tendon's run through one element, from the left end to the right.
// A tendon anchored inside the element runs from or to its anchor only:
// `start` and `end` are where its run begins and ends, as ratios of the
// element's length from the left node (0 and 1 where it passes both end
// sections), and `left` or `right` is then the tendon at its anchor.
struct TendonSpan {
    int element = 0;
    TendonCrossing left;
    TendonCrossing right;
    double start = 0.0;
    double end = 1.0;
};

// The section forces N, Qy, Qz, T, My, Mz that the tendon puts into the
// concrete section it crosses: its tension t along the tendon's direction,
// at its offset r, taken in compression: N = t·x, Qy = t·y, Qz = t·z,
// My = ez·N, Mz = ey·N, T = ez·Qy − ey·Qz.
Six TendonPrimaryForce(const TendonCrossing& crossing);

// The primary effect of the spans on the frame's elements: the end forces
// of every element end section that a span runs through (the spans of one
// element add; the end beyond an anchor inside the element takes none), the
// other elements zero, no displacements and no support forces.
LoadCaseResult TendonPrimaryEffect(const FrameModel& frame, const std::vector<TendonSpan>& spans);

// The equivalent loads of the spans as one load case: per span, the
// tendon's force on the left node and its opposite on the right node
// (global axes), or at its anchor as a point force and moment on the
// element where it is anchored inside it, and, where the two ends differ
// (friction, a change of direction or offset), the rest that keeps the
// element's share in equilibrium, spread evenly over the run in local axes. A span whose
// element or nodes the frame lacks is reported and gives false.
bool TendonEquivalentLoads(const FrameModel& frame, const std::vector<TendonSpan>& spans, LoadCase& out);

// The frame's nodes and elements by id as the equivalent loads find them
// (of two with one id, the later in the frame): made once for the many
// tendons of a frame, where each tendon's loads made them anew. The frame
// must outlive it.
class TendonFramePlaces {
public:
    explicit TendonFramePlaces(const FrameModel& frame);
    const std::map<int, const FrameNode*>& Nodes() const { return m_nodes; }
    const std::unordered_map<int, const FrameElement*>& Elements() const { return m_elements; }

private:
    std::map<int, const FrameNode*> m_nodes;
    std::unordered_map<int, const FrameElement*> m_elements;
};

// The same on the places of the frame.
bool TendonEquivalentLoads(const TendonFramePlaces& frame, const std::vector<TendonSpan>& spans, LoadCase& out);

}  // namespace solver

#include "modelkeeper/component/curve/NodeOutlines.h"

#include <cmath>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "platform/common/CompareTools.h"

namespace {

// Two bottoms closer than this make one point of the bottom line.
constexpr double kOutlineBottomStep = 0.001;
// The side GetSectionInst takes for the section ending at a node (left)
// and the one starting there (right).
constexpr int kOutlineLeftHand = 1;
constexpr int kOutlineRightHand = 0;
// Nodes per task: two rectangles each.
constexpr std::size_t kOutlineNodesPerTask = 64;

bool ReadRect(const CVND_CompNode& node, int side, CVnRect2D& rect) {
    const CVND_SectionInst* section = node.GetSectionInst(side);
    return section && section->GetRect2D(rect);
}

// Calls read(k, node) for every node there is: on the calling thread, or in
// groups on every thread with the caller's tolerance.
template <class Read>
void ReadEachNode(const std::vector<std::unique_ptr<CVND_CompNode>>& nodes, NodeReading reading, Read read) {
    if (reading == NodeReading::CallingThread) {
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            if (const CVND_CompNode* node = nodes[k].get()) read(k, *node);
        }
        return;
    }
    const double precision = compare_tools::m_precision;
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, nodes.size(), kOutlineNodesPerTask),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          const compare_tools::precision_guard tolerance(precision);
                          for (std::size_t k = part.begin(); k != part.end(); ++k) {
                              if (const CVND_CompNode* node = nodes[k].get()) read(k, *node);
                          }
                      });
}

}  // namespace

std::vector<NodeOutline> ReadNodeOutlines(const std::vector<std::unique_ptr<CVND_CompNode>>& nodes,
                                          NodeReading reading) {
    std::vector<NodeOutline> outlines(nodes.size());
    ReadEachNode(nodes, reading, [&](std::size_t k, const CVND_CompNode& node) {
        NodeOutline& outline = outlines[k];
        outline.hasLeft = ReadRect(node, kOutlineLeftHand, outline.left);
        outline.hasRight = ReadRect(node, kOutlineRightHand, outline.right);
        outline.x = node.GetRealXStart();
    });
    return outlines;
}

std::vector<CDblPoint> TopLineOf(const std::vector<NodeOutline>& outlines) {
    std::vector<CDblPoint> points;
    for (const NodeOutline& outline : outlines) {
        if (outline.hasLeft) points.emplace_back(outline.x, outline.left.GetMaxY());
    }
    return points;
}

std::vector<CDblPoint> BottomLineOf(const std::vector<NodeOutline>& outlines) {
    std::vector<CDblPoint> points;
    for (const NodeOutline& outline : outlines) {
        if (outline.hasLeft) points.emplace_back(outline.x, outline.left.GetMinY());
        if (!outline.hasRight) continue;
        if (points.empty() || std::fabs(points.back().y - outline.right.GetMinY()) > kOutlineBottomStep)
            points.emplace_back(outline.x, outline.right.GetMinY());
    }
    return points;
}

std::vector<CDblPoint> CentreLineOf(const std::vector<std::unique_ptr<CVND_CompNode>>& nodes, NodeReading reading) {
    struct Centroid {
        bool found = false;
        double x = 0.0;
        double y = 0.0;
    };
    std::vector<Centroid> centroids(nodes.size());
    ReadEachNode(nodes, reading, [&](std::size_t k, const CVND_CompNode& node) {
        const CVND_SectionInst* section = node.GetSectionInst(kOutlineLeftHand);
        if (!section) return;
        double x = 0.0;
        section->GetCentroid(x, centroids[k].y, true);
        centroids[k].x = node.GetRealXStart();
        centroids[k].found = true;
    });
    std::vector<CDblPoint> points;
    for (const Centroid& centroid : centroids) {
        if (centroid.found) points.emplace_back(centroid.x, centroid.y);
    }
    return points;
}

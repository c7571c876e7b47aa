#pragma once
// The bounding rectangles of the sections at a curve component's nodes, read
// once for the lines that sample them all: reading a rectangle locks its
// instance, and lines sampled side by side on two threads would take the
// lock of every instance in turn from both.
#include <memory>
#include <vector>

#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnRect2D.h"

class CVND_CompNode;

struct NodeOutline {
    // The section ending at the node (left) and the one starting there.
    bool hasLeft = false;
    bool hasRight = false;
    CVnRect2D left;
    CVnRect2D right;
    // The node's station along the component.
    double x = 0.0;
};

// Where the nodes are read: on every thread, or on the calling thread alone,
// as a query must that may run inside a parallel loop, perhaps under its
// caller's lock, and so may not start a loop of its own.
enum class NodeReading { EveryThread, CallingThread };

// One record per node, in node order.
std::vector<NodeOutline> ReadNodeOutlines(const std::vector<std::unique_ptr<CVND_CompNode>>& nodes,
                                          NodeReading reading);

// One point per node whose left-hand section has a rectangle, at its top.
std::vector<CDblPoint> TopLineOf(const std::vector<NodeOutline>& outlines);

// The bottoms of the left-hand and then the right-hand section of every
// node, the right-hand one only where it differs from the point before.
std::vector<CDblPoint> BottomLineOf(const std::vector<NodeOutline>& outlines);

// The centroid of every node's left-hand section at the node's station.
std::vector<CDblPoint> CentreLineOf(const std::vector<std::unique_ptr<CVND_CompNode>>& nodes, NodeReading reading);

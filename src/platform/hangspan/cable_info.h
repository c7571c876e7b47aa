#pragma once
// The input and output records of the shape finder.
#include <cstddef>
#include <map>

#include "platform/hangspan/CSegment_3D.h"

// An anchored end: the point's number and its two coordinates across the
// span direction (m).
struct anchor_info {
    int point = 0;
    double y = 0.0;
    double z = 0.0;
};

struct cable_info {
    // The segments by number.
    std::map<int, CSegment_3D> segments;
    // The coordinate along the span direction of each point by number (m).
    std::map<int, double> point_x;
    anchor_info start_anchor;
    anchor_info end_anchor;
    // Point loads of slings hanging at points, by point number (N).
    std::map<int, double> sling_loads;
};

// A found point: its two coordinates across the span direction (m).
struct node_yz_info {
    double y = 0.0;
    double z = 0.0;
};

// The state of one segment once found; forces in N, lengths in m. The
// vertical forces are the supports' reactions on the cable, upwards.
struct cable_result {
    int segment = 0;
    // 1 when the segment was found.
    int status = 0;
    double horizontal_force = 0.0;
    double start_vertical_force = 0.0;
    double end_vertical_force = 0.0;
    double start_tension = 0.0;
    double end_tension = 0.0;
    double chord_length = 0.0;
    // What is left of the closure of the span and the drop.
    double closure = 0.0;
    double unstressed_length = 0.0;
};

// Callers that read the record by its layout find these two there.
static_assert(offsetof(cable_result, status) == 4);
static_assert(offsetof(cable_result, unstressed_length) == 64);

struct sling_result {
    double force = 0.0;
    double unstressed_length = 0.0;
};

#pragma once
// The global axis a cable spans along: the shape finder's point maps hold the
// coordinate along it, the anchor records the two others in cyclic order
// (for x: y and z; for y: z and x; for z: x and y).
enum span_direction : int {
    span_direction_x = 0,
    span_direction_y = 1,
    span_direction_z = 2,
};

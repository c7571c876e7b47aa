#pragma once

// Node and element records of a section mesh, shared by the mesher, the
// section property engine and the section meshes of the model. Nodes and
// elements are numbered from 1.

#include <cstdint>

struct SectionMeshNode
{
    std::int32_t id = 0;
    double y = 0.0;  // first coordinate
    double z = 0.0;  // second coordinate
};

// A linear triangle with its corners counter-clockwise.
struct SectionMeshElement
{
    std::int32_t id = 0;
    std::int32_t node1 = 0;
    std::int32_t node2 = 0;
    std::int32_t node3 = 0;
    double weight = 1.0;  // factor on every integral over the element
    std::int32_t tag = 1;  // carried for the callers, never read by the engine
};

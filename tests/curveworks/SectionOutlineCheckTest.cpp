// The check every outline passes before it is meshed, and the mesher's
// refusal of what the check refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "curveworks/section/CSectionMesh.h"
#include "curveworks/section/SectionOutlineCheck.h"

namespace {

using section_outline::Ring;

TEST(SectionOutlineCheck, RefusesWhatTheMesherCannotTake) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Ring square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const struct {
        const char* name;
        std::vector<Ring> rings;
        bool sound;
    } cases[] = {
        {"a square", {square}, true},
        {"a square with a hole", {square, {{100, 100}, {200, 100}, {200, 200}}}, true},
        {"a plate 1 mm thick", {{{0, 0}, {40000, 0}, {40000, 1}, {0, 1}}}, true},
        {"at the largest coordinate", {{{1e8, 0}, {1e8 - 10, 0}, {1e8, 10}}}, true},
        {"no ring", {}, false},
        {"a coordinate not a number", {{{0, 0}, {nan, 0}, {0, 10}}}, false},
        {"an infinite coordinate", {{{0, 0}, {HUGE_VAL, 0}, {0, 10}}}, false},
        {"x at 1e20", {{{1e20, 0}, {1e20, 1000}, {1e20 + 1e6, 1000}}}, false},
        {"two distinct points", {{{0, 0}, {10, 0}, {10, 0}, {0, 0}}}, false},
        {"all on one line", {{{0, 0}, {10, 10}, {20, 20}, {5, 5}}}, false},
        {"a hole on one line", {square, {{100, 100}, {200, 100}, {300, 100}}}, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(section_outline::FindFault(row.rings).IsEmpty(), row.sound) << row.name;
    }
}

TEST(SectionOutlineCheck, TheMesherRefusesAFarOutlineWithoutMeshing) {
    CSectionMesh::NodeVector nodes;
    for (const auto& [y, z] : Ring{{1e20, 0}, {1e20, 1000}, {1.00000000000001e20, 1000}}) {
        CSectionMesh::node node;
        node.id = static_cast<int>(nodes.size()) + 1;
        node.y = y;
        node.z = z;
        nodes.push_back(node);
    }
    CSectionMesh::IndexList boundary{1, 2, 3};
    CSectionMesh::IndexLists holes;
    std::vector<CSectionMesh::ele> elements;
    CSectionMesh mesher;
    EXPECT_FALSE(mesher.Mesh(nodes, boundary, holes, 10, elements, false));
    EXPECT_TRUE(elements.empty());
    EXPECT_EQ(boundary.size(), 3u);  // the caller's data as they were
}

}  // namespace

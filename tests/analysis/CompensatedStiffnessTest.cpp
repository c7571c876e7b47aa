#include "analysis/CompensatedStiffness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace compensated_stiffness_test {

using solver::frame_system::CompensatedStiffness;

// K = [[1 + e + 2⁻⁸⁰ (two parts), −(1 + 2e)], [−(1 + 2e), 1]] with e = 2⁻⁵²,
// and u = c · (1 + e, 1) for a power of two c, no loads. Summed in doubles
// both rows round to a wrong figure (the first to nothing); exactly:
//   row 0: −[(1 + e + 2⁻⁸⁰)(1 + e) − (1 + 2e)] c = −(e² + 2⁻⁸⁰(1 + e)) c
//          = −(2⁻⁸⁰ + 2⁻¹⁰⁴ + 2⁻¹³²) c, a double exactly (53 bits from 2⁻⁸⁰
//          to 2⁻¹³²);
//   row 1: −[−(1 + 2e)(1 + e) + 1] c = (3e + 2e²) c = (3 · 2⁻⁵² + 2⁻¹⁰³) c,
//          a double exactly (53 bits from 2⁻⁵¹ to 2⁻¹⁰³).
// In the rows' own order and swapped (row 0 at place 1), one block of four
// columns and two, each column with its own c, on both ways of finding a
// product's error: every residual is the exact one, at its row's place.
TEST(CompensatedStiffness, ResidualsAreExactWhereDoublesCancelToNothing) {
    const double e = std::ldexp(1.0, -52);
    for (const std::vector<int>& order : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
        CompensatedStiffness stiffness;
        stiffness.Build(2, {{0, 0, 1.0 + e}, {0, 1, -(1.0 + 2.0 * e)}, {1, 0, -(1.0 + 2.0 * e)}, {1, 1, 1.0},
                            {0, 0, std::ldexp(1.0, -80)}});
        stiffness.Reorder(order);
        for (const int blocks : {1, 2}) {
            const int columns = 4 * blocks;
            const auto at = [&](int row, int c) { return static_cast<size_t>(order[static_cast<size_t>(row)] * columns + c); };
            std::vector<double> loads(static_cast<size_t>(2 * columns), 0.0), displacements(loads.size()),
                residual(loads.size());
            for (int c = 0; c < columns; ++c) {
                const double scale = std::ldexp(1.0, c - 3);
                displacements[at(0, c)] = scale * (1.0 + e);
                displacements[at(1, c)] = scale;
            }
            for (const auto products :
                 {CompensatedStiffness::Products::Fastest, CompensatedStiffness::Products::SplitHalves}) {
                stiffness.ResidualBlocks(loads.data(), displacements.data(), residual.data(), blocks, products);
                for (int c = 0; c < columns; ++c) {
                    const double scale = std::ldexp(1.0, c - 3);
                    EXPECT_EQ(residual[at(0, c)],
                              -(std::ldexp(1.0, -80) + std::ldexp(1.0, -104) + std::ldexp(1.0, -132)) * scale)
                        << order[0] << " " << blocks << " " << c;
                    EXPECT_EQ(residual[at(1, c)], (3.0 * e + std::ldexp(1.0, -103)) * scale)
                        << order[0] << " " << blocks << " " << c;
                }
            }
        }
    }
}

}  // namespace compensated_stiffness_test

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
// Seven columns, six of them asked for (a block of four and one of two),
// each with its own c, on both ways of finding a product's error.
TEST(CompensatedStiffness, ResidualsAreExactWhereDoublesCancelToNothing) {
    const double e = std::ldexp(1.0, -52);
    CompensatedStiffness stiffness;
    stiffness.Build(2, {{0, 0, 1.0 + e}, {0, 1, -(1.0 + 2.0 * e)}, {1, 0, -(1.0 + 2.0 * e)}, {1, 1, 1.0},
                        {0, 0, std::ldexp(1.0, -80)}});
    Eigen::MatrixXd loads = Eigen::MatrixXd::Zero(2, 7);
    Eigen::MatrixXd displacements(2, 7);
    for (int c = 0; c < 7; ++c) {
        const double scale = std::ldexp(1.0, c - 3);
        displacements(0, c) = scale * (1.0 + e);
        displacements(1, c) = scale;
    }
    const std::vector<Eigen::Index> asked{0, 2, 3, 4, 5, 6};
    for (const auto products : {CompensatedStiffness::Products::Fastest, CompensatedStiffness::Products::SplitHalves}) {
        Eigen::MatrixXd residual;
        stiffness.Residual(loads, displacements, asked, residual, products);
        ASSERT_EQ(residual.cols(), 6);
        for (Eigen::Index a = 0; a < 6; ++a) {
            const double scale = std::ldexp(1.0, static_cast<int>(asked[static_cast<size_t>(a)]) - 3);
            EXPECT_EQ(residual(0, a), -(std::ldexp(1.0, -80) + std::ldexp(1.0, -104) + std::ldexp(1.0, -132)) * scale) << a;
            EXPECT_EQ(residual(1, a), (3.0 * e + std::ldexp(1.0, -103)) * scale) << a;
        }
    }
}

// The same matrix in the factor's order and layout: its rows swapped
// (row 0 at place 1), eight columns side by side in two blocks, each with
// its own c: every residual is the exact one above, at its row's place.
TEST(CompensatedStiffness, ReorderedBlocksKeepTheExactResiduals) {
    const double e = std::ldexp(1.0, -52);
    CompensatedStiffness stiffness;
    stiffness.Build(2, {{0, 0, 1.0 + e}, {0, 1, -(1.0 + 2.0 * e)}, {1, 0, -(1.0 + 2.0 * e)}, {1, 1, 1.0},
                        {0, 0, std::ldexp(1.0, -80)}});
    const std::vector<int> order{1, 0};
    stiffness.Reorder(order);
    constexpr int kColumns = 8;
    std::vector<double> loads(2 * kColumns, 0.0), displacements(2 * kColumns), residual(2 * kColumns);
    for (int c = 0; c < kColumns; ++c) {
        const double scale = std::ldexp(1.0, c - 3);
        displacements[static_cast<size_t>(order[0] * kColumns + c)] = scale * (1.0 + e);
        displacements[static_cast<size_t>(order[1] * kColumns + c)] = scale;
    }
    for (const auto products : {CompensatedStiffness::Products::Fastest, CompensatedStiffness::Products::SplitHalves}) {
        stiffness.ResidualBlocks(loads.data(), displacements.data(), residual.data(), 2, products);
        for (int c = 0; c < kColumns; ++c) {
            const double scale = std::ldexp(1.0, c - 3);
            EXPECT_EQ(residual[static_cast<size_t>(order[0] * kColumns + c)],
                      -(std::ldexp(1.0, -80) + std::ldexp(1.0, -104) + std::ldexp(1.0, -132)) * scale)
                << c;
            EXPECT_EQ(residual[static_cast<size_t>(order[1] * kColumns + c)], (3.0 * e + std::ldexp(1.0, -103)) * scale)
                << c;
        }
    }
}

}  // namespace compensated_stiffness_test

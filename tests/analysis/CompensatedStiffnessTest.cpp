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

}  // namespace compensated_stiffness_test

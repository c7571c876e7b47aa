// Both extremes of a line placed in one pass into placements reused from
// line to line, and the effects of several lines summed at once over the
// loaded positions alone.
#include "analysis/LaneLoading.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace lane_loading_test {

struct BothCase {
    const char* name;
    std::vector<double> distances;
    std::vector<double> line;
    std::size_t piecePositions;
    // Under the maximum's and the minimum's placement: the effect on the
    // line itself and on a line of ones (q × loaded length + P).
    double maximumOnLine, maximumOnOnes, minimumOnLine, minimumOnOnes;
};

// Forty 1 m cubic pieces, more than the placer makes side by side at once,
// positions at each metre's ends and thirds, η = x − 30 up to x = 35 and
// 40 − x beyond (straight on every piece, so the cubics are the line).
// Maximum: η > 0 on 30 < x < 40, ∫ η dx = 10 × 5 / 2 = 25, P at the peak
// x = 35 (η = 5): 25 + 500 = 525; ones: 10 + 100 = 110. Minimum: η < 0 on
// x < 30, ∫ η dx = −30 × 30 / 2 = −450, P at x = 0 (η = −30): −450 − 3000 =
// −3450; ones: 30 + 100 = 130.
BothCase TentOfManyPieces() {
    BothCase tent{"many pieces", {}, {}, 4, 525.0, 110.0, -3450.0, 130.0};
    for (int piece = 0; piece < 40; ++piece) {
        for (int j = 0; j < 4; ++j) {
            const double x = piece + j / 3.0;
            tent.distances.push_back(x);
            tent.line.push_back(x <= 35.0 ? x - 30.0 : 40.0 - x);
        }
    }
    return tent;
}

// q = 1 N/m, P = 100 N.
TEST(LaneLoading, BothExtremesInOnePassIntoReusedPlacements) {
    const BothCase cases[] = {
        TentOfManyPieces(),
        // One 8 m cubic piece, η = t³ − t/4 (values 0, −5/108, 7/54, 3/4):
        // η > 0 for t > 1/2, 8 × ∫ η dt from 1/2 to 1 = 1.125, P at t = 1
        // (0.75): 76.125; ones: 8 × 1/2 + 100 = 104. η < 0 below: 8 ×
        // (−1/64) = −0.125, P where η′ = 3t² − 1/4 = 0, t = 1/√12, η =
        // t/12 − t/4 = −1/(6√12): −0.125 − 100/(6√12); ones: 4 + 100 = 104.
        {"cubic", {0.0, 8.0 / 3.0, 16.0 / 3.0, 8.0}, {0.0, -5.0 / 108.0, 7.0 / 54.0, 0.75}, 4,
         76.125, 104.0, -0.125 - 100.0 / (6.0 * std::sqrt(12.0)), 104.0},
        // Two 10 m straight pieces: −1, −1 and 0, 1e-13. The second is
        // rounding beside the first (below 1e-12 × 1) and takes no uniform
        // load, yet its end is the only positive value: P alone stands
        // there, 100 × 1e-13 = 1e-11; ones: 100. The minimum loads the first
        // piece, 10 × 1/2 = 5 on each end, and P at its first end: −5 − 5 −
        // 100 = −110; ones: 110.
        {"lone concentrated load", {0.0, 10.0, 10.0, 20.0}, {-1.0, -1.0, 0.0, 1e-13}, 2,
         1e-11, 100.0, -110.0, 110.0},
    };
    solver::LanePlacement maximum, minimum;
    // Left from a longer line, so that a stale weight or stretch would show.
    solver::LanePlacer({0.0, 1.0, 2.0, 3.0, 4.0, 5.0}, std::vector<double>(6, 1.0))
        .PlaceBoth({1.0, 2.0, 3.0, 3.0, 2.0, 1.0}, 1.0, 100.0, maximum, minimum);
    for (const BothCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> ones(c.line.size(), 1.0);
        const solver::LanePlacer placer(c.distances, ones, c.piecePositions);
        placer.PlaceBoth(c.line, 1.0, 100.0, maximum, minimum);
        const std::array<const std::vector<double>*, 2> lines{&c.line, &ones};
        const auto onMaximum = maximum.Effects(lines);
        const auto onMinimum = minimum.Effects(lines);
        EXPECT_NEAR(onMaximum[0], c.maximumOnLine, 1e-9 * std::fabs(c.maximumOnLine));
        EXPECT_NEAR(onMaximum[1], c.maximumOnOnes, 1e-9);
        EXPECT_NEAR(onMinimum[0], c.minimumOnLine, 1e-9);
        EXPECT_NEAR(onMinimum[1], c.minimumOnOnes, 1e-9);
        // The loaded positions alone give each sum to the bit, and each
        // extreme is the one-sided placement's.
        for (const auto* placement : {&maximum, &minimum}) {
            const auto effects = placement->Effects(lines);
            EXPECT_EQ(effects[0], placement->Effect(c.line));
            EXPECT_EQ(effects[1], placement->Effect(ones));
        }
        EXPECT_EQ(placer.Place(c.line, 1, 1.0, 100.0).weights, maximum.weights);
        EXPECT_EQ(placer.Place(c.line, -1, 1.0, 100.0).weights, minimum.weights);
    }
}

}  // namespace lane_loading_test

#pragma once
// The design code's lane load on an influence line: a uniform load on every
// part of the deck where the line, times the transverse distribution
// factor, has the sign of the extreme sought, and a concentrated load where
// that product is largest, the first place of equal largest values. The line
// comes in pieces, one a deck element, of evenly spaced positions: within a
// piece it is the polynomial through them (a straight line through two, the
// cubic through four), the factor runs straight between the piece's ends,
// and two pieces meet at one distance, where the line may jump.
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CGuiFanP0;

namespace solver {

// The lane load of a live-load pattern for a span: the uniform load (N/m),
// the concentrated load (N), the factor on the concentrated load for shears
// and vertical reactions, and the longitudinal reduction factor of the span.
struct LaneLoadValues {
    double uniform = 0.0;
    double concentrated = 0.0;
    double shearFactor = 1.0;
    double longitudinal = 1.0;
};

// The code's values for the pattern's grade ("公路-I级" or "公路-II级") and
// the span (m). False with a message naming what the code lacks.
bool GetLaneLoadValues(const CGuiFanP0& code, const CString& pattern, double span, LaneLoadValues& values);

// The code's factor for loading the given number of lanes at once, from a
// live load's "lanes,factor;..." text; 0 when the text gives none for it.
double GetLaneFactor(const CString& laneFactors, int lanes);

// A placement of the lane load: per position of the line, the weight (N
// per unit of the line's value) with which the position's value enters the
// effect, so that every other line under the same placement gives its
// concurrent value as the same weighted sum.
struct LanePlacement {
    // A stretch of the uniform load: from and to (m along the deck), N/m.
    struct Part {
        double from = 0.0;
        double to = 0.0;
        double load = 0.0;
    };
    std::vector<double> weights;
    // The stretches of positions [from, to) that bear a load, ascending and
    // apart: every weight outside them is 0.
    std::vector<std::pair<std::size_t, std::size_t>> loaded;
    std::vector<Part> uniformParts;
    // The concentrated load (N) and where it stands (m), when placed.
    bool concentrated = false;
    double concentratedAt = 0.0;
    double concentratedLoad = 0.0;
    double Effect(const std::vector<double>& line) const;
    // The effects of several lines at once, each the sum Effect makes, term
    // by term in the same order, over the loaded stretches alone: a weight
    // of 0 adds nothing to a sum of finite values, so the lines' values must
    // be finite. Lines of another size than the weights take Effect.
    template <std::size_t N>
    std::array<double, N> Effects(const std::array<const std::vector<double>*, N>& lines) const;
};

template <std::size_t N>
std::array<double, N> LanePlacement::Effects(const std::array<const std::vector<double>*, N>& lines) const {
    std::array<double, N> sums{};
    std::array<const double*, N> values{};
    for (std::size_t k = 0; k < N; ++k) {
        if (lines[k]->size() != weights.size()) {
            for (std::size_t n = 0; n < N; ++n) sums[n] = Effect(*lines[n]);
            return sums;
        }
        values[k] = lines[k]->data();
    }
    for (const auto& [from, to] : loaded) {
        for (std::size_t i = from; i < to && i < weights.size(); ++i) {
            const double weight = weights[i];
            for (std::size_t k = 0; k < N; ++k) sums[k] += weight * values[k][i];
        }
    }
    return sums;
}

// Places the uniform and concentrated loads (N/m, N) for the extreme of the
// sign (+1 or -1) of the line given at the distances (m, ascending), with
// the transverse factor of each position, in pieces of piecePositions
// positions (2 to 15; no load placed otherwise). The uniform load's parts
// are cut where the product changes sign and integrated exactly; the
// concentrated load stands at the product's largest value, inside a piece
// where it peaks there; no part and no concentrated load where the product
// never has the sign.
LanePlacement PlaceLaneLoad(const std::vector<double>& distances, const std::vector<double>& factors,
                            const std::vector<double>& line, int sign, double uniform, double concentrated,
                            std::size_t piecePositions = 2);

// The same for many lines at the same distances and factors: what the
// pieces share whatever the line is made once. Place may be called from
// several threads at once.
class LanePlacer {
public:
    LanePlacer(const std::vector<double>& distances, const std::vector<double>& factors,
               std::size_t piecePositions = 2);
    ~LanePlacer();
    LanePlacer(const LanePlacer&) = delete;
    LanePlacer& operator=(const LanePlacer&) = delete;
    LanePlacement Place(const std::vector<double>& line, int sign, double uniform, double concentrated) const;
    // Both extremes of the line, the maximum (sign +1) and the minimum (−1),
    // each as Place gives it, in one pass over the line's pieces; the
    // placements' storage is reused, each as a placement left it (no
    // weight outside its loaded stretches).
    void PlaceBoth(const std::vector<double>& line, double uniform, double concentrated, LanePlacement& maximum,
                   LanePlacement& minimum) const;

private:
    struct Shared;
    std::unique_ptr<Shared> m_shared;
};

}  // namespace solver

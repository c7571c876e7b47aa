#include "analysis/LaneLoading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "analysis/LaneLoadingPolynomial.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CVLGuiFanRule.h"

namespace solver {

namespace {

constexpr double LaneLoadingNewtonsPerKilonewton = 1e3;
// The code gives the uniform load of the first grade; the other grade is a
// share of it.
constexpr const char* LaneLoadingFirstGrade = "公路-I级";
constexpr const char* LaneLoadingUniform = "车道荷载均布荷载标准值";
constexpr const char* LaneLoadingConcentrated = "公路-I级车道荷载集中荷载标准值";
constexpr const char* LaneLoadingGrade = "车道荷载等级系数";
constexpr const char* LaneLoadingShear = "车道荷载集中荷载剪力效应系数";
constexpr const char* LaneLoadingLongitudinal = "车道荷载纵向折减系数";

void LaneLoadingMissing(const CGuiFanP0& code, const char* name, const CString& pattern) {
    vn_print_info(hostlink::kMessageDataError, "规范\"%s\"没有给出\"%s\"(%s)", code.m_strName.GetString(), name,
                  pattern.GetString());
}

using namespace lane_loading;

// What one piece is whatever the line: its positions' indices, its length
// (m), the factor as a polynomial in t, and per position the factor times
// the position's basis and that product's integral over the whole piece.
// The whole integrals, which nearly every loaded piece of every line reads,
// lie in the shape itself: the shapes are then read in one sweep, where
// a list of their own for each missed the cache on every piece.
struct LaneLoadingShape {
    size_t first = 0;
    size_t count = 0;
    double length = 0.0;
    LaneLoadingPolynomial factor;
    LaneLoadingList<LaneLoadingMostPositions> wholeIntegrals;
    std::vector<LaneLoadingPolynomial> factorBases;
};

LaneLoadingShape LaneLoadingMakeShape(const std::vector<double>& distances, const std::vector<double>& factors,
                                      size_t first, const std::vector<LaneLoadingPolynomial>& bases) {
    LaneLoadingShape shape;
    shape.first = first;
    shape.count = bases.size();
    const size_t last = first + shape.count - 1;
    shape.length = distances[last] - distances[first];
    shape.factor = {factors[first], factors[last] - factors[first]};
    for (const LaneLoadingPolynomial& basis : bases) {
        shape.factorBases.push_back(LaneLoadingProduct(shape.factor, basis));
        shape.wholeIntegrals.push_back(LaneLoadingIntegral(shape.factorBases.back(), 0.0, 1.0));
    }
    return shape;
}

// The line on one piece as a polynomial in t, times the factor: the
// product whose sign the maximum follows; the minimum follows its negative.
void LaneLoadingLineProduct(const LaneLoadingShape& shape, const std::vector<double>& line,
                            const std::vector<LaneLoadingPolynomial>& bases, LaneLoadingPolynomial& product) {
    const size_t count = shape.count;
    LaneLoadingPolynomial piece(count, 0.0);
    for (size_t j = 0; j < count; ++j) {
        for (size_t k = 0; k < count; ++k) piece[k] += line[shape.first + j] * bases[j][k];
    }
    product = LaneLoadingProduct(shape.factor, piece);
}

// The positions of a piece: its shape's, known when compiling for a fixed
// product.
size_t LaneLoadingCount(const LaneLoadingShape& shape, const LaneLoadingPolynomial&) { return shape.count; }
template <size_t Size>
constexpr size_t LaneLoadingCount(const LaneLoadingShape&, const LaneLoadingFixed<Size>&) {
    return Size - 1;
}

// The product's values at the piece's positions and, last, at its middle.
LaneLoadingPolynomial LaneLoadingPieceValues(const LaneLoadingShape& shape, const LaneLoadingPolynomial& product) {
    LaneLoadingPolynomial values;
    for (size_t j = 0; j < shape.count; ++j)
        values.push_back(LaneLoadingValue(product, static_cast<double>(j) / static_cast<double>(shape.count - 1)));
    values.push_back(LaneLoadingValue(product, 0.5));
    return values;
}

// The product as a general polynomial, for the rarer searches of turns
// and sign changes.
template <typename Polynomial>
LaneLoadingPolynomial LaneLoadingGeneral(const Polynomial& p) {
    LaneLoadingPolynomial general;
    for (const double c : p) general.push_back(c);
    return general;
}

// The range of a product's Bernstein coefficients, made when first asked
// for and then shared by both extremes.
template <typename Polynomial>
class LaneLoadingRange {
public:
    explicit LaneLoadingRange(const Polynomial& p) : m_p(p) {}
    double Lowest() { return Make(), m_lowest; }
    double Highest() { return Make(), m_highest; }
    // The highest of sign × p: the negative's coefficients are the
    // coefficients' negatives, and the bound on rounding is the same.
    double Highest(int sign) { return sign > 0 ? Highest() : -Lowest(); }
    // As LaneLoadingKeepsSide, which holds for p when it holds for −p.
    bool KeepsSide(double rounding) { return Lowest() >= -rounding || Highest() <= rounding; }

private:
    void Make() {
        if (m_made) return;
        LaneLoadingBernsteinRange(m_p, m_lowest, m_highest);
        m_made = true;
    }
    const Polynomial& m_p;
    bool m_made = false;
    double m_lowest = 0.0, m_highest = 0.0;
};

// A run of fixed pieces of one line made side by side: per piece its
// product, the product's values at the positions and the middle, the range
// of its Bernstein coefficients and factor × line at the positions, each
// in the arithmetic of LaneLoadingLineProduct, LaneLoadingPieceValues and
// LaneLoadingBernsteinRange, term by term. The loops run over the pieces
// innermost: one piece's sums wait on each other, many pieces' do not, and
// most pieces of a line need nothing more than these.
struct LaneLoadingBlock {
    static constexpr size_t Pieces = 32;
    static constexpr size_t Positions = LaneLoadingFixedPositions;
    static constexpr size_t Size = Positions + 1;
    using Row = std::array<double, Pieces>;
    std::array<Row, Size> product;     // [power][piece]
    std::array<Row, Size> values;      // [position, the middle last][piece]
    std::array<Row, Positions> sided;  // factor × line, [position][piece]
    Row largest;                       // the largest size of the values at the positions
    Row lowest, highest;               // the Bernstein range, its margin included
    Row sidedLowest, sidedHighest;     // the least and largest of factor × line, NaN left out
    // Whether the product's slope keeps its side, as LaneLoadingKeepsSide
    // shows it: no turn inside.
    std::array<bool, Pieces> monotone;

    LaneLoadingFixedProduct Product(size_t piece) const {
        LaneLoadingFixedProduct p;
        for (size_t k = 0; k < Size; ++k) p[k] = product[k][piece];
        return p;
    }
};

// The Bernstein ranges of the pieces' polynomials of Size coefficients,
// coefficients[power][piece], as LaneLoadingBernsteinRange makes each.
template <size_t Size>
void LaneLoadingBlockRanges(const std::array<LaneLoadingBlock::Row, Size>& coefficients, LaneLoadingBlock::Row& lowest,
                            LaneLoadingBlock::Row& highest) {
    constexpr size_t degree = Size - 1;
    const auto& ratios = LaneLoadingBernsteinRatios()[degree];
    for (size_t p = 0; p < LaneLoadingBlock::Pieces; ++p) {
        double magnitude = 0.0;
        LaneLoadingEach<Size>([&](auto k) __attribute__((always_inline)) { magnitude += std::fabs(coefficients[k][p]); });
        const double margin = LaneLoadingMarginOf(magnitude, degree);
        double low = std::numeric_limits<double>::infinity();
        double high = -low;
        LaneLoadingEach<Size>([&](auto i) __attribute__((always_inline)) {
            double coefficient = 0.0;
            LaneLoadingEach<decltype(i)::value + 1>(
                [&](auto k) __attribute__((always_inline)) { coefficient += ratios[i][k] * coefficients[k][p]; });
            low = std::min(low, coefficient);
            high = std::max(high, coefficient);
        });
        lowest[p] = low - margin;
        highest[p] = high + margin;
    }
}

// Makes the block of the pieces whose positions start at line and factors
// (Positions a piece), their factors' values at the start and rises along
// them at starts and rises.
void LaneLoadingMakeBlock(const double* line, const double* factors, const double* starts, const double* rises,
                          const std::vector<LaneLoadingPolynomial>& bases, LaneLoadingBlock& block) {
    constexpr size_t n = LaneLoadingBlock::Pieces, m = LaneLoadingBlock::Positions, size = LaneLoadingBlock::Size;
    std::array<LaneLoadingBlock::Row, m> piece;
    LaneLoadingEach<m>([&](auto k) __attribute__((always_inline)) {
        std::array<double, m> basis;
        for (size_t j = 0; j < m; ++j) basis[j] = bases[j][k];
        for (size_t p = 0; p < n; ++p) {
            double sum = 0.0;
            LaneLoadingEach<m>([&](auto j) __attribute__((always_inline)) { sum += line[p * m + j] * basis[j]; });
            piece[k][p] = sum;
        }
    });
    for (size_t p = 0; p < n; ++p) {
        const double start = starts[p], rise = rises[p];
        LaneLoadingEach<m>([&](auto j) __attribute__((always_inline)) { block.product[j][p] = 0.0 + start * piece[j][p]; });
        LaneLoadingEach<m>([&](auto j) __attribute__((always_inline)) {
            if constexpr (j + 1 < m)
                block.product[j + 1][p] += rise * piece[j][p];
            else
                block.product[j + 1][p] = 0.0 + rise * piece[j][p];
        });
    }
    LaneLoadingEach<size>([&](auto j) __attribute__((always_inline)) {
        const double at = j < m ? static_cast<double>(j) / static_cast<double>(m - 1) : 0.5;
        for (size_t p = 0; p < n; ++p) {
            double value = 0.0;
            LaneLoadingEach<size>(
                [&](auto k) __attribute__((always_inline)) { value = value * at + block.product[size - 1 - k][p]; });
            block.values[j][p] = value;
        }
    });
    LaneLoadingBlockRanges(block.product, block.lowest, block.highest);
    // The slope as LaneLoadingDerivative makes it, and its side as
    // LaneLoadingKeepsSide(slope, 0) shows it.
    std::array<LaneLoadingBlock::Row, m> slope;
    LaneLoadingEach<m>([&](auto k) __attribute__((always_inline)) {
        for (size_t p = 0; p < n; ++p) slope[k][p] = static_cast<double>(k + 1) * block.product[k + 1][p];
    });
    LaneLoadingBlock::Row slopeLowest, slopeHighest;
    LaneLoadingBlockRanges(slope, slopeLowest, slopeHighest);
    constexpr double rounding = 0.0;
    for (size_t p = 0; p < n; ++p) block.monotone[p] = slopeLowest[p] >= -rounding || slopeHighest[p] <= rounding;
    for (size_t p = 0; p < n; ++p) {
        double largest = 0.0;
        LaneLoadingEach<m>(
            [&](auto j) __attribute__((always_inline)) { largest = std::max(largest, std::fabs(block.values[j][p])); });
        block.largest[p] = largest;
    }
    LaneLoadingEach<m>([&](auto j) __attribute__((always_inline)) {
        for (size_t p = 0; p < n; ++p) block.sided[j][p] = factors[p * m + j] * line[p * m + j];
    });
    for (size_t p = 0; p < n; ++p) {
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        LaneLoadingEach<m>([&](auto j) __attribute__((always_inline)) {
            lowest = std::min(lowest, block.sided[j][p]);
            highest = std::max(highest, block.sided[j][p]);
        });
        block.sidedLowest[p] = lowest;
        block.sidedHighest[p] = highest;
    }
}

// The distance (m) at the ratio t of the piece, its ends exactly.
double LaneLoadingDistanceAt(const std::vector<double>& distances, const LaneLoadingShape& shape, double t) {
    if (t <= 0.0) return distances[shape.first];
    if (t >= 1.0) return distances[shape.first + shape.count - 1];
    return distances[shape.first] + t * shape.length;
}

// Marks the positions [from, to) as loaded, the stretches kept ascending
// and apart.
void LaneLoadingMarkLoaded(LanePlacement& placement, size_t from, size_t to) {
    auto& loaded = placement.loaded;
    // The pieces come in order: a stretch mostly goes on from the last one
    // or starts past it, where the search below would find the same.
    if (loaded.empty() || loaded.back().second < from) {
        loaded.emplace_back(from, to);
        return;
    }
    if (loaded.back().first <= from) {
        loaded.back().second = std::max(loaded.back().second, to);
        return;
    }
    auto at = std::lower_bound(loaded.begin(), loaded.end(), from,
                               [](const std::pair<size_t, size_t>& stretch, size_t value) { return stretch.second < value; });
    if (at == loaded.end() || at->first > to) {
        loaded.insert(at, {from, to});
        return;
    }
    at->first = std::min(at->first, from);
    at->second = std::max(at->second, to);
    while (std::next(at) != loaded.end() && std::next(at)->first <= at->second) {
        at->second = std::max(at->second, std::next(at)->second);
        loaded.erase(std::next(at));
    }
}

// The uniform load on the whole piece when sign × the product's value at
// its middle is positive: the stretches' placement below for the cuts 0
// and 1 alone.
void LaneLoadingPlaceWhole(const std::vector<double>& distances, const LaneLoadingShape& shape, double middle,
                           int sign, double uniform, LanePlacement& placement) {
    if (sign * middle <= 0.0) return;
    for (size_t j = 0; j < shape.count; ++j)
        placement.weights[shape.first + j] += uniform * shape.length * shape.wholeIntegrals[j];
    LaneLoadingMarkLoaded(placement, shape.first, shape.first + shape.count);
    const double from = distances[shape.first];
    const double to = distances[shape.first + shape.count - 1];
    if (!placement.uniformParts.empty() && placement.uniformParts.back().to == from)
        placement.uniformParts.back().to = to;
    else
        placement.uniformParts.push_back({from, to, uniform});
}

// The uniform load on the stretches between the cuts where sign × the
// product is positive; middle is the product's value at the piece's
// middle.
template <typename Polynomial>
void LaneLoadingPlaceStretches(const std::vector<double>& distances, const LaneLoadingShape& shape,
                               const Polynomial& product, double middle, int sign, const LaneLoadingPlaces& cuts,
                               double uniform, LanePlacement& placement) {
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double a = cuts[k], b = cuts[k + 1];
        const double value = a == 0.0 && b == 1.0 ? middle : LaneLoadingValue(product, (a + b) / 2.0);
        if (!(b > a) || sign * value <= 0.0) continue;
        for (size_t j = 0; j < shape.count; ++j) {
            // The whole piece's integral made once for every line.
            const double integral =
                a == 0.0 && b == 1.0 ? shape.wholeIntegrals[j] : LaneLoadingIntegral(shape.factorBases[j], a, b);
            placement.weights[shape.first + j] += uniform * shape.length * integral;
        }
        LaneLoadingMarkLoaded(placement, shape.first, shape.first + shape.count);
        const double from = LaneLoadingDistanceAt(distances, shape, a);
        const double to = LaneLoadingDistanceAt(distances, shape, b);
        // A stretch that goes on from the one before joins it.
        if (!placement.uniformParts.empty() && placement.uniformParts.back().to == from)
            placement.uniformParts.back().to = to;
        else
            placement.uniformParts.push_back({from, to, uniform});
    }
}

// The positions of a piece of count positions as ratios along it.
LaneLoadingPlaces LaneLoadingPositionPlaces(size_t count) {
    LaneLoadingPlaces places;
    for (size_t j = 0; j < count; ++j) places.push_back(static_cast<double>(j) / static_cast<double>(count - 1));
    return places;
}

// Where sign × the product peaks in the piece: its positions, and the
// places inside where its slope changes sign, ascending; places within
// rounding of a position are that position.
template <typename Polynomial>
LaneLoadingPlaces LaneLoadingPeakCandidates(const LaneLoadingShape& shape, const Polynomial& product, int sign) {
    LaneLoadingPlaces candidates = LaneLoadingPositionPlaces(shape.count);
    if (shape.length > 0.0) {
        constexpr double rounding = 1e-9;
        LaneLoadingPlaces turns;
        // As LaneLoadingRoots: no turn where the slope keeps its side.
        const auto slope = LaneLoadingDerivative(product);
        if (slope.size() >= 2 && !LaneLoadingKeepsSide(slope, 0.0))
            LaneLoadingRootsBetween(LaneLoadingGeneral(slope), sign, 0.0, 1.0, 0.0, turns);
        for (const double t : turns) {
            const bool atPosition = std::any_of(candidates.begin(), candidates.end(),
                                                [t](double c) { return std::fabs(c - t) <= rounding; });
            if (!atPosition) candidates.push_back(t);
        }
        std::sort(candidates.begin(), candidates.end());
    }
    return candidates;
}

// A place where the peak may stand in a piece of a number of positions:
// the ratio along it, the position nearest and whether it stands there.
struct LaneLoadingCandidate {
    double t = 0.0;
    size_t index = 0;
    bool atPosition = false;
};

LaneLoadingCandidate LaneLoadingCandidateAt(double t, size_t positions) {
    const double position = t * static_cast<double>(positions - 1);
    const size_t index = static_cast<size_t>(std::lround(position));
    return {t, index, std::fabs(position - static_cast<double>(index)) < 1e-12};
}

// The largest value of one extreme so far: its value, the piece and the
// ratio in it, and the position it stands on (the positions' count inside
// a piece).
struct LaneLoadingPeak {
    bool found = false;
    double largest = 0.0;
    double at = 0.0;
    size_t index = 0;
    const LaneLoadingShape* shape = nullptr;
};

// The largest size of factor × line over the first count positions, and
// whether those values of the line are all 0 (a value is ±0 when its bits
// but the sign are), in one pass: the largest is the same in any order
// (NaN left out), so that running ones side by side serve.
double LaneLoadingScale(const double* factors, const double* line, size_t count, bool& zeros) {
    constexpr size_t lanes = 8;
    std::array<double, lanes> largest{};
    std::array<std::uint64_t, lanes> bits{};
    size_t i = 0;
    for (; i + lanes <= count; i += lanes) {
        for (size_t k = 0; k < lanes; ++k) {
            largest[k] = std::max(largest[k], std::fabs(factors[i + k] * line[i + k]));
            bits[k] |= std::bit_cast<std::uint64_t>(line[i + k]) << 1;
        }
    }
    for (; i < count; ++i) {
        largest[0] = std::max(largest[0], std::fabs(factors[i] * line[i]));
        bits[0] |= std::bit_cast<std::uint64_t>(line[i]) << 1;
    }
    std::uint64_t any = 0;
    for (const std::uint64_t value : bits) any |= value;
    zeros = any == 0;
    return *std::max_element(largest.begin(), largest.end());
}

// The extremes a placement is made for: +1 the maximum, −1 the minimum.
constexpr std::array<int, 2> LaneLoadingSigns{1, -1};

// A placement made anew: a placement of the same size holds weights only
// on its loaded stretches, which alone are cleared.
void LaneLoadingReset(LanePlacement& placement, size_t positions) {
    std::vector<double>& weights = placement.weights;
    if (weights.size() == positions) {
        for (const auto& [from, to] : placement.loaded)
            std::fill(weights.begin() + static_cast<long>(std::min(from, positions)),
                      weights.begin() + static_cast<long>(std::min(to, positions)), 0.0);
    } else {
        weights.assign(positions, 0.0);
    }
    placement.loaded.clear();
    placement.uniformParts.clear();
    placement.concentrated = false;
    placement.concentratedAt = 0.0;
    placement.concentratedLoad = 0.0;
}

}  // namespace

bool GetLaneLoadValues(const CGuiFanP0& code, const CString& pattern, double span, LaneLoadValues& values) {
    const CGuiFanFactorRow* grade = code.m_FactorColl.Find(LaneLoadingGrade, pattern);
    if (!grade || grade->m_strCase != pattern) {
        LaneLoadingMissing(code, LaneLoadingGrade, pattern);
        return false;
    }
    const CGuiFanFactorRow* uniform = code.m_FactorColl.Find(LaneLoadingUniform, LaneLoadingFirstGrade);
    const CGuiFanFactorRow* shear = code.m_FactorColl.Find(LaneLoadingShear, CString());
    double concentrated = 0.0, longitudinal = 0.0;
    const char* missing = !uniform ? LaneLoadingUniform
                          : !shear ? LaneLoadingShear
                          : !code.m_FormulaColl.Evaluate(LaneLoadingConcentrated, {span}, concentrated)
                              ? LaneLoadingConcentrated
                          : !code.m_FormulaColl.Evaluate(LaneLoadingLongitudinal, {span}, longitudinal)
                              ? LaneLoadingLongitudinal
                              : nullptr;
    if (missing) {
        LaneLoadingMissing(code, missing, pattern);
        return false;
    }
    values.uniform = uniform->m_dValue * grade->m_dValue * LaneLoadingNewtonsPerKilonewton;
    values.concentrated = concentrated * grade->m_dValue * LaneLoadingNewtonsPerKilonewton;
    values.shearFactor = shear->m_dValue;
    values.longitudinal = longitudinal;
    return true;
}

double GetLaneFactor(const CString& laneFactors, int lanes) {
    for (const auto& [count, factor] : CVLGuiFanRuleTool::Divide2(laneFactors)) {
        if (static_cast<int>(std::lround(count)) == lanes) return factor;
    }
    return 0.0;
}

double LanePlacement::Effect(const std::vector<double>& line) const {
    double sum = 0.0;
    for (size_t i = 0; i < weights.size() && i < line.size(); ++i) sum += weights[i] * line[i];
    return sum;
}

struct LanePlacer::Shared {
    std::vector<double> distances;
    std::vector<double> factors;
    size_t piecePositions = 2;
    std::vector<LaneLoadingPolynomial> bases;
    std::vector<LaneLoadingShape> shapes;
    // The shapes' factors at their starts and their rises, side by side for
    // the blocks of fixed pieces, 0 past the last shape to a whole block.
    std::vector<double> factorStarts, factorRises;
    // The peak's candidates in a fixed piece without a turn.
    std::array<LaneLoadingCandidate, LaneLoadingFixedPositions> positionCandidates;

    // Places the load for the extremes whose placement is given, [0] the
    // maximum and [1] the minimum, each piece of the line made once for
    // both.
    void Place(const std::vector<double>& line, double uniform, double concentrated,
               const std::array<LanePlacement*, 2>& placements) const;
    // The uniform load on the parts of the piece where sign × the product
    // is positive; a piece whose values are only rounding beside the
    // largest of the line takes none.
    template <typename Polynomial>
    void PlaceUniform(const LaneLoadingShape& shape, const Polynomial& product, LaneLoadingRange<Polynomial>& range,
                      double uniform, double noise, const std::array<LanePlacement*, 2>& placements) const;
    // The same once the piece is known to bear a load: whether sign × the
    // product may change sign in it and its value at the middle.
    template <typename Polynomial>
    void PlaceUniformSides(const LaneLoadingShape& shape, const Polynomial& product, bool oneSide, double middle,
                           double uniform, double noise, const std::array<LanePlacement*, 2>& placements) const;
    // Takes the piece's largest value of sign × the product when it passes
    // the largest so far.
    template <typename Polynomial>
    void SeekPeak(const LaneLoadingShape& shape, const Polynomial& product, LaneLoadingRange<Polynomial>& range,
                  int sign, const std::vector<double>& line, size_t count, LaneLoadingPeak& peak) const;
    // The same once the bounds have not shown that nothing passes.
    template <typename Polynomial>
    void SearchPeak(const LaneLoadingShape& shape, const Polynomial& product, int sign,
                    const std::vector<double>& line, size_t count, LaneLoadingPeak& peak) const;
    // Takes each candidate in turn that passes the largest so far.
    template <typename Polynomial, typename Candidates>
    void TakeCandidates(const LaneLoadingShape& shape, const Polynomial& product, const Candidates& candidates,
                        int sign, const std::vector<double>& line, size_t count, LaneLoadingPeak& peak) const;
    // The pieces of the line in turn, their products of the given kind.
    template <typename Polynomial>
    void PlacePieces(const std::vector<double>& line, double uniform, double noise, size_t count,
                     const std::array<LanePlacement*, 2>& placements, std::array<LaneLoadingPeak, 2>& peaks) const;
    // The same for fixed pieces, made a block at a time; piece by piece,
    // each test reads what the block made in the same arithmetic.
    void PlaceFixedPieces(const std::vector<double>& line, double uniform, double noise, size_t count,
                          const std::array<LanePlacement*, 2>& placements,
                          std::array<LaneLoadingPeak, 2>& peaks) const;
    void PlaceBlock(const LaneLoadingBlock& block, size_t first, size_t pieces, const std::vector<double>& line,
                    double uniform, double noise, size_t count, const std::array<LanePlacement*, 2>& placements,
                    std::array<LaneLoadingPeak, 2>& peaks) const;
    void PlaceConcentrated(const LaneLoadingPeak& peak, double concentrated, size_t count,
                           LanePlacement& placement) const;
};

template <typename Polynomial>
void LanePlacer::Shared::PlaceUniform(const LaneLoadingShape& shape, const Polynomial& product,
                                      LaneLoadingRange<Polynomial>& range, double uniform, double noise,
                                      const std::array<LanePlacement*, 2>& placements) const {
    if (!(shape.length > 0.0)) return;  // a jump
    const size_t positions = LaneLoadingCount(shape, product);
    const auto values = LaneLoadingPieceValues(shape, product);
    double largest = 0.0;
    for (size_t j = 0; j < positions; ++j) largest = std::max(largest, std::fabs(values[j]));
    if (!(largest > noise)) return;
    const bool oneSide = product.size() < 2 || range.KeepsSide(noise);
    PlaceUniformSides(shape, product, oneSide, values[positions], uniform, noise, placements);
}

template <typename Polynomial>
void LanePlacer::Shared::PlaceUniformSides(const LaneLoadingShape& shape, const Polynomial& product, bool oneSide,
                                           double middle, double uniform, double noise,
                                           const std::array<LanePlacement*, 2>& placements) const {
    for (size_t s = 0; s < placements.size(); ++s) {
        if (!placements[s]) continue;
        if (oneSide) {
            LaneLoadingPlaceWhole(distances, shape, middle, LaneLoadingSigns[s], uniform, *placements[s]);
            continue;
        }
        LaneLoadingPlaces cuts{0.0};
        LaneLoadingRootsBetween(LaneLoadingGeneral(product), LaneLoadingSigns[s], 0.0, 1.0, noise, cuts);
        cuts.push_back(1.0);
        LaneLoadingPlaceStretches(distances, shape, product, middle, LaneLoadingSigns[s], cuts, uniform,
                                  *placements[s]);
    }
}

template <typename Polynomial>
void LanePlacer::Shared::SeekPeak(const LaneLoadingShape& shape, const Polynomial& product,
                                  LaneLoadingRange<Polynomial>& range, int sign, const std::vector<double>& line,
                                  size_t count, LaneLoadingPeak& peak) const {
    const size_t first = shape.first;
    const size_t positions = LaneLoadingCount(shape, product);
    // A piece none of whose values can pass the largest so far gives no
    // candidate: its turns need not be sought.
    const double passes = peak.largest * (1.0 + 1e-9) + 1e-300;
    bool below = true;
    for (size_t j = 0; j < positions && below; ++j)
        below = !(sign * factors[first + j] * line[first + j] > passes);
    if (below && product.size() > 1) below = !(range.Highest(sign) > passes);
    if (!below) SearchPeak(shape, product, sign, line, count, peak);
}

template <typename Polynomial>
void LanePlacer::Shared::SearchPeak(const LaneLoadingShape& shape, const Polynomial& product, int sign,
                                    const std::vector<double>& line, size_t count, LaneLoadingPeak& peak) const {
    const size_t positions = LaneLoadingCount(shape, product);
    const LaneLoadingPlaces places = LaneLoadingPeakCandidates(shape, product, sign);
    std::array<LaneLoadingCandidate, 2 * LaneLoadingMostPositions + 2> candidates;
    for (size_t c = 0; c < places.size(); ++c) candidates[c] = LaneLoadingCandidateAt(places[c], positions);
    TakeCandidates(shape, product, std::span<const LaneLoadingCandidate>(candidates.data(), places.size()), sign,
                   line, count, peak);
}

template <typename Polynomial, typename Candidates>
void LanePlacer::Shared::TakeCandidates(const LaneLoadingShape& shape, const Polynomial& product,
                                        const Candidates& candidates, int sign, const std::vector<double>& line,
                                        size_t count, LaneLoadingPeak& peak) const {
    const size_t first = shape.first;
    for (const LaneLoadingCandidate& candidate : candidates) {
        const size_t index = candidate.index;
        // At a position its own value, as the solve gave it.
        const double value = candidate.atPosition ? sign * factors[first + index] * line[first + index]
                                                  : sign * LaneLoadingValue(product, candidate.t);
        if (value > peak.largest * (1.0 + 1e-9) + 1e-300) {
            peak.largest = value;
            peak.at = candidate.t;
            peak.index = candidate.atPosition ? first + index : count;
            peak.shape = &shape;
            peak.found = true;
        }
    }
}

void LanePlacer::Shared::PlaceConcentrated(const LaneLoadingPeak& peak, double concentrated, size_t count,
                                           LanePlacement& placement) const {
    if (!peak.found) return;
    const LaneLoadingShape& shape = *peak.shape;
    if (peak.index < count) {
        placement.weights[peak.index] += concentrated * factors[peak.index];
        placement.concentratedAt = distances[peak.index];
        LaneLoadingMarkLoaded(placement, peak.index, peak.index + 1);
    } else {
        const double factor = LaneLoadingValue(shape.factor, peak.at);
        for (size_t j = 0; j < shape.count; ++j)
            placement.weights[shape.first + j] += concentrated * factor * LaneLoadingValue(bases[j], peak.at);
        placement.concentratedAt = LaneLoadingDistanceAt(distances, shape, peak.at);
        LaneLoadingMarkLoaded(placement, shape.first, shape.first + shape.count);
    }
    placement.concentrated = true;
    placement.concentratedLoad = concentrated;
}

template <typename Polynomial>
void LanePlacer::Shared::PlacePieces(const std::vector<double>& line, double uniform, double noise, size_t count,
                                     const std::array<LanePlacement*, 2>& placements,
                                     std::array<LaneLoadingPeak, 2>& peaks) const {
    Polynomial product;
    for (const LaneLoadingShape& shape : shapes) {
        if (shape.first + piecePositions > count) break;
        LaneLoadingLineProduct(shape, line, bases, product);
        LaneLoadingRange<Polynomial> range(product);
        PlaceUniform(shape, product, range, uniform, noise, placements);
        for (size_t s = 0; s < placements.size(); ++s) {
            if (placements[s]) SeekPeak(shape, product, range, LaneLoadingSigns[s], line, count, peaks[s]);
        }
    }
}

void LanePlacer::Shared::PlaceFixedPieces(const std::vector<double>& line, double uniform, double noise, size_t count,
                                          const std::array<LanePlacement*, 2>& placements,
                                          std::array<LaneLoadingPeak, 2>& peaks) const {
    constexpr size_t n = LaneLoadingBlock::Pieces, m = LaneLoadingBlock::Positions;
    const size_t pieces = std::min(shapes.size(), count / m);
    LaneLoadingBlock block;
    for (size_t first = 0; first < pieces; first += n) {
        const size_t here = std::min(n, pieces - first);
        const double* values = line.data() + first * m;
        const double* factorValues = factors.data() + first * m;
        // The last, short block made from copies filled with zeros to its
        // size; the pieces past the line are made and never read.
        std::array<double, n * m> lineTail, factorTail;
        if (here < n) {
            std::fill(std::copy(values, values + here * m, lineTail.begin()), lineTail.end(), 0.0);
            std::fill(std::copy(factorValues, factorValues + here * m, factorTail.begin()), factorTail.end(), 0.0);
            values = lineTail.data();
            factorValues = factorTail.data();
        }
        LaneLoadingMakeBlock(values, factorValues, factorStarts.data() + first, factorRises.data() + first, bases,
                             block);
        PlaceBlock(block, first, here, line, uniform, noise, count, placements, peaks);
    }
}

void LanePlacer::Shared::PlaceBlock(const LaneLoadingBlock& block, size_t first, size_t pieces,
                                    const std::vector<double>& line, double uniform, double noise, size_t count,
                                    const std::array<LanePlacement*, 2>& placements,
                                    std::array<LaneLoadingPeak, 2>& peaks) const {
    constexpr size_t m = LaneLoadingBlock::Positions;
    for (size_t p = 0; p < pieces; ++p) {
        const LaneLoadingShape& shape = shapes[first + p];
        // As PlaceUniform.
        if (shape.length > 0.0 && block.largest[p] > noise) {
            const bool oneSide = block.lowest[p] >= -noise || block.highest[p] <= noise;
            PlaceUniformSides(shape, block.Product(p), oneSide, block.values[m][p], uniform, noise, placements);
        }
        // As SeekPeak: sign × (factor × line) is (sign × factor) × line to
        // the bit, a product's rounding being the same on either side of 0.
        for (size_t s = 0; s < placements.size(); ++s) {
            if (!placements[s]) continue;
            const int sign = LaneLoadingSigns[s];
            LaneLoadingPeak& peak = peaks[s];
            const double passes = peak.largest * (1.0 + 1e-9) + 1e-300;
            // Some sign × (factor × line) passes when the largest of them
            // does: the largest for the maximum, the least's negative for the
            // minimum.
            const double sided = sign > 0 ? block.sidedHighest[p] : -block.sidedLowest[p];
            if (!(sided > passes) && !((sign > 0 ? block.highest[p] : -block.lowest[p]) > passes)) continue;
            // Without a turn inside, the candidates are the positions alone.
            if (!(shape.length > 0.0) || block.monotone[p])
                TakeCandidates(shape, block.Product(p), positionCandidates, sign, line, count, peak);
            else
                SearchPeak(shape, block.Product(p), sign, line, count, peak);
        }
    }
}

void LanePlacer::Shared::Place(const std::vector<double>& line, double uniform, double concentrated,
                               const std::array<LanePlacement*, 2>& placements) const {
    for (LanePlacement* placement : placements) {
        if (placement) LaneLoadingReset(*placement, line.size());
    }
    if (piecePositions < 2 || piecePositions > LaneLoadingMostPositions) return;
    // A line of zeros (an effect the load never reaches, as the axial force
    // of a level girder) takes no load: none of its pieces need be made.
    const size_t count = std::min({distances.size(), factors.size(), line.size()});
    bool zeros = true;
    const double scale = LaneLoadingScale(factors.data(), line.data(), count, zeros);
    if (zeros && std::all_of(line.begin() + static_cast<long>(count), line.end(), [](double value) { return value == 0.0; }))
        return;
    // Values below this are rounding beside the line's largest.
    const double noise = 1e-12 * scale;
    // The first of equal largest values: values that the solve makes equal
    // to rounding, as on both ends of one node, count as equal.
    std::array<LaneLoadingPeak, 2> peaks;
    if (piecePositions == LaneLoadingFixedPositions)
        PlaceFixedPieces(line, uniform, noise, count, placements, peaks);
    else
        PlacePieces<LaneLoadingPolynomial>(line, uniform, noise, count, placements, peaks);
    for (size_t s = 0; s < placements.size(); ++s) {
        if (placements[s]) PlaceConcentrated(peaks[s], concentrated, count, *placements[s]);
    }
}

LanePlacer::LanePlacer(const std::vector<double>& distances, const std::vector<double>& factors,
                       size_t piecePositions)
    : m_shared(std::make_unique<Shared>()) {
    Shared& shared = *m_shared;
    shared.distances = distances;
    shared.factors = factors;
    shared.piecePositions = piecePositions;
    if (piecePositions < 2 || piecePositions > LaneLoadingMostPositions) return;
    for (size_t j = 0; j < piecePositions; ++j) shared.bases.push_back(LaneLoadingBasis(j, piecePositions));
    const size_t count = std::min(distances.size(), factors.size());
    for (size_t first = 0; first + piecePositions <= count; first += piecePositions)
        shared.shapes.push_back(LaneLoadingMakeShape(distances, factors, first, shared.bases));
    for (const LaneLoadingShape& shape : shared.shapes) {
        shared.factorStarts.push_back(shape.factor[0]);
        shared.factorRises.push_back(shape.factor[1]);
    }
    const size_t blocks = (shared.shapes.size() + LaneLoadingBlock::Pieces - 1) / LaneLoadingBlock::Pieces;
    shared.factorStarts.resize(blocks * LaneLoadingBlock::Pieces, 0.0);
    shared.factorRises.resize(blocks * LaneLoadingBlock::Pieces, 0.0);
    const LaneLoadingPlaces places = LaneLoadingPositionPlaces(LaneLoadingFixedPositions);
    for (size_t j = 0; j < LaneLoadingFixedPositions; ++j)
        shared.positionCandidates[j] = LaneLoadingCandidateAt(places[j], LaneLoadingFixedPositions);
}

LanePlacer::~LanePlacer() = default;

LanePlacement LanePlacer::Place(const std::vector<double>& line, int sign, double uniform, double concentrated) const {
    LanePlacement placement;
    std::array<LanePlacement*, 2> placements{};
    placements[sign > 0 ? 0 : 1] = &placement;
    m_shared->Place(line, uniform, concentrated, placements);
    return placement;
}

void LanePlacer::PlaceBoth(const std::vector<double>& line, double uniform, double concentrated,
                           LanePlacement& maximum, LanePlacement& minimum) const {
    m_shared->Place(line, uniform, concentrated, {&maximum, &minimum});
}

LanePlacement PlaceLaneLoad(const std::vector<double>& distances, const std::vector<double>& factors,
                            const std::vector<double>& line, int sign, double uniform, double concentrated,
                            size_t piecePositions) {
    return LanePlacer(distances, factors, piecePositions).Place(line, sign, uniform, concentrated);
}

}  // namespace solver

#include "analysis/LaneLoading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <stdexcept>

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

// A short list of doubles kept in place: the placement of one line builds
// a few of them for every piece, and on the heap they cost more than the
// arithmetic they hold.
template <size_t Capacity>
class LaneLoadingList {
public:
    // The values past the size are left unset and never read or copied:
    // clearing the whole capacity each time cost more than the placement.
    LaneLoadingList() {}
    LaneLoadingList(const LaneLoadingList& other) : m_size(other.m_size) {
        std::copy(other.begin(), other.end(), m_values.begin());
    }
    LaneLoadingList& operator=(const LaneLoadingList& other) {
        m_size = other.m_size;
        std::copy(other.begin(), other.end(), m_values.begin());
        return *this;
    }
    LaneLoadingList(std::initializer_list<double> values) {
        for (double value : values) push_back(value);
    }
    LaneLoadingList(size_t count, double value) {
        for (size_t i = 0; i < count; ++i) push_back(value);
    }
    void push_back(double value) {
        if (m_size == Capacity) throw std::length_error("LaneLoadingList");
        m_values[m_size++] = value;
    }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    double& operator[](size_t i) { return m_values[i]; }
    double operator[](size_t i) const { return m_values[i]; }
    double* begin() { return m_values.data(); }
    double* end() { return m_values.data() + m_size; }
    const double* begin() const { return m_values.data(); }
    const double* end() const { return m_values.data() + m_size; }

private:
    std::array<double, Capacity> m_values;
    size_t m_size = 0;
};

// The most positions a piece may have: a polynomial through them and its
// product with the straight factor stay in place.
constexpr size_t LaneLoadingMostPositions = 15;
// A polynomial in the ratio t (0 to 1) along a piece of a line, lowest
// power first.
using LaneLoadingPolynomial = LaneLoadingList<LaneLoadingMostPositions + 1>;
// Places along a piece: its positions and the turns of a polynomial.
using LaneLoadingPlaces = LaneLoadingList<2 * LaneLoadingMostPositions + 2>;

double LaneLoadingValue(const LaneLoadingPolynomial& p, double t) {
    double value = 0.0;
    for (size_t k = p.size(); k-- > 0;) value = value * t + p[k];
    return value;
}

LaneLoadingPolynomial LaneLoadingDerivative(const LaneLoadingPolynomial& p) {
    LaneLoadingPolynomial d;
    for (size_t k = 1; k < p.size(); ++k) d.push_back(static_cast<double>(k) * p[k]);
    return d;
}

LaneLoadingPolynomial LaneLoadingProduct(const LaneLoadingPolynomial& a, const LaneLoadingPolynomial& b) {
    if (a.empty() || b.empty()) return {};
    LaneLoadingPolynomial p(a.size() + b.size() - 1, 0.0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) p[i + j] += a[i] * b[j];
    }
    return p;
}

// The integral of p from a to b.
double LaneLoadingIntegral(const LaneLoadingPolynomial& p, double a, double b) {
    double sum = 0.0;
    double powerA = a, powerB = b;
    for (size_t k = 0; k < p.size(); ++k) {
        sum += p[k] * (powerB - powerA) / static_cast<double>(k + 1);
        powerA *= a;
        powerB *= b;
    }
    return sum;
}

// The polynomial that is 1 at position j of count evenly spaced positions
// from t = 0 to t = 1 and 0 at the others.
LaneLoadingPolynomial LaneLoadingBasis(size_t j, size_t count) {
    LaneLoadingPolynomial basis{1.0};
    const double step = 1.0 / static_cast<double>(count - 1);
    for (size_t i = 0; i < count; ++i) {
        if (i == j) continue;
        const double scale = 1.0 / ((static_cast<double>(j) - static_cast<double>(i)) * step);
        basis = LaneLoadingProduct(basis, {-static_cast<double>(i) * step * scale, scale});
    }
    return basis;
}

// The range of p's Bernstein coefficients over 0 ≤ t ≤ 1, which holds every
// value of p there, widened by a bound on the rounding of the coefficients
// and of p's own evaluation: no value the evaluation gives lies outside.
// C(i,k)/C(n,k) for every degree n a polynomial of a piece may have, as
// the running product (i−k)/(n−k) from k = 0 makes them.
using LaneLoadingRatios = std::array<std::array<std::array<double, LaneLoadingMostPositions + 1>,
                                                LaneLoadingMostPositions + 1>,
                                     LaneLoadingMostPositions + 1>;
const LaneLoadingRatios& LaneLoadingBernsteinRatios() {
    static const LaneLoadingRatios ratios = [] {
        LaneLoadingRatios made{};
        for (size_t degree = 0; degree <= LaneLoadingMostPositions; ++degree) {
            for (size_t i = 0; i <= degree; ++i) {
                double ratio = 1.0;
                for (size_t k = 0; k <= i; ++k) {
                    made[degree][i][k] = ratio;
                    if (k < i) ratio *= static_cast<double>(i - k) / static_cast<double>(degree - k);
                }
            }
        }
        return made;
    }();
    return ratios;
}

void LaneLoadingBernsteinRange(const LaneLoadingPolynomial& p, double& lowest, double& highest) {
    const size_t degree = p.size() - 1;
    double size = 0.0;
    for (const double c : p) size += std::fabs(c);
    const double margin = 8.0 * static_cast<double>(degree + 2) * std::numeric_limits<double>::epsilon() * size;
    // b_i = Σ_{k≤i} C(i,k)/C(n,k) p_k.
    const auto& ratios = LaneLoadingBernsteinRatios()[degree];
    lowest = std::numeric_limits<double>::infinity();
    highest = -lowest;
    for (size_t i = 0; i <= degree; ++i) {
        double coefficient = 0.0;
        for (size_t k = 0; k <= i; ++k) coefficient += ratios[i][k] * p[k];
        lowest = std::min(lowest, coefficient);
        highest = std::max(highest, coefficient);
    }
    lowest -= margin;
    highest += margin;
}

// Whether p stays within one side of the rounding band (≥ −rounding
// everywhere, or ≤ rounding everywhere) over 0 ≤ t ≤ 1, shown by its
// Bernstein coefficients, each side narrowed by the bound on rounding, so
// that no value the evaluation gives can cross it. False when it cannot be
// shown that way.
bool LaneLoadingKeepsSide(const LaneLoadingPolynomial& p, double rounding) {
    double lowest = 0.0, highest = 0.0;
    LaneLoadingBernsteinRange(p, lowest, highest);
    return lowest >= -rounding || highest <= rounding;
}

// Appends, ascending, the places in (a, b) where p changes sign, values
// within the rounding (≥ 0) counting as none: p is monotone between the
// places where its derivative changes sign, and each such stretch whose ends
// differ in sign holds one, found by halving.
void LaneLoadingRoots(const LaneLoadingPolynomial& p, double a, double b, double rounding,
                      LaneLoadingPlaces& roots) {
    if (p.size() < 2) return;
    // A sign change needs values beyond the band on both sides: a piece of
    // a smooth line mostly has none, found without looking for its turns.
    if (a == 0.0 && b == 1.0 && LaneLoadingKeepsSide(p, rounding)) return;
    LaneLoadingPlaces ends{a};
    LaneLoadingRoots(LaneLoadingDerivative(p), a, b, 0.0, ends);
    ends.push_back(b);
    for (size_t k = 0; k + 1 < ends.size(); ++k) {
        double low = ends[k], high = ends[k + 1];
        const double atLow = LaneLoadingValue(p, low), atHigh = LaneLoadingValue(p, high);
        if (!((atLow < -rounding && atHigh > rounding) || (atLow > rounding && atHigh < -rounding))) continue;
        for (;;) {
            const double middle = (low + high) / 2.0;
            if (!(middle > low && middle < high)) break;
            if ((LaneLoadingValue(p, middle) < 0.0) == (atLow < 0.0))
                low = middle;
            else
                high = middle;
        }
        roots.push_back((low + high) / 2.0);
    }
}

// What one piece is whatever the line: its positions' indices, its length
// (m), the factor as a polynomial in t, and per position the factor times
// the position's basis and that product's integral over the whole piece.
struct LaneLoadingShape {
    size_t first = 0;
    size_t count = 0;
    double length = 0.0;
    LaneLoadingPolynomial factor;
    std::vector<LaneLoadingPolynomial> factorBases;
    std::vector<double> wholeIntegrals;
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

// One piece of the line: its shape, the signed line as a polynomial in t
// times the factor.
struct LaneLoadingPiece {
    size_t first = 0;
    size_t count = 0;
    double length = 0.0;
    const LaneLoadingShape* shape = nullptr;
    const std::vector<LaneLoadingPolynomial>* bases = nullptr;  // of the positions, LaneLoadingBasis
    LaneLoadingPolynomial product;
    const LaneLoadingPolynomial& Factor() const { return shape->factor; }
};

LaneLoadingPiece LaneLoadingMakePiece(const LaneLoadingShape& shape, const std::vector<double>& line, int sign,
                                      const std::vector<LaneLoadingPolynomial>& bases) {
    LaneLoadingPiece piece;
    piece.first = shape.first;
    piece.count = shape.count;
    piece.length = shape.length;
    piece.shape = &shape;
    piece.bases = &bases;
    const size_t count = piece.count;
    LaneLoadingPolynomial signedLine(count, 0.0);
    for (size_t j = 0; j < count; ++j) {
        for (size_t k = 0; k < count; ++k) signedLine[k] += sign * line[piece.first + j] * bases[j][k];
    }
    piece.product = LaneLoadingProduct(shape.factor, signedLine);
    return piece;
}

// The distance (m) at the ratio t of the piece, its ends exactly.
double LaneLoadingDistanceAt(const std::vector<double>& distances, const LaneLoadingPiece& piece, double t) {
    if (t <= 0.0) return distances[piece.first];
    if (t >= 1.0) return distances[piece.first + piece.count - 1];
    return distances[piece.first] + t * piece.length;
}

// The uniform load on the parts of the piece where the product has the
// sign; a piece whose values are only rounding beside the largest of the
// line takes none.
void LaneLoadingPlaceUniform(const std::vector<double>& distances, const LaneLoadingPiece& piece, double uniform,
                        double noise, LanePlacement& placement) {
    if (!(piece.length > 0.0)) return;  // a jump
    double largest = 0.0;
    for (size_t j = 0; j < piece.count; ++j)
        largest = std::max(largest, std::fabs(LaneLoadingValue(piece.product, static_cast<double>(j) /
                                                                              static_cast<double>(piece.count - 1))));
    if (!(largest > noise)) return;
    LaneLoadingPlaces cuts{0.0};
    LaneLoadingRoots(piece.product, 0.0, 1.0, noise, cuts);
    cuts.push_back(1.0);
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double a = cuts[k], b = cuts[k + 1];
        if (!(b > a) || LaneLoadingValue(piece.product, (a + b) / 2.0) <= 0.0) continue;
        for (size_t j = 0; j < piece.count; ++j) {
            // The whole piece's integral made once for every line.
            const double integral = a == 0.0 && b == 1.0 ? piece.shape->wholeIntegrals[j]
                                                         : LaneLoadingIntegral(piece.shape->factorBases[j], a, b);
            placement.weights[piece.first + j] += uniform * piece.length * integral;
        }
        const double from = LaneLoadingDistanceAt(distances, piece, a);
        const double to = LaneLoadingDistanceAt(distances, piece, b);
        // A stretch that goes on from the one before joins it.
        if (!placement.uniformParts.empty() && placement.uniformParts.back().to == from)
            placement.uniformParts.back().to = to;
        else
            placement.uniformParts.push_back({from, to, uniform});
    }
}

// Where the product peaks in the piece: its positions, and the places
// inside where its slope changes sign, ascending; places within rounding of
// a position are that position.
LaneLoadingPlaces LaneLoadingPeakCandidates(const LaneLoadingPiece& piece) {
    LaneLoadingPlaces candidates;
    for (size_t j = 0; j < piece.count; ++j)
        candidates.push_back(static_cast<double>(j) / static_cast<double>(piece.count - 1));
    if (piece.length > 0.0) {
        constexpr double rounding = 1e-9;
        LaneLoadingPlaces turns;
        LaneLoadingRoots(LaneLoadingDerivative(piece.product), 0.0, 1.0, 0.0, turns);
        for (const double t : turns) {
            const bool atPosition = std::any_of(candidates.begin(), candidates.end(),
                                                [t](double c) { return std::fabs(c - t) <= rounding; });
            if (!atPosition) candidates.push_back(t);
        }
        std::sort(candidates.begin(), candidates.end());
    }
    return candidates;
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
};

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
}

LanePlacer::~LanePlacer() = default;

LanePlacement LanePlacer::Place(const std::vector<double>& line, int sign, double uniform, double concentrated) const {
    const Shared& shared = *m_shared;
    const std::vector<double>& distances = shared.distances;
    const std::vector<double>& factors = shared.factors;
    const size_t piecePositions = shared.piecePositions;
    LanePlacement placement;
    const size_t count = std::min({distances.size(), factors.size(), line.size()});
    placement.weights.assign(line.size(), 0.0);
    if (piecePositions < 2 || piecePositions > LaneLoadingMostPositions) return placement;
    // A line of zeros (an effect the load never reaches, as the axial force
    // of a level girder) takes no load: none of its pieces need be made.
    if (std::all_of(line.begin(), line.end(), [](double value) { return value == 0.0; })) return placement;
    // Values below this are rounding beside the line's largest.
    double scale = 0.0;
    for (size_t i = 0; i < count; ++i) scale = std::max(scale, std::fabs(factors[i] * line[i]));
    const double noise = 1e-12 * scale;
    // The first of equal largest values: values that the solve makes equal
    // to rounding, as on both ends of one node, count as equal.
    bool found = false;
    LaneLoadingPiece best;
    double bestAt = 0.0, largest = 0.0;
    size_t bestIndex = count;  // the position it stands on; count inside a piece
    for (const LaneLoadingShape& shape : shared.shapes) {
        if (shape.first + piecePositions > count) break;
        const size_t first = shape.first;
        LaneLoadingPiece piece = LaneLoadingMakePiece(shape, line, sign, shared.bases);
        LaneLoadingPlaceUniform(distances, piece, uniform, noise, placement);
        // A piece none of whose values can pass the largest so far gives no
        // candidate: its turns need not be sought.
        const double passes = largest * (1.0 + 1e-9) + 1e-300;
        bool below = true;
        for (size_t j = 0; j < piecePositions && below; ++j)
            below = !(sign * factors[first + j] * line[first + j] > passes);
        if (below && piece.product.size() > 1) {
            double lowest = 0.0, highest = 0.0;
            LaneLoadingBernsteinRange(piece.product, lowest, highest);
            below = !(highest > passes);
        }
        if (below) continue;
        for (const double t : LaneLoadingPeakCandidates(piece)) {
            const double position = t * static_cast<double>(piecePositions - 1);
            const size_t index = static_cast<size_t>(std::lround(position));
            const bool atPosition = std::fabs(position - static_cast<double>(index)) < 1e-12;
            // At a position its own value, as the solve gave it.
            const double value = atPosition ? sign * factors[first + index] * line[first + index]
                                            : LaneLoadingValue(piece.product, t);
            if (value > largest * (1.0 + 1e-9) + 1e-300) {
                largest = value;
                bestAt = t;
                bestIndex = atPosition ? first + index : count;
                best = piece;
                found = true;
            }
        }
    }
    if (found) {
        if (bestIndex < count) {
            placement.weights[bestIndex] += concentrated * factors[bestIndex];
            placement.concentratedAt = distances[bestIndex];
        } else {
            const double factor = LaneLoadingValue(best.Factor(), bestAt);
            for (size_t j = 0; j < best.count; ++j)
                placement.weights[best.first + j] += concentrated * factor * LaneLoadingValue((*best.bases)[j], bestAt);
            placement.concentratedAt = LaneLoadingDistanceAt(distances, best, bestAt);
        }
        placement.concentrated = true;
        placement.concentratedLoad = concentrated;
    }
    return placement;
}

LanePlacement PlaceLaneLoad(const std::vector<double>& distances, const std::vector<double>& factors,
                            const std::vector<double>& line, int sign, double uniform, double concentrated,
                            size_t piecePositions) {
    return LanePlacer(distances, factors, piecePositions).Place(line, sign, uniform, concentrated);
}

}  // namespace solver

#pragma once
// The polynomials of a lane placement's pieces along a line: their values,
// derivatives, products, integrals, the ranges of their Bernstein
// coefficients with the rounding they may carry, and the places where they
// change sign. Only the placement's own source includes it: its loops are
// meant to be inlined there.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace solver::lane_loading {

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
    [[gnu::always_inline]] double& operator[](size_t i) { return m_values.data()[i]; }
    [[gnu::always_inline]] double operator[](size_t i) const { return m_values.data()[i]; }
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

// A polynomial of a number of coefficients known when compiling, for the
// pieces of the solver's lines: the same arithmetic as a
// LaneLoadingPolynomial's, term by term, which the compiler can unroll.
template <size_t Size>
struct LaneLoadingFixed {
    std::array<double, Size> c{};
    static constexpr size_t size() { return Size; }
    [[gnu::always_inline]] double& operator[](size_t i) { return c.data()[i]; }
    [[gnu::always_inline]] double operator[](size_t i) const { return c.data()[i]; }
    const double* begin() const { return c.data(); }
    const double* end() const { return c.data() + Size; }
};
// The pieces of the solver's lines have this many positions.
constexpr size_t LaneLoadingFixedPositions = 4;
using LaneLoadingFixedProduct = LaneLoadingFixed<LaneLoadingFixedPositions + 1>;

// Calls f(k) for k = 0 … Count − 1 in turn, k known when compiling: the
// fixed pieces' loops written out. It and the bodies it calls are inlined
// in every build, the sanitized one too: each body is a product or a sum,
// and a call for each would cost more than the arithmetic.
template <size_t Count, typename F>
[[gnu::always_inline]] inline void LaneLoadingEach(F&& f) {
    [&]<size_t... k>(std::index_sequence<k...>) __attribute__((always_inline)) {
        (f(std::integral_constant<size_t, k>{}), ...);
    }
    (std::make_index_sequence<Count>{});
}

template <typename Polynomial>
double LaneLoadingValue(const Polynomial& p, double t) {
    double value = 0.0;
    for (size_t k = p.size(); k-- > 0;) value = value * t + p[k];
    return value;
}

template <size_t Size>
double LaneLoadingValue(const LaneLoadingFixed<Size>& p, double t) {
    double value = 0.0;
    LaneLoadingEach<Size>([&](auto k) __attribute__((always_inline)) { value = value * t + p[Size - 1 - k]; });
    return value;
}

inline LaneLoadingPolynomial LaneLoadingDerivative(const LaneLoadingPolynomial& p) {
    LaneLoadingPolynomial d;
    for (size_t k = 1; k < p.size(); ++k) d.push_back(static_cast<double>(k) * p[k]);
    return d;
}

template <size_t Size>
LaneLoadingFixed<Size - 1> LaneLoadingDerivative(const LaneLoadingFixed<Size>& p) {
    LaneLoadingFixed<Size - 1> d;
    LaneLoadingEach<Size - 1>(
        [&](auto k) __attribute__((always_inline)) { d[k] = static_cast<double>(k + 1) * p[k + 1]; });
    return d;
}

inline LaneLoadingPolynomial LaneLoadingProduct(const LaneLoadingPolynomial& a, const LaneLoadingPolynomial& b) {
    if (a.empty() || b.empty()) return {};
    LaneLoadingPolynomial p(a.size() + b.size() - 1, 0.0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) p[i + j] += a[i] * b[j];
    }
    return p;
}

// The integral of p from a to b.
inline double LaneLoadingIntegral(const LaneLoadingPolynomial& p, double a, double b) {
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
inline LaneLoadingPolynomial LaneLoadingBasis(size_t j, size_t count) {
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
inline const LaneLoadingRatios& LaneLoadingBernsteinRatios() {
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

// The rounding the Bernstein coefficients of a polynomial of the degree
// may carry, from the sum of its coefficients' sizes.
inline double LaneLoadingMarginOf(double size, size_t degree) {
    return 8.0 * static_cast<double>(degree + 2) * std::numeric_limits<double>::epsilon() * size;
}

// The rounding the Bernstein coefficients of p may carry, widened on both
// sides of their range.
template <typename Polynomial>
double LaneLoadingBernsteinMargin(const Polynomial& p, size_t degree) {
    double size = 0.0;
    for (const double c : p) size += std::fabs(c);
    return LaneLoadingMarginOf(size, degree);
}

template <typename Polynomial>
void LaneLoadingBernsteinRange(const Polynomial& p, double& lowest, double& highest) {
    const size_t degree = p.size() - 1;
    const double margin = LaneLoadingBernsteinMargin(p, degree);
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

template <size_t Size>
void LaneLoadingBernsteinRange(const LaneLoadingFixed<Size>& p, double& lowest, double& highest) {
    constexpr size_t degree = Size - 1;
    const double margin = LaneLoadingBernsteinMargin(p, degree);
    const auto& ratios = LaneLoadingBernsteinRatios()[degree];
    lowest = std::numeric_limits<double>::infinity();
    highest = -lowest;
    LaneLoadingEach<Size>([&](auto i) __attribute__((always_inline)) {
        const double* const ratio = ratios[i].data();
        double coefficient = 0.0;
        LaneLoadingEach<decltype(i)::value + 1>(
            [&](auto k) __attribute__((always_inline)) { coefficient += ratio[k] * p[k]; });
        lowest = std::min(lowest, coefficient);
        highest = std::max(highest, coefficient);
    });
    lowest -= margin;
    highest += margin;
}

// Whether p stays within one side of the rounding band (≥ −rounding
// everywhere, or ≤ rounding everywhere) over 0 ≤ t ≤ 1, shown by its
// Bernstein coefficients, each side narrowed by the bound on rounding, so
// that no value the evaluation gives can cross it. False when it cannot be
// shown that way.
template <typename Polynomial>
bool LaneLoadingKeepsSide(const Polynomial& p, double rounding) {
    double lowest = 0.0, highest = 0.0;
    LaneLoadingBernsteinRange(p, lowest, highest);
    return lowest >= -rounding || highest <= rounding;
}

// Appends, ascending, the places in (a, b) where sign × p changes sign,
// values within the rounding (≥ 0) counting as none: p is monotone between
// the places where its derivative changes sign, and each such stretch whose
// ends differ in sign holds one, found by halving. The sign times p's value
// is exactly the value of p with its coefficients times the sign, so that
// one polynomial serves both extremes of a line.
inline void LaneLoadingRootsBetween(const LaneLoadingPolynomial& p, int sign, double a, double b, double rounding,
                             LaneLoadingPlaces& roots);

inline void LaneLoadingRoots(const LaneLoadingPolynomial& p, int sign, double a, double b, double rounding,
                      LaneLoadingPlaces& roots) {
    if (p.size() < 2) return;
    // A sign change needs values beyond the band on both sides: a piece of
    // a smooth line mostly has none, found without looking for its turns.
    if (a == 0.0 && b == 1.0 && LaneLoadingKeepsSide(p, rounding)) return;
    LaneLoadingRootsBetween(p, sign, a, b, rounding, roots);
}

// The same once the band's test has not settled it.
inline void LaneLoadingRootsBetween(const LaneLoadingPolynomial& p, int sign, double a, double b, double rounding,
                             LaneLoadingPlaces& roots) {
    LaneLoadingPlaces ends{a};
    LaneLoadingRoots(LaneLoadingDerivative(p), sign, a, b, 0.0, ends);
    ends.push_back(b);
    for (size_t k = 0; k + 1 < ends.size(); ++k) {
        double low = ends[k], high = ends[k + 1];
        const double atLow = sign * LaneLoadingValue(p, low), atHigh = sign * LaneLoadingValue(p, high);
        if (!((atLow < -rounding && atHigh > rounding) || (atLow > rounding && atHigh < -rounding))) continue;
        for (;;) {
            const double middle = (low + high) / 2.0;
            if (!(middle > low && middle < high)) break;
            if ((sign * LaneLoadingValue(p, middle) < 0.0) == (atLow < 0.0))
                low = middle;
            else
                high = middle;
        }
        roots.push_back((low + high) / 2.0);
    }
}

}  // namespace solver::lane_loading

// Built with floating-point contraction off: a product fused into the sum
// that takes it would spoil the error-free transformations below.
#include "analysis/CompensatedStiffness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace solver::frame_system {

namespace {

// Four columns side by side: the same operations on each, so that a column's
// digits do not depend on the columns beside it; aligned as a double, as
// the vectors that hold them allocate.
using Four = double __attribute__((vector_size(32), aligned(8)));
constexpr int kAtOnce = 4;

// a + b = sum + error exactly, for any order of magnitude.
template <typename T>
[[gnu::always_inline]] inline void TwoSum(T a, T b, T& sum, T& error) {
    sum = a + b;
    const T moved = sum - a;
    error = (a - (sum - moved)) + (b - moved);
}

// The halves of a double's digits, each with at most 26 bits, whose
// products are exact.
[[gnu::always_inline]] inline void Split(Four a, Four& high, Four& low) {
    const Four scaled = a * 134217729.0;  // 2^27 + 1
    high = scaled - (scaled - a);
    low = a - high;
}

// The rounding error a·b − p of the product p = a·b, exactly: by a fused
// multiply-add where the processor has one, else by the halves of a and b,
// which give the same value.
template <bool kFused>
[[gnu::always_inline]] inline Four ProductError(Four a, Four b, Four product) {
    if constexpr (kFused) {
        // Expanded to the processor's instruction where the caller is
        // built for it.
        Four error;
        for (int lane = 0; lane < kAtOnce; ++lane) error[lane] = std::fma(a[lane], b[lane], -product[lane]);
        return error;
    } else {
        Four aHigh, aLow, bHigh, bLow;
        Split(a, aHigh, aLow);
        Split(b, bHigh, bLow);
        return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    }
}

struct ResidualBlock {
    const int* starts;
    const int* columns;
    const double* high;
    const double* low;
    int size;
    const Four* loads;         // per row, Blocks times the four columns' loads
    const Four* displacements;  // per row, Blocks times the four columns' displacements
    Four* residual;            // per row, Blocks times four
};

// Each row's loads − Σ K(i, j) u(j), j in the row's order: the products
// split into their doubles and rounding errors, the sum carried as a double
// and the sum of every error, which gives the residual as if summed in twice
// the precision. Blocks of four columns side by side take each entry once.
template <bool kFused, int Blocks>
[[gnu::always_inline]] inline void CompensatedRows(const ResidualBlock& block) {
    for (int i = 0; i < block.size; ++i) {
        Four sum[Blocks], errors[Blocks];
        for (int b = 0; b < Blocks; ++b) {
            sum[b] = block.loads[i * Blocks + b];
            errors[b] = Four{0.0, 0.0, 0.0, 0.0};
        }
        for (int k = block.starts[i]; k < block.starts[i + 1]; ++k) {
            const Four high = Four{} + block.high[k];
            for (int b = 0; b < Blocks; ++b) {
                const Four u = block.displacements[block.columns[k] * Blocks + b];
                const Four product = high * u;
                const Four productError = ProductError<kFused>(high, u, product);
                Four next, sumError;
                TwoSum(sum[b], -product, next, sumError);
                sum[b] = next;
                errors[b] += sumError - (productError + block.low[k] * u);
            }
        }
        for (int b = 0; b < Blocks; ++b) block.residual[i * Blocks + b] = sum[b] + errors[b];
    }
}

template <int Blocks>
__attribute__((target("avx2,fma"))) void FusedRows(const ResidualBlock& block) {
    CompensatedRows<true, Blocks>(block);
}

template <int Blocks>
void PlainRows(const ResidualBlock& block) {
    CompensatedRows<false, Blocks>(block);
}

void CompensatedRowsOf(const ResidualBlock& block, int blocks, bool fused) {
    if (blocks == 1)
        fused ? FusedRows<1>(block) : PlainRows<1>(block);
    else
        fused ? FusedRows<2>(block) : PlainRows<2>(block);
}

bool HasFusedMultiplyAdd() {
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
}

}  // namespace

void CompensatedStiffness::Build(int size, const std::vector<Part>& parts) {
    m_size = size;
    m_ordered = {};  // until Reorder is given the new matrix's order
    std::vector<size_t> order(parts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return parts[a].row != parts[b].row ? parts[a].row < parts[b].row : parts[a].column < parts[b].column;
    });
    m_starts.assign(static_cast<size_t>(size) + 1, 0);
    m_columns.clear();
    m_high.clear();
    m_low.clear();
    for (size_t first = 0; first < order.size();) {
        const Part& entry = parts[order[first]];
        double sum = 0.0;
        double errors = 0.0;
        size_t next = first;
        for (; next < order.size() && parts[order[next]].row == entry.row && parts[order[next]].column == entry.column;
             ++next) {
            double added, error;
            TwoSum(sum, parts[order[next]].value, added, error);
            sum = added;
            errors += error;
        }
        double high, low;
        TwoSum(sum, errors, high, low);
        m_columns.push_back(entry.column);
        m_high.push_back(high);
        m_low.push_back(low);
        ++m_starts[static_cast<size_t>(entry.row) + 1];
        first = next;
    }
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
}

void CompensatedStiffness::Reorder(const std::vector<int>& order) {
    const auto rows = static_cast<size_t>(m_size);
    std::vector<int> rowOf(rows);  // the matrix's row at each place
    for (size_t i = 0; i < rows; ++i) rowOf[static_cast<size_t>(order[i])] = static_cast<int>(i);
    m_ordered.starts.assign(rows + 1, 0);
    m_ordered.columns.resize(m_columns.size());
    m_ordered.high.resize(m_high.size());
    m_ordered.low.resize(m_low.size());
    size_t at = 0;
    for (size_t place = 0; place < rows; ++place) {
        const auto row = static_cast<size_t>(rowOf[place]);
        for (auto k = static_cast<size_t>(m_starts[row]); k < static_cast<size_t>(m_starts[row + 1]); ++k, ++at) {
            m_ordered.columns[at] = order[static_cast<size_t>(m_columns[k])];
            m_ordered.high[at] = m_high[k];
            m_ordered.low[at] = m_low[k];
        }
        m_ordered.starts[place + 1] = static_cast<int>(at);
    }
}

void CompensatedStiffness::ResidualBlocks(const double* loads, const double* displacements, double* residual,
                                          int blocks, Products products) const {
    const ResidualBlock block{m_ordered.starts.data(),
                              m_ordered.columns.data(),
                              m_ordered.high.data(),
                              m_ordered.low.data(),
                              m_size,
                              reinterpret_cast<const Four*>(loads),
                              reinterpret_cast<const Four*>(displacements),
                              reinterpret_cast<Four*>(residual)};
    CompensatedRowsOf(block, blocks, products == Products::Fastest && HasFusedMultiplyAdd());
}

}  // namespace solver::frame_system

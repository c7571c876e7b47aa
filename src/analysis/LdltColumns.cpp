// Built with floating-point contraction off: a product fused into the
// difference that takes it would round otherwise than the one-column solve.
#include "analysis/LdltColumns.h"

#include <algorithm>

namespace solver::frame_system {

namespace {

// Four columns side by side, aligned as a double, as the vectors that hold
// them allocate.
using Four = double __attribute__((vector_size(32), aligned(8)));
using FourMask = long long __attribute__((vector_size(32), aligned(8)));
constexpr int kAtOnce = 4;
// Blocks of four columns through one pass at most.
constexpr int kMostBlocks = 2;

struct LdltPass {
    const int* starts;   // per column of L, its first entry
    const int* ends;     // and one past its last
    const int* rows;     // per entry
    const double* values;
    const double* inverseDiagonal;
    int size;
    Four* x;  // per row, Blocks times four columns, one after another
};

// L y = b, D z = y, Lᵀ x = z as the one-column solve takes them: forward
// down each column of L from a non-zero value (a zero leaves the column
// alone, its sign too), the diagonal's reciprocal times each value, then
// back up each row of Lᵀ subtracting in the factor's order. Blocks of four
// columns go through each pass together: a row whose every value is zero
// is passed over, and in a block whose values are all zero the mask leaves
// every column alone, as passing over it would.
template <int Blocks>
[[gnu::always_inline]] inline void LdltSolveColumns(const LdltPass& pass) {
    Four* x = pass.x;
    for (int i = 0; i < pass.size; ++i) {
        Four value[Blocks];
        FourMask moves[Blocks];
        bool any = false;
        for (int b = 0; b < Blocks; ++b) {
            value[b] = x[i * Blocks + b];
            moves[b] = value[b] != 0.0;
            any = any || (moves[b][0] | moves[b][1] | moves[b][2] | moves[b][3]);
        }
        if (!any) continue;
        int k = pass.starts[i];
        while (k < pass.ends[i] && pass.rows[k] < i) ++k;
        if (k < pass.ends[i] && pass.rows[k] == i) ++k;
        for (; k < pass.ends[i]; ++k) {
            for (int b = 0; b < Blocks; ++b) {
                Four& target = x[pass.rows[k] * Blocks + b];
                const Four moved = target - value[b] * pass.values[k];
                target = moves[b] ? moved : target;
            }
        }
    }
    for (int i = 0; i < pass.size; ++i) {
        for (int b = 0; b < Blocks; ++b) x[i * Blocks + b] = pass.inverseDiagonal[i] * x[i * Blocks + b];
    }
    for (int i = pass.size - 1; i >= 0; --i) {
        Four sum[Blocks];
        for (int b = 0; b < Blocks; ++b) sum[b] = x[i * Blocks + b];
        int k = pass.starts[i];
        while (k < pass.ends[i] && pass.rows[k] < i) ++k;
        if (k < pass.ends[i] && pass.rows[k] == i) ++k;
        for (; k < pass.ends[i]; ++k) {
            for (int b = 0; b < Blocks; ++b) sum[b] -= pass.values[k] * x[pass.rows[k] * Blocks + b];
        }
        for (int b = 0; b < Blocks; ++b) x[i * Blocks + b] = sum[b];
    }
}

template <int Blocks>
__attribute__((target("avx2"))) void WideSolve(const LdltPass& pass) {
    LdltSolveColumns<Blocks>(pass);
}

template <int Blocks>
void NarrowSolve(const LdltPass& pass) {
    LdltSolveColumns<Blocks>(pass);
}

bool HasWideVectors() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace

void LdltColumns::Build(const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>& factor) {
    m_lower = &factor.matrixL().nestedExpression();
    const auto size = static_cast<size_t>(m_lower->rows());
    // The factor hands its pivots over as a copy: taken once, not once a row.
    const Eigen::VectorXd pivots = factor.vectorD();
    m_inverseDiagonal.resize(size);
    for (size_t i = 0; i < size; ++i) m_inverseDiagonal[i] = 1.0 / pivots(static_cast<Eigen::Index>(i));
    m_ends.resize(size);
    for (size_t i = 0; i < size; ++i)
        m_ends[i] = m_lower->isCompressed() ? m_lower->outerIndexPtr()[i + 1]
                                            : m_lower->outerIndexPtr()[i] + m_lower->innerNonZeroPtr()[i];
    m_permutation.resize(size);
    const bool permuted = factor.permutationP().size() > 0;
    for (size_t i = 0; i < size; ++i) {
        const auto at = static_cast<Eigen::Index>(i);
        m_permutation[i] = permuted ? factor.permutationP().indices()(at) : static_cast<int>(i);
    }
}

void LdltColumns::SolveBlocks(double* values, int blocks) const {
    const Eigen::SparseMatrix<double>& lower = *m_lower;
    const LdltPass pass{lower.outerIndexPtr(), m_ends.data(),  lower.innerIndexPtr(), lower.valuePtr(),
                        m_inverseDiagonal.data(), static_cast<int>(lower.rows()), reinterpret_cast<Four*>(values)};
    const bool wide = HasWideVectors();
    if (blocks == 1)
        wide ? WideSolve<1>(pass) : NarrowSolve<1>(pass);
    else
        wide ? WideSolve<kMostBlocks>(pass) : NarrowSolve<kMostBlocks>(pass);
}

void LdltColumns::Solve(const Eigen::MatrixXd& loads, Eigen::MatrixXd& solutions) const {
    const Eigen::SparseMatrix<double>& lower = *m_lower;
    const int size = static_cast<int>(lower.rows());
    const Eigen::Index width = loads.cols();
    solutions.resize(size, width);
    // The work space is kept by the thread from solve to solve: the lines
    // take thousands of solves of a few columns on one factor. Every value
    // of x is set from the loads before each pass.
    thread_local std::vector<Four> x;
    x.resize(static_cast<size_t>(kMostBlocks) * static_cast<size_t>(size));
    // A block short of its columns runs with zeros beside them, and what
    // they give is dropped.
    thread_local std::vector<double> zeros, dropped;
    zeros.resize(std::max(zeros.size(), static_cast<size_t>(size)), 0.0);
    dropped.resize(std::max(dropped.size(), static_cast<size_t>(size)));
    for (Eigen::Index first = 0; first < width;) {
        // More than four columns left go through the factor eight at once,
        // which reads it once for both blocks of four.
        const int blocks = width - first > kAtOnce ? kMostBlocks : 1;
        const Eigen::Index columns = static_cast<Eigen::Index>(blocks) * kAtOnce;
        const Eigen::Index count = std::min<Eigen::Index>(columns, width - first);
        const double* load[kMostBlocks * kAtOnce];
        double* out[kMostBlocks * kAtOnce];
        for (Eigen::Index a = 0; a < columns; ++a) {
            load[a] = a < count ? loads.col(first + a).data() : zeros.data();
            out[a] = a < count ? solutions.col(first + a).data() : dropped.data();
        }
        for (int i = 0; i < size; ++i) {
            const auto row = static_cast<size_t>(m_permutation[static_cast<size_t>(i)]);
            for (int b = 0; b < blocks; ++b) {
                const double* const* four = load + b * kAtOnce;
                x[row * static_cast<size_t>(blocks) + static_cast<size_t>(b)] =
                    Four{four[0][i], four[1][i], four[2][i], four[3][i]};
            }
        }
        SolveBlocks(reinterpret_cast<double*>(x.data()), blocks);
        // Row by row of the solutions, each from its place in x: the
        // columns are written in turn, not each at a place of its own.
        for (int row = 0; row < size; ++row) {
            const auto at = static_cast<size_t>(m_permutation[static_cast<size_t>(row)]);
            for (int b = 0; b < blocks; ++b) {
                const Four value = x[at * static_cast<size_t>(blocks) + static_cast<size_t>(b)];
                double* const* four = out + b * kAtOnce;
                four[0][row] = value[0];
                four[1][row] = value[1];
                four[2][row] = value[2];
                four[3][row] = value[3];
            }
        }
        first += columns;
    }
}

}  // namespace solver::frame_system

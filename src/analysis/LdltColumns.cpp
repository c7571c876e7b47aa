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

struct LdltPass {
    const int* starts;   // per column of L, its first entry
    const int* ends;     // and one past its last
    const int* rows;     // per entry
    const double* values;
    const double* inverseDiagonal;
    int size;
    Four* x;  // per row, the four columns
};

// L y = b, D z = y, Lᵀ x = z as the one-column solve takes them: forward
// down each column of L from a non-zero value (a zero leaves the column
// alone, its sign too), the diagonal's reciprocal times each value, then
// back up each row of Lᵀ subtracting in the factor's order.
[[gnu::always_inline]] inline void LdltSolveFour(const LdltPass& pass) {
    Four* x = pass.x;
    for (int i = 0; i < pass.size; ++i) {
        const Four value = x[i];
        const FourMask moves = value != 0.0;
        if (!(moves[0] | moves[1] | moves[2] | moves[3])) continue;
        int k = pass.starts[i];
        while (k < pass.ends[i] && pass.rows[k] < i) ++k;
        if (k < pass.ends[i] && pass.rows[k] == i) ++k;
        for (; k < pass.ends[i]; ++k) {
            Four& target = x[pass.rows[k]];
            const Four moved = target - value * pass.values[k];
            target = moves ? moved : target;
        }
    }
    for (int i = 0; i < pass.size; ++i) x[i] = pass.inverseDiagonal[i] * x[i];
    for (int i = pass.size - 1; i >= 0; --i) {
        Four sum = x[i];
        int k = pass.starts[i];
        while (k < pass.ends[i] && pass.rows[k] < i) ++k;
        if (k < pass.ends[i] && pass.rows[k] == i) ++k;
        for (; k < pass.ends[i]; ++k) sum -= pass.values[k] * x[pass.rows[k]];
        x[i] = sum;
    }
}

__attribute__((target("avx2"))) void WideSolve(const LdltPass& pass) { LdltSolveFour(pass); }

void NarrowSolve(const LdltPass& pass) { LdltSolveFour(pass); }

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
    m_inversePermutation.resize(size);
    const bool permuted = factor.permutationP().size() > 0;
    for (size_t i = 0; i < size; ++i) {
        const auto at = static_cast<Eigen::Index>(i);
        m_permutation[i] = permuted ? factor.permutationP().indices()(at) : static_cast<int>(i);
        m_inversePermutation[i] = permuted ? factor.permutationPinv().indices()(at) : static_cast<int>(i);
    }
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
    x.resize(static_cast<size_t>(size));
    const LdltPass pass{lower.outerIndexPtr(), m_ends.data(),  lower.innerIndexPtr(), lower.valuePtr(),
                        m_inverseDiagonal.data(), size, x.data()};
    // A block short of four columns runs with zeros beside them, and what
    // they give is dropped.
    thread_local std::vector<double> zeros, dropped;
    zeros.resize(std::max(zeros.size(), static_cast<size_t>(size)), 0.0);
    dropped.resize(std::max(dropped.size(), static_cast<size_t>(size)));
    for (Eigen::Index first = 0; first < width; first += kAtOnce) {
        const Eigen::Index count = std::min<Eigen::Index>(kAtOnce, width - first);
        const double* load[kAtOnce];
        double* out[kAtOnce];
        for (Eigen::Index a = 0; a < kAtOnce; ++a) {
            load[a] = a < count ? loads.col(first + a).data() : zeros.data();
            out[a] = a < count ? solutions.col(first + a).data() : dropped.data();
        }
        for (int i = 0; i < size; ++i)
            x[static_cast<size_t>(m_permutation[static_cast<size_t>(i)])] = Four{load[0][i], load[1][i], load[2][i], load[3][i]};
        if (HasWideVectors())
            WideSolve(pass);
        else
            NarrowSolve(pass);
        for (int i = 0; i < size; ++i) {
            const Four value = x[static_cast<size_t>(i)];
            const int row = m_inversePermutation[static_cast<size_t>(i)];
            out[0][row] = value[0];
            out[1][row] = value[1];
            out[2][row] = value[2];
            out[3][row] = value[3];
        }
    }
}

}  // namespace solver::frame_system

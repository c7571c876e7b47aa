#include "analysis/LdltColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ldlt_columns_test {

// A chain of 60 unknowns, each coupled to the next three, diagonally
// dominant so positive definite, with values that are no round numbers.
Eigen::SparseMatrix<double> LdltColumnsTestStiffness() {
    constexpr int kSize = 60;
    std::vector<Eigen::Triplet<double>> entries;
    unsigned seed = 12345u;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 100000u) / 100000.0;
    };
    for (int i = 0; i < kSize; ++i) {
        entries.emplace_back(i, i, 8.0 + next());
        for (int j = i + 1; j < std::min(kSize, i + 4); ++j) {
            const double value = next() - 0.5;
            entries.emplace_back(i, j, value);
            entries.emplace_back(j, i, value);
        }
    }
    Eigen::SparseMatrix<double> stiffness(kSize, kSize);
    stiffness.setFromTriplets(entries.begin(), entries.end());
    return stiffness;
}

// Seven columns (a block of four and one of three): loads everywhere, loads
// on a few unknowns only, nothing but −0, and the same beside them again:
// each column's solution is the factorisation's own to the bit, the sign of
// a zero too.
TEST(LdltColumns, ManyColumnsSolveToTheFactorisationsOwnBits) {
    const Eigen::SparseMatrix<double> stiffness = LdltColumnsTestStiffness();
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factor(stiffness);
    ASSERT_EQ(factor.info(), Eigen::Success);
    const Eigen::Index size = stiffness.rows();
    Eigen::MatrixXd loads = Eigen::MatrixXd::Zero(size, 7);
    for (Eigen::Index i = 0; i < size; ++i) {
        loads(i, 0) = 1.0 / (1.0 + static_cast<double>(i));
        loads(i, 2) = -0.0;
        loads(i, 4) = std::sin(static_cast<double>(i));
        loads(i, 6) = -0.0;
    }
    loads(7, 1) = 1.0;
    loads(41, 1) = -2.5;
    loads(size - 1, 5) = 3.0;
    solver::frame_system::LdltColumns columns;
    columns.Build(factor);
    Eigen::MatrixXd solutions;
    columns.Solve(loads, solutions);
    ASSERT_EQ(solutions.rows(), size);
    ASSERT_EQ(solutions.cols(), 7);
    for (Eigen::Index c = 0; c < 7; ++c) {
        const Eigen::VectorXd own = factor.solve(loads.col(c));
        EXPECT_EQ(std::memcmp(own.data(), solutions.col(c).data(), sizeof(double) * static_cast<size_t>(size)), 0)
            << "column " << c;
    }
}

}  // namespace ldlt_columns_test

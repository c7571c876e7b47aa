#pragma once
// The solves of a sparse LDLᵀ factorisation for many load columns at once:
// four or eight columns side by side through each pass over the factor,
// each column taking the very operations, in the very order, that the
// factorisation's own one-column solve takes, so that every value is the
// same to the bit.
// Only the solver's own sources include it.
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <vector>

namespace solver::frame_system {

class LdltColumns {
public:
    // The factorisation must outlive this and stay as it is.
    void Build(const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>& factor);
    // K⁻¹ loads, column by column.
    void Solve(const Eigen::MatrixXd& loads, Eigen::MatrixXd& solutions) const;
    // The place of each row of the loads among the factor's rows: row i of
    // the loads is row Order()[i] of the values SolveBlocks takes.
    const std::vector<int>& Order() const { return m_permutation; }
    // K⁻¹ of blocks × 4 columns held in place, in the factor's row order,
    // a row's columns side by side (values[row · 4 · blocks + column]):
    // what Solve does between taking the loads in and handing the
    // solutions out, for a caller that keeps the values in that order from
    // solve to solve. Blocks is 1 or 2; the values must hold Order().size()
    // rows.
    void SolveBlocks(double* values, int blocks) const;

private:
    const Eigen::SparseMatrix<double>* m_lower = nullptr;  // unit lower, column by column
    std::vector<double> m_inverseDiagonal;                 // 1 / D
    std::vector<int> m_permutation;  // P: row i of the loads goes to row P(i), and row P(i) of the solve is row i's
    std::vector<int> m_ends;  // per column of L, one past its last entry
};

}  // namespace solver::frame_system

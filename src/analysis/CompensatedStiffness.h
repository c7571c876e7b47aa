#pragma once
// A sparse stiffness held row by row in twice the precision of a double,
// each entry the sum of its parts as an unevaluated pair high + low, and the
// residual loads − K u of many solutions summed against it with error-free
// products and sums: as if computed in twice the precision, whatever the
// cancellation of a finely divided member's rows. Only the solver's own
// sources include it.
#include <vector>

namespace solver::frame_system {

class CompensatedStiffness {
public:
    struct Part {
        int row = 0;
        int column = 0;
        double value = 0.0;
    };
    // The entries of a size × size matrix, each the exact sum of the parts
    // given at its row and column (to twice a double's digits), in the
    // order given.
    void Build(int size, const std::vector<Part>& parts);
    // How a product's rounding error is found: by the processor's fused
    // multiply-add where it has one, else by split halves; or by split
    // halves on any processor. The error is exact either way (for values
    // far from the smallest a double holds), and so the residual the same
    // to the bit.
    enum class Products { Fastest, SplitHalves };
    // The residual loads − K u of blocks × 4 columns of loads and
    // displacements, in the order and layout of LdltColumns::SolveBlocks:
    // row order[i] of every operand is row i of the matrix (each row's
    // entries still summed in the matrix's column order), a row's columns
    // side by side. Reorder must have been given the order first (after
    // Build); blocks is 1 or 2.
    void Reorder(const std::vector<int>& order);
    void ResidualBlocks(const double* loads, const double* displacements, double* residual, int blocks,
                        Products products = Products::Fastest) const;

private:
    // A row-by-row matrix, each entry high + low.
    struct Rows {
        std::vector<int> starts;   // per row, its first entry; size + 1
        std::vector<int> columns;  // per entry
        std::vector<double> high;  // per entry: the entry is high + low
        std::vector<double> low;
    };
    int m_size = 0;
    Rows m_ordered;  // rows and columns in the order given to Reorder
    std::vector<int> m_starts;   // per row, its first entry; size + 1
    std::vector<int> m_columns;  // per entry
    std::vector<double> m_high;  // per entry: the entry is high + low
    std::vector<double> m_low;
};

}  // namespace solver::frame_system

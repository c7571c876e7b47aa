#pragma once
// A dense matrix of doubles stored row by row. A matrix is a value: copying
// copies its entries.
//
// Rows and columns are counted from 0. Every operation that takes a row or a
// column from its caller checks it: outside the matrix nothing is read or
// stored, and the operation answers false, -1, 0 or null.
#include <cstddef>
#include <vector>

class CVnMatrix {
public:
    CVnMatrix() = default;
    CVnMatrix(int rows, int columns) { Resize(rows, columns); }

    int GetRowCount() const { return m_nRow; }
    int GetColCount() const { return m_nCol; }
    int GetLength() const { return m_nRow * m_nCol; }

    // Every entry is zero after a resize; a count of 0 or less leaves an
    // empty matrix.
    void Resize(int rows, int columns);
    void Clear();

    bool IsInside(int row, int column) const { return row >= 0 && row < m_nRow && column >= 0 && column < m_nCol; }

    // Outside the matrix the reference form gives a scratch value of the
    // calling thread (what is written there reaches no matrix) and the value
    // form gives 0.
    double& operator()(int row, int column);
    double operator()(int row, int column) const;
    double GetData(int row, int column) const { return (*this)(row, column); }
    // False, and nothing stored, outside the matrix.
    bool SetData(int row, int column, double value);

    // The values of a row; false (values unchanged) for a row that does not
    // exist.
    bool GetRow(int row, std::vector<double>& values) const;
    // The row's values in storage, or null for a row that does not exist.
    double* GetRow(int row);
    const double* GetRow(int row) const;
    // The row takes the values; false, and nothing changed, unless the row
    // exists and the count equals the column count.
    bool SetRow(int row, const std::vector<double>& values);
    bool SetRow(int row, const double* values, int count);

    // All entries in storage order, and back: a matrix of `columns` columns
    // and as many rows as the values fill. FromArray fails, leaving the
    // matrix as it was, for a column count below 1 or values that do not fill
    // whole rows.
    void ToArray(std::vector<double>& values) const { values = m_data; }
    bool FromArray(const std::vector<double>& values, int columns);

    // The rows × columns entries in storage order; null for an empty matrix.
    double* GetPointer() { return m_data.empty() ? nullptr : m_data.data(); }
    const double* GetPointer() const { return m_data.empty() ? nullptr : m_data.data(); }

    // Transposes in place.
    void Trans();

    // Element-wise on a matrix of the same shape; false, and nothing
    // changed, for another shape.
    bool operator+=(const CVnMatrix& other);
    bool operator-=(const CVnMatrix& other);
    CVnMatrix operator*(double factor) const;
    CVnMatrix& operator*=(double factor);
    // The matrix product; an empty matrix when the column count of this one
    // differs from the row count of the other.
    CVnMatrix operator*(const CVnMatrix& other) const;

    // The column of the first largest (smallest) value of the row; -1 for a
    // row that does not exist or a matrix without columns.
    int GetMaxValueInRow(int row) const;
    int GetMinValueInRow(int row) const;
    // The row of the first largest (smallest) value of the column; -1 for a
    // column that does not exist or a matrix without rows.
    int GetMaxValueInColumn(int column) const;
    int GetMinValueInColumn(int column) const;
    // The mean of the row's values; 0 for a row that does not exist or a
    // matrix without columns.
    double GetAverageInRow(int row) const;

    friend bool operator==(const CVnMatrix&, const CVnMatrix&) = default;

private:
    std::size_t Offset(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nCol) + static_cast<std::size_t>(column);
    }
    bool IsSameShape(const CVnMatrix& other) const { return m_nRow == other.m_nRow && m_nCol == other.m_nCol; }

    int m_nRow = 0;
    int m_nCol = 0;
    std::vector<double> m_data;
};

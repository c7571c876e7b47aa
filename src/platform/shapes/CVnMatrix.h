#pragma once
// A dense matrix of doubles stored row by row.
#include <cstddef>
#include <vector>

class CVnMatrix {
public:
    CVnMatrix() = default;
    CVnMatrix(int rows, int columns) { Resize(rows, columns); }

    int GetRowCount() const { return m_nRow; }
    int GetColCount() const { return m_nCol; }
    int GetLength() const { return m_nRow * m_nCol; }

    // Every entry is zero after a resize.
    void Resize(int rows, int columns) {
        if (rows <= 0 || columns <= 0) {
            Clear();
            return;
        }
        m_nRow = rows;
        m_nCol = columns;
        m_data.assign(static_cast<size_t>(rows) * static_cast<size_t>(columns), 0.0);
    }
    void Clear() {
        m_nRow = 0;
        m_nCol = 0;
        m_data.clear();
    }

    double& operator()(int row, int column) { return m_data[Offset(row, column)]; }
    double operator()(int row, int column) const { return m_data[Offset(row, column)]; }
    double GetData(int row, int column) const { return (*this)(row, column); }
    void SetData(int row, int column, double value) { (*this)(row, column) = value; }

    double* GetPointer() { return m_data.data(); }
    const double* GetPointer() const { return m_data.data(); }
    void ToArray(std::vector<double>& values) const { values = m_data; }

private:
    size_t Offset(int row, int column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(m_nCol) + static_cast<size_t>(column);
    }

    int m_nRow = 0;
    int m_nCol = 0;
    std::vector<double> m_data;
};

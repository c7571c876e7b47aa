#include "platform/shapes/CVnMatrix.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

void CVnMatrix::Resize(int rows, int columns) {
    if (rows <= 0 || columns <= 0) {
        Clear();
        return;
    }
    m_nRow = rows;
    m_nCol = columns;
    m_data.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0.0);
}

void CVnMatrix::Clear() {
    m_nRow = 0;
    m_nCol = 0;
    m_data.clear();
}

double& CVnMatrix::operator()(int row, int column) {
    if (!IsInside(row, column)) {
        // Element-wise loops run in parallel: each thread has its own.
        thread_local double scratch = 0.0;
        scratch = 0.0;
        return scratch;
    }
    return m_data[Offset(row, column)];
}

double CVnMatrix::operator()(int row, int column) const {
    return IsInside(row, column) ? m_data[Offset(row, column)] : 0.0;
}

bool CVnMatrix::SetData(int row, int column, double value) {
    if (!IsInside(row, column)) {
        return false;
    }
    m_data[Offset(row, column)] = value;
    return true;
}

bool CVnMatrix::GetRow(int row, std::vector<double>& values) const {
    const double* start = GetRow(row);
    if (start == nullptr) {
        return false;
    }
    values.assign(start, start + m_nCol);
    return true;
}

double* CVnMatrix::GetRow(int row) {
    return row >= 0 && row < m_nRow ? m_data.data() + Offset(row, 0) : nullptr;
}

const double* CVnMatrix::GetRow(int row) const {
    return row >= 0 && row < m_nRow ? m_data.data() + Offset(row, 0) : nullptr;
}

bool CVnMatrix::SetRow(int row, const std::vector<double>& values) {
    return SetRow(row, values.data(), static_cast<int>(values.size()));
}

bool CVnMatrix::SetRow(int row, const double* values, int count) {
    double* start = GetRow(row);
    if (start == nullptr || values == nullptr || count != m_nCol) {
        return false;
    }
    std::copy_n(values, count, start);
    return true;
}

bool CVnMatrix::FromArray(const std::vector<double>& values, int columns) {
    if (columns <= 0 || values.size() % static_cast<std::size_t>(columns) != 0) {
        return false;
    }
    const std::size_t rows = values.size() / static_cast<std::size_t>(columns);
    if (rows == 0) {
        Clear();
        return true;
    }
    m_nRow = static_cast<int>(rows);
    m_nCol = columns;
    m_data = values;
    return true;
}

void CVnMatrix::Trans() {
    std::vector<double> turned(m_data.size());
    for (int row = 0; row < m_nRow; ++row) {
        for (int column = 0; column < m_nCol; ++column) {
            turned[static_cast<std::size_t>(column) * m_nRow + row] = m_data[Offset(row, column)];
        }
    }
    m_data.swap(turned);
    std::swap(m_nRow, m_nCol);
}

bool CVnMatrix::operator+=(const CVnMatrix& other) {
    if (!IsSameShape(other)) {
        return false;
    }
    std::transform(m_data.begin(), m_data.end(), other.m_data.begin(), m_data.begin(), std::plus<>());
    return true;
}

bool CVnMatrix::operator-=(const CVnMatrix& other) {
    if (!IsSameShape(other)) {
        return false;
    }
    std::transform(m_data.begin(), m_data.end(), other.m_data.begin(), m_data.begin(), std::minus<>());
    return true;
}

CVnMatrix CVnMatrix::operator*(double factor) const {
    CVnMatrix scaled(*this);
    scaled *= factor;
    return scaled;
}

CVnMatrix& CVnMatrix::operator*=(double factor) {
    for (double& value : m_data) {
        value *= factor;
    }
    return *this;
}

CVnMatrix CVnMatrix::operator*(const CVnMatrix& other) const {
    CVnMatrix product;
    if (m_nCol != other.m_nRow || m_nCol == 0) {
        return product;
    }
    product.Resize(m_nRow, other.m_nCol);
    for (int row = 0; row < m_nRow; ++row) {
        for (int column = 0; column < other.m_nCol; ++column) {
            double sum = 0.0;
            for (int k = 0; k < m_nCol; ++k) {
                sum += m_data[Offset(row, k)] * other.m_data[other.Offset(k, column)];
            }
            product.m_data[product.Offset(row, column)] = sum;
        }
    }
    return product;
}

int CVnMatrix::GetMaxValueInRow(int row) const {
    const double* start = GetRow(row);
    if (start == nullptr || m_nCol == 0) {
        return -1;
    }
    return static_cast<int>(std::max_element(start, start + m_nCol) - start);
}

double CVnMatrix::GetAverageInRow(int row) const {
    const double* start = GetRow(row);
    if (start == nullptr || m_nCol == 0) {
        return 0.0;
    }
    return std::accumulate(start, start + m_nCol, 0.0) / m_nCol;
}

int CVnMatrix::GetMinValueInRow(int row) const {
    const double* start = GetRow(row);
    if (start == nullptr || m_nCol == 0) {
        return -1;
    }
    return static_cast<int>(std::min_element(start, start + m_nCol) - start);
}

int CVnMatrix::GetMaxValueInColumn(int column) const {
    if (m_nRow == 0 || column < 0 || column >= m_nCol) {
        return -1;
    }
    int best = 0;
    for (int row = 1; row < m_nRow; ++row) {
        if (m_data[Offset(row, column)] > m_data[Offset(best, column)]) {
            best = row;
        }
    }
    return best;
}

int CVnMatrix::GetMinValueInColumn(int column) const {
    if (m_nRow == 0 || column < 0 || column >= m_nCol) {
        return -1;
    }
    int best = 0;
    for (int row = 1; row < m_nRow; ++row) {
        if (m_data[Offset(row, column)] < m_data[Offset(best, column)]) {
            best = row;
        }
    }
    return best;
}

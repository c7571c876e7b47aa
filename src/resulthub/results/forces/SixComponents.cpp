#include "resulthub/results/forces/SixComponents.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/CVnAxis3D.h"
#include "platform/shapes/CVnMatrix.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"

namespace VnData {

namespace {

bool IsComponent(int index) {
    return index >= 0 && index < 6;
}

}  // namespace

template <class Derived>
double& SixComponents<Derived>::operator[](int index) {
    if (!IsComponent(index)) {
        // Element-wise loops run in parallel: each thread has its own.
        thread_local double scratch = 0.0;
        scratch = 0.0;
        return scratch;
    }
    return m_dValue[index];
}

template <class Derived>
double SixComponents<Derived>::operator[](int index) const {
    return IsComponent(index) ? m_dValue[index] : 0.0;
}

template <class Derived>
Derived& SixComponents<Derived>::operator+=(const Derived& other) {
    for (int i = 0; i < 6; ++i) m_dValue[i] += other.m_dValue[i];
    return Self();
}

template <class Derived>
Derived& SixComponents<Derived>::operator-=(const Derived& other) {
    for (int i = 0; i < 6; ++i) m_dValue[i] -= other.m_dValue[i];
    return Self();
}

template <class Derived>
Derived& SixComponents<Derived>::operator*=(double factor) {
    for (double& value : m_dValue) value *= factor;
    return Self();
}

template <class Derived>
Derived SixComponents<Derived>::operator+(const Derived& other) const {
    Derived sum = Self();
    sum += other;
    return sum;
}

template <class Derived>
Derived SixComponents<Derived>::operator-(const Derived& other) const {
    Derived difference = Self();
    difference -= other;
    return difference;
}

template <class Derived>
void SixComponents<Derived>::GetEffect(std::vector<double>& values) const {
    values.assign(m_dValue, m_dValue + 6);
}

template <class Derived>
void SixComponents<Derived>::Write(CVnBlockFile* file) const {
    for (double value : m_dValue) file->WriteData(value);
}

template <class Derived>
bool SixComponents<Derived>::Read(CVnBlockFile* file) {
    double values[6];
    if (!file->ReadData(values, 6)) {
        return false;
    }
    for (int i = 0; i < 6; ++i) m_dValue[i] = values[i];
    return true;
}

template <class Derived>
void SixComponents<Derived>::Transfer(const CVnAxis3D& axis, bool toGlobal) {
    const CVnMatrix rotation = axis.GetTransferMatrix(toGlobal);
    CVnMatrix turn(6, 6);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            turn(row, column) = rotation(row, column);
            turn(row + 3, column + 3) = rotation(row, column);
        }
    }
    Transfer(turn);
}

template <class Derived>
bool SixComponents<Derived>::Transfer(const CVnMatrix& matrix) {
    if (matrix.GetRowCount() != 6 || matrix.GetColCount() != 6) {
        return false;
    }
    double turned[6] = {};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) turned[row] += matrix(row, column) * m_dValue[column];
    }
    for (int i = 0; i < 6; ++i) m_dValue[i] = turned[i];
    return true;
}

template <class Derived>
bool SixComponents<Derived>::FromEnvelop(const std::vector<Derived>& list, int index) {
    if (list.empty() || index < 1 || index > 12) {
        return false;
    }
    const int component = (index + 1) / 2 - 1;
    CVnMatrix columns(6, static_cast<int>(list.size()));
    for (int column = 0; column < columns.GetColCount(); ++column) {
        for (int row = 0; row < 6; ++row) columns(row, column) = list[column].m_dValue[row];
    }
    const bool maximum = index % 2 == 1;
    const int picked = maximum ? columns.GetMaxValueInRow(component) : columns.GetMinValueInRow(component);
    for (int i = 0; i < 6; ++i) m_dValue[i] = list[picked].m_dValue[i];
    return true;
}

template class SixComponents<Force>;
template class SixComponents<Displace>;

}  // namespace VnData

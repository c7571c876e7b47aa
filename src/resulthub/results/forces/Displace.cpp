#include "resulthub/results/forces/Displace.h"

#include <cmath>

#include "platform/shapes/CVnMatrix.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

void Displace::CombineAbs(const Displace& other) {
    for (int i = 0; i < 6; ++i) {
        if (std::fabs(other.m_dValue[i]) > std::fabs(m_dValue[i])) m_dValue[i] = other.m_dValue[i];
    }
}

void Displace::GetTranslationMatrix(CVnMatrix& matrix, bool flag) const {
    matrix.Resize(6, 6);
    for (int i = 0; i < 6; ++i) matrix(i, i) = 1.0;
    const double sign = flag ? 1.0 : -1.0;
    const double x = m_dValue[0] * sign;
    const double y = m_dValue[1] * sign;
    const double z = m_dValue[2] * sign;
    const double cross[3][3] = {{0.0, -z, y}, {z, 0.0, -x}, {-y, x, 0.0}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) matrix(row, column + 3) = cross[row][column];
    }
}

void Displace::LeftMulti(const CVnMatrix& matrix) {
    Transfer(matrix);
}

void Displace::GetEffect(NodeSimpleEffect& effect) const {
    effect.Resize(6, false);
    for (int i = 0; i < 6; ++i) effect.SetEffectData(i, m_dValue[i]);
}

}  // namespace VnData

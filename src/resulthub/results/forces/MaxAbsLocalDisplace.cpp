#include "resulthub/results/forces/MaxAbsLocalDisplace.h"

#include <cmath>

namespace VnData {

bool MaxAbsLocalDisplace::operator<(const MaxAbsLocalDisplace& other) const {
    return std::fabs(m_dValue) < std::fabs(other.m_dValue);
}

}  // namespace VnData

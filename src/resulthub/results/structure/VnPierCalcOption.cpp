#include "resulthub/results/structure/VnPierCalcOption.h"

namespace VnData {

double VnPierCalcOption::Getup(bool first) const {
    const double distance = m_dDistTop;
    if (m_bEnd[0] || m_bEnd[1]) return distance;
    const double length = first ? m_dCalcLength[0] : m_dCalcLength[1];
    return distance <= length / 2 ? distance : length - distance;
}

}  // namespace VnData

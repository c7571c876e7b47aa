#include "resulthub/records/stresses/CrackStressOption.h"

namespace VnData {

bool CrackStressOption::GetStress(int point, CRStress& stress) const {
    const auto found = m_mapPointStress.find(point);
    if (found == m_mapPointStress.end()) return false;
    stress = found->second;
    return true;
}

}  // namespace VnData

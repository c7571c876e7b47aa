#include "resulthub/records/steel/TendonStress.h"

namespace VnData {

void ElementTendonStress::GetMaxMin(TendonStress& max, TendonStress& min) const {
    const int id = static_cast<int>(m_nElementID);
    const bool leftMax = m_Left.m_dMaxStress > m_Right.m_dMaxStress;
    max = leftMax ? m_Left : m_Right;
    max.m_nSignedElementID = leftMax ? id : -id;
    const bool leftMin = m_Left.m_dMinStress < m_Right.m_dMinStress;
    min = leftMin ? m_Left : m_Right;
    min.m_nSignedElementID = leftMin ? id : -id;
}

}  // namespace VnData

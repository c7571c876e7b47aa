#include "resulthub/records/stresses/SteelPlateEnvelopStress.h"

#include "resulthub/records/steel/SteelSectionRecords.h"

namespace VnData {

double SteelPlateEnvelopStress::GetDetailRatio() const {
    const double detail = m_vecExtra.empty() ? 0.0 : m_vecExtra.front();
    return OrderingRatio(detail, m_dValue);
}

bool SteelPlateEnvelopStress::operator<(const SteelPlateEnvelopStress& other) const {
    if (m_bByValue) return m_dValue < other.m_dValue;
    return GetDetailRatio() < other.GetDetailRatio();
}

bool SteelPlateEnvelopStress::IsAboveAxis(const CString& point) const {
    const auto coordinate = m_mapPointCoord.find(point);
    return coordinate != m_mapPointCoord.end() && coordinate->second >= m_dAxis;
}

bool SteelPlateEnvelopStress::IsBelowAxis(const CString& point) const {
    const auto coordinate = m_mapPointCoord.find(point);
    return coordinate != m_mapPointCoord.end() && m_dAxis >= coordinate->second;
}

}  // namespace VnData

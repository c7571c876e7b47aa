#include "resulthub/records/seismic/AngleCheckRecords.h"

#include "resulthub/results/forces/Displace.h"

namespace VnData {

void HorizontalDisplaceCheck::SetDisplace(bool yield, const Displace& displace, bool xy) {
    const double first = xy ? displace[0] : displace[1];
    const double second = xy ? displace[1] : displace[2];
    (yield ? m_dYield1 : m_dDemand1) = first;
    (yield ? m_dYield2 : m_dDemand2) = second;
}

}  // namespace VnData

#include "modelkeeper/component/lattice/CVND_CFTRecords.h"

#include <cmath>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr double kRatioTolerance = 1e-6;

}  // namespace

void CVND_CFTCableNode::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_strNodeName, m_strBranchPipe, m_nIndex, m_dRatio);
}

bool CVND_CFTCableNode::IsDataSame(const CVND_CFTCableNode& other) const {
    return m_strNodeName == other.m_strNodeName && m_strBranchPipe == other.m_strBranchPipe &&
           m_nIndex == other.m_nIndex && std::fabs(m_dRatio - other.m_dRatio) <= kRatioTolerance;
}

void CVND_CFTCheckingSectionItem::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_vecPos);
}

bool CVND_CFTCheckingSectionItem::IsDataSame(const CVND_CFTCheckingSectionItem& other) const {
    // Plain == on doubles: exact, and a NaN never equals anything.
    return m_vecPos == other.m_vecPos;
}

#include "modelkeeper/component/CVND_BlockInst.h"

#include "modelkeeper/core/VnCompare.h"

namespace {

constexpr double kSameTolerance = 1e-6;

}  // namespace

void CVND_BlockInst::Copy(const CVND_BlockInst& other) {
    if (&other == this) return;
    *this = other;
}

bool CVND_BlockInst::IsDataSame(const CVND_BlockInst& other) const {
    return m_strName == other.m_strName && m_strOrigin == other.m_strOrigin && m_BlockName == other.m_BlockName &&
           IsSameDouble(m_dAngle, other.m_dAngle, kSameTolerance) &&
           IsSameDouble(m_dStartPos, other.m_dStartPos, kSameTolerance) &&
           IsSameDouble(m_dEndPos, other.m_dEndPos, kSameTolerance) && m_bMirror == other.m_bMirror &&
           m_nExtraFlag == other.m_nExtraFlag && m_NodeList == other.m_NodeList && m_ElemList == other.m_ElemList;
}

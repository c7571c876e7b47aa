#include "modelkeeper/component/CVND_Segment.h"

void CVND_Segment::Copy(const CVND_Segment& other) {
    if (&other == this) return;
    *this = other;
}

bool CVND_Segment::IsDataSame(const CVND_Segment& other) const {
    return m_strName == other.m_strName && m_strDir == other.m_strDir && m_dStartX.IsDataSame(other.m_dStartX) &&
           m_dEndX.IsDataSame(other.m_dEndX) && m_NodeList == other.m_NodeList && m_ElemList == other.m_ElemList;
}

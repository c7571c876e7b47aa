#include "resulthub/records/strengths/Crack.h"

namespace VnData {

namespace {

enum Edge { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

// The edge's bar diameter of a crack, constant or not.
template <class CrackRecord>
auto& Diameter(CrackRecord& crack, int edge) {
    switch (edge) {
        case kTop: return crack.m_dDiameterTop;
        case kBottom: return crack.m_dDiameterBottom;
        case kLeft: return crack.m_dDiameterLeft;
        default: return crack.m_dDiameterRight;
    }
}

template <class CrackRecord>
auto& BarStress(CrackRecord& crack, int edge) {
    switch (edge) {
        case kTop: return crack.m_dBarStressTop;
        case kBottom: return crack.m_dBarStressBottom;
        case kLeft: return crack.m_dBarStressLeft;
        default: return crack.m_dBarStressRight;
    }
}

}  // namespace

void Crack::Merge(const Crack& other) {
    for (int edge = kTop; edge <= kRight; ++edge) {
        if (!(other.m_dWidth[edge] > m_dWidth[edge])) continue;
        m_dWidth[edge] = other.m_dWidth[edge];
        m_bOK[edge] = other.m_bOK[edge];
        Diameter(*this, edge) = Diameter(other, edge);
        BarStress(*this, edge) = BarStress(other, edge);
        m_nIndex[edge] = other.m_nIndex[edge];
        m_dNeutralAngle = other.m_dNeutralAngle;
        if (edge == kTop || edge == kBottom) m_dPermit = other.m_dPermit;
    }
}

}  // namespace VnData

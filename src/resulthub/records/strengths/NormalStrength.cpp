#include "resulthub/records/strengths/NormalStrength.h"

namespace VnData {

void NormalStrength::Eccentricity::SetValue(int kind, double value) {
    switch (kind) {
        case 0: m_dX = value; break;
        case 1: m_dY = value; break;
        case 2: m_dPermit = value; break;
        default: break;
    }
}

}  // namespace VnData

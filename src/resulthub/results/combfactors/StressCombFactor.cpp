#include "resulthub/results/combfactors/StressCombFactor.h"

#include "resulthub/results/forces/DPair.h"

namespace VnData {

StressCombFactor::StressCombFactor(const DPair& pair) : m_dFirst(pair.m_dValue[0]), m_dSecond(pair.m_dValue[5]) {}

double StressCombFactor::GetFactor(int component) const {
    if (component == 0) return m_dFirst;
    if (component == 5) return m_dSecond;
    return 0.0;
}

}  // namespace VnData

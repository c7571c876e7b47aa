#include "resulthub/records/effects/VnAdjustEffect.h"

namespace VnData {

VnAdjustForce& VnAdjustForce::operator+=(const VnAdjustForce& other) {
    m_Primary += other.m_Primary;
    m_Total += other.m_Total;
    m_Secondary += other.m_Secondary;
    m_Cable += other.m_Cable;
    return *this;
}

VnAdjustDisplace& VnAdjustDisplace::operator+=(const VnAdjustDisplace& other) {
    m_Primary += other.m_Primary;
    m_Total += other.m_Total;
    m_Secondary += other.m_Secondary;
    m_Cable += other.m_Cable;
    return *this;
}

VnAdjustIncreEffect& VnAdjustIncreEffect::operator+=(const VnAdjustIncreEffect& other) {
    m_Force += other.m_Force;
    m_Displace += other.m_Displace;
    return *this;
}

VnAdjustIncreEleEffects& VnAdjustIncreEleEffects::operator+=(const VnAdjustIncreEleEffects& other) {
    for (const VnAdjustIncreEffect& increment : other.m_setEffect) {
        auto held = m_setEffect.find(increment);
        if (held == m_setEffect.end()) {
            m_setEffect.insert(increment);
            continue;
        }
        // The stage, the set's key, stays as it is; only the values change.
        auto node = m_setEffect.extract(held);
        node.value() += increment;
        m_setEffect.insert(std::move(node));
    }
    return *this;
}

}  // namespace VnData

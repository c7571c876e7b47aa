#include "modelkeeper/component/general/CVND_Basket.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/afx/CArchive.h"

namespace {

// 2: the thrust-point set and value M; 3: the same-direction flag.
constexpr int kBasketArchiveArchiveVersion = 3;
constexpr int kBasketArchiveCacheVersion = 1;

}  // namespace

void CVND_Basket::Serialize(CArchive& ar) {
    CVND_Component::Serialize(ar);
    const int version = SerializeVersion(ar, kBasketArchiveArchiveVersion);
    SerializeFields(ar, m_bThrust, m_ConstructSet, m_dVerticalOffset, m_nDirection, m_NodeSetA, m_FrontSupport,
                    m_RearSupport, m_dValueB, m_dValueC, m_nValueD, m_strTemplateName, m_vecPoint,
                    m_strWorkComponent, m_strBeamComponent, m_nValueE, m_NodeSetF, m_NodeSetG, m_NodeSetH,
                    m_strTextI, m_nValueJ, m_NodeSetK, m_vecPosition, m_vecTextL, m_vecScaleCoeff);
    if (ar.IsLoading() && version < 2) {
        m_ThrustPoint = CVND_NodeSet();
        m_dValueM = 0.0;
    } else {
        SerializeFields(ar, m_ThrustPoint, m_dValueM);
    }
    if (ar.IsLoading() && version < 3) {
        m_bSameDirection = true;
    } else {
        SerializeFields(ar, m_bSameDirection);
    }
}

void CVND_Basket::SerializeCacheData(CArchive& ar) {
    CVND_Component::SerializeCacheData(ar);
    SerializeVersion(ar, kBasketArchiveCacheVersion);
}

void CVND_Basket::Copy(const CVND_Component& other) {
    CVND_Component::Copy(other);
    if (const auto* basket = dynamic_cast<const CVND_Basket*>(&other)) CopyBasket(*basket);
}

bool CVND_Basket::IsDataSame(const CVND_Component& other) const {
    const auto* basket = dynamic_cast<const CVND_Basket*>(&other);
    if (basket && !IsBasketDataSame(*basket)) return false;
    return CVND_Component::IsDataSame(other);
}

#include "modelkeeper/component/general/CVND_Basket.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kBasketArchiveArchiveVersion = 3;
constexpr int kBasketArchiveCacheVersion = 1;
constexpr int kThrustPointVersion = 2;
constexpr int kSameDirectionVersion = 3;
constexpr double kBasketValueTolerance = 1e-6;

// Every field of the traveller in declaration order, which is the
// archive's, with the older default of each later one. The point list takes
// no part in the comparison.
const auto& BasketFields() {
    using record_fields::Field;
    using Basket = CVND_Basket;
    static const auto table = record_fields::Fields(
        Field("m_bThrust", &Basket::m_bThrust), Field("m_ConstructSet", &Basket::m_ConstructSet),
        Field("m_dVerticalOffset", &Basket::m_dVerticalOffset), Field("m_nDirection", &Basket::m_nDirection),
        Field("m_NodeSetA", &Basket::m_NodeSetA), Field("m_FrontSupport", &Basket::m_FrontSupport),
        Field("m_RearSupport", &Basket::m_RearSupport), Field("m_dValueB", &Basket::m_dValueB),
        Field("m_dValueC", &Basket::m_dValueC), Field("m_nValueD", &Basket::m_nValueD),
        Field("m_strTemplateName", &Basket::m_strTemplateName),
        Field("m_vecPoint", &Basket::m_vecPoint).Without(record_fields::kCompare),
        Field("m_strWorkComponent", &Basket::m_strWorkComponent),
        Field("m_strBeamComponent", &Basket::m_strBeamComponent), Field("m_nValueE", &Basket::m_nValueE),
        Field("m_NodeSetF", &Basket::m_NodeSetF), Field("m_NodeSetG", &Basket::m_NodeSetG),
        Field("m_NodeSetH", &Basket::m_NodeSetH), Field("m_strTextI", &Basket::m_strTextI),
        Field("m_nValueJ", &Basket::m_nValueJ), Field("m_NodeSetK", &Basket::m_NodeSetK),
        Field("m_vecPosition", &Basket::m_vecPosition), Field("m_vecTextL", &Basket::m_vecTextL),
        Field("m_vecScaleCoeff", &Basket::m_vecScaleCoeff),
        Field("m_ThrustPoint", &Basket::m_ThrustPoint).Since(kThrustPointVersion, CVND_NodeSet()),
        Field("m_dValueM", &Basket::m_dValueM).Since(kThrustPointVersion, 0.0),
        Field("m_bSameDirection", &Basket::m_bSameDirection).Since(kSameDirectionVersion, true));
    return table;
}

}  // namespace

void CVND_Basket::Serialize(CArchive& ar) {
    CVND_Component::Serialize(ar);
    const int version = SerializeVersion(ar, kBasketArchiveArchiveVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, BasketFields(), version);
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

void CVND_Basket::ToJsonValue(Json::Value& value) const {
    CVND_Component::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, BasketFields());
}

// The traveller's own fields are read before anything is replaced, so that
// a value of the wrong type leaves it as it was.
void CVND_Basket::FromJsonValue(const Json::Value& value) {
    CVND_Basket read;
    read.CopyBasket(*this);
    record_fields::ReadJsonFields(value, read, BasketFields());
    CVND_Component::FromJsonValue(value);
    CopyBasket(read);
}

void CVND_Basket::CopyBasket(const CVND_Basket& other) {
    if (&other != this) record_fields::CopyFields(*this, other, BasketFields());
}

bool CVND_Basket::IsBasketDataSame(const CVND_Basket& other) const {
    return record_fields::SameFields(*this, other, BasketFields(), record_fields::RecordsAtMost{kBasketValueTolerance});
}

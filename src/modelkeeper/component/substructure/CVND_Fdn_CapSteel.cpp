#include "modelkeeper/component/substructure/CVND_Fdn_CapSteel.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kCapSteelVersion = 2;

// The fields in declaration order, which is the archive's; the material
// type came with the second version.
const auto& CapSteelFields() {
    using record_fields::Field;
    using Steel = CVND_Fdn_CapSteel;
    static const auto table =
        record_fields::Fields(Field("m_strMatName", &Steel::m_strMatName), Field("m_vecA1", &Steel::m_vecA1),
                              Field("m_vecA2", &Steel::m_vecA2), Field("m_vecA3", &Steel::m_vecA3),
                              Field("m_vecB1", &Steel::m_vecB1), Field("m_vecB2", &Steel::m_vecB2),
                              Field("m_vecB3", &Steel::m_vecB3), Field("m_nMatType", &Steel::m_nMatType).Since(2));
    return table;
}

}  // namespace

void CVND_Fdn_CapSteel::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kCapSteelVersion);
    record_fields::ArchiveFields(ar, *this, CapSteelFields(), version);
}

bool CVND_Fdn_CapSteel::IsDataSame(const CVND_Fdn_CapSteel& other) const {
    return record_fields::SameFields(*this, other, CapSteelFields(), fdn_fields::Same());
}

void CVND_Fdn_CapSteel::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CapSteelFields());
}

void CVND_Fdn_CapSteel::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, CapSteelFields());
}

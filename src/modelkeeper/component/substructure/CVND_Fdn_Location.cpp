#include "modelkeeper/component/substructure/CVND_Fdn_Location.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kLocationVersion = 1;

// The fields in declaration order, which is the archive's.
const auto& LocationFields() {
    using record_fields::Field;
    using Location = CVND_Fdn_Location;
    static const auto table =
        record_fields::Fields(Field("m_ptPoint", &Location::m_ptPoint),
                              Field("m_vDirection", &Location::m_vDirection).StoredAs<fdn_fields::DirectionForm>(),
                              Field("m_NodeData", &Location::m_NodeData));
    return table;
}

}  // namespace

void CVND_Fdn_Location::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kLocationVersion);
    record_fields::ArchiveFields(ar, *this, LocationFields(), version);
}

bool CVND_Fdn_Location::IsDataSame(const CVND_Fdn_Location& other) const {
    return record_fields::SameFields(*this, other, LocationFields(), fdn_fields::Same());
}

void CVND_Fdn_Location::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, LocationFields());
}

void CVND_Fdn_Location::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, LocationFields());
}

#include "modelkeeper/component/substructure/CVND_Fdn_Check.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kCheckVersion = 1;

// The texts in declaration order, which is the archive's.
const auto& CheckFields() {
    using record_fields::Field;
    using Check = CVND_Fdn_Check;
    static const auto table =
        record_fields::Fields(Field("m_strText1", &Check::m_strText1), Field("m_strText2", &Check::m_strText2),
                              Field("m_strText3", &Check::m_strText3), Field("m_strText4", &Check::m_strText4));
    return table;
}

}  // namespace

void CVND_Fdn_Check::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kCheckVersion);
    record_fields::ArchiveFields(ar, *this, CheckFields(), version);
}

bool CVND_Fdn_Check::IsDataSame(const CVND_Fdn_Check& other) const {
    return record_fields::SameFields(*this, other, CheckFields(), fdn_fields::Same());
}

void CVND_Fdn_Check::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CheckFields());
}

void CVND_Fdn_Check::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, CheckFields());
}

#include "modelkeeper/component/substructure/CVND_Fdn_Envi.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kEnviVersion = 2;

// The texts in declaration order; the archive holds the third, which came
// with the second version, last.
const auto& EnviFields() {
    using record_fields::Field;
    using Envi = CVND_Fdn_Envi;
    static const auto table =
        record_fields::Fields(Field("m_strText1", &Envi::m_strText1), Field("m_strText2", &Envi::m_strText2),
                              Field("m_strText3", &Envi::m_strText3).Since(2).ArchivePlace(5),
                              Field("m_strText4", &Envi::m_strText4), Field("m_strText5", &Envi::m_strText5));
    return table;
}

}  // namespace

void CVND_Fdn_Envi::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kEnviVersion);
    record_fields::ArchiveFields(ar, *this, EnviFields(), version);
}

bool CVND_Fdn_Envi::IsDataSame(const CVND_Fdn_Envi& other) const {
    return record_fields::SameFields(*this, other, EnviFields(), fdn_fields::Same());
}

void CVND_Fdn_Envi::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, EnviFields());
}

void CVND_Fdn_Envi::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, EnviFields());
}

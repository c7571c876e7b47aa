#include "modelkeeper/component/substructure/CVND_Fdn_RectEx.h"

#include "modelkeeper/component/substructure/FdnFieldForms.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kRectExVersion = 2;

// The fields in declaration order, which is the archive's; the material
// type came with the second version.
const auto& RectExFields() {
    using record_fields::Field;
    using Foundation = CVND_Fdn_RectEx;
    static const auto table = record_fields::Fields(
        Field("m_dValue1", &Foundation::m_dValue1), Field("m_dValue2", &Foundation::m_dValue2),
        Field("m_vecStep", &Foundation::m_vecStep), Field("m_Material", &Foundation::m_Material),
        Field("m_strText", &Foundation::m_strText), Field("m_nMatType", &Foundation::m_nMatType).Since(2));
    return table;
}

}  // namespace

void CVND_Fdn_RectEx::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kRectExVersion);
    record_fields::ArchiveFields(ar, *this, RectExFields(), version);
}

bool CVND_Fdn_RectEx::IsDataSame(const CVND_Fdn_RectEx& other) const {
    return record_fields::SameFields(*this, other, RectExFields(), fdn_fields::Same());
}

void CVND_Fdn_RectEx::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, RectExFields());
}

void CVND_Fdn_RectEx::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, RectExFields());
}

#include "modelkeeper/loads/earthquake/CVND_EarthQuakeProperty.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/earthquake/CVND_PushOver.h"

namespace {

constexpr int kEarthQuakePropertyVersion = 1;

// A key the document lacks reads as 0 or empty.
const auto& EarthQuakePropertyFields() {
    using record_fields::Field;
    using P = CVND_EarthQuakeProperty;
    static const auto table = record_fields::Fields(
        Field("m_sDuctile", &P::m_sDuctile).AbsentReadsNull().EmptyListAsNull(),
        Field("m_sCapacityProtection", &P::m_sCapacityProtection).AbsentReadsNull().EmptyListAsNull(),
        Field("m_bPermanentStiffness", &P::m_bPermanentStiffness).AbsentReadsNull(),
        Field("m_dDampRatio", &P::m_dDampRatio).AbsentReadsNull());
    return table;
}

}  // namespace

void CVND_EarthQuakeProperty::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kEarthQuakePropertyVersion);
    record_fields::ArchiveFields(ar, *this, EarthQuakePropertyFields(), version);
}

void CVND_EarthQuakeProperty::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, EarthQuakePropertyFields());
}

void CVND_EarthQuakeProperty::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, EarthQuakePropertyFields());
}

bool CVND_EarthQuakeProperty::GetElementList(const CVNF_Model& model, bool ductile,
                                             std::vector<CVNF_Element*>& out) const {
    return GetSeismicElementList(ductile ? m_sDuctile : m_sCapacityProtection, model, out);
}

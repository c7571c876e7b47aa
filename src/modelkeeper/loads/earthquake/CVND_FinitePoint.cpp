#include "modelkeeper/loads/earthquake/CVND_FinitePoint.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kFinitePointVersion = 1;
constexpr double kFinitePointTolerance = 1e-6;

// An absent JSON key reads as 0.
const auto& FinitePointFields() {
    using record_fields::Field;
    using P = CVND_FinitePoint;
    static const auto table = record_fields::Fields(Field("m_x", &P::m_x).AbsentReadsNull(),
                                                    Field("m_dvalue", &P::m_dvalue).AbsentReadsNull());
    return table;
}

}  // namespace

void CVND_FinitePoint::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kFinitePointVersion);
    record_fields::ArchiveFields(ar, *this, FinitePointFields());
}

void CVND_FinitePoint::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FinitePointFields());
}

void CVND_FinitePoint::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FinitePointFields());
}

bool CVND_FinitePoint::IsDataSame(const CVND_FinitePoint& other) const {
    return record_fields::SameFields(*this, other, FinitePointFields(), record_fields::NumbersAtMost{kFinitePointTolerance});
}

#include "modelkeeper/component/curve/CVND_Scope.h"

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kScopeVersion = 1;

const auto& ScopeFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_strStart", &CVND_Scope::m_strStart), Field("m_strEnd", &CVND_Scope::m_strEnd));
    return table;
}

}  // namespace

void CVND_Scope::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kScopeVersion);
    record_fields::ArchiveFields(ar, *this, ScopeFields());
}

bool CVND_Scope::IsDataSame(const CVND_Scope& other) const {
    return record_fields::SameFields(*this, other, ScopeFields());
}

void CVND_Scope::ToJsonValue(Json::Value& value) const { record_fields::WriteJsonFields(value, *this, ScopeFields()); }

void CVND_Scope::FromJsonValue(const Json::Value& value) { curve_fields::ReadJsonFields(value, *this, ScopeFields()); }

#include "modelkeeper/component/curve/CConcreteAttribute.h"

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kConcreteAttributeVersion = 1;

const auto& ConcreteAttributeFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_vecCoeff", &CConcreteAttribute::m_vecCoeff));
    return table;
}

}  // namespace

void CConcreteAttribute::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kConcreteAttributeVersion);
    record_fields::ArchiveFields(ar, *this, ConcreteAttributeFields());
}

bool CConcreteAttribute::IsDataSame(const CConcreteAttribute& other) const {
    return record_fields::SameFields(*this, other, ConcreteAttributeFields(),
                                     curve_fields::SameBy{curve_fields::ExactNumbers()});
}

void CConcreteAttribute::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ConcreteAttributeFields());
}

void CConcreteAttribute::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, ConcreteAttributeFields());
}

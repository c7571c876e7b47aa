#include "modelkeeper/component/curve/CCrossCut.h"

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kCrossCutVersion = 1;

const auto& CrossCutFields() {
    using record_fields::Field;
    using Record = CCrossCut;
    static const auto table = record_fields::Fields(
        Field("m_StartNodeSet", &Record::m_StartNodeSet), Field("m_EndNodeSet", &Record::m_EndNodeSet),
        Field("m_nType", &Record::m_nType), Field("m_PositiveNodeSet", &Record::m_PositiveNodeSet),
        Field("m_nPositiveEnd", &Record::m_nPositiveEnd), Field("m_NegativeNodeSet", &Record::m_NegativeNodeSet),
        Field("m_nNegativeEnd", &Record::m_nNegativeEnd));
    return table;
}

}  // namespace

void CCrossCut::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kCrossCutVersion);
    record_fields::ArchiveFields(ar, *this, CrossCutFields());
}

bool CCrossCut::IsDataSame(const CCrossCut& other) const {
    return record_fields::SameFields(*this, other, CrossCutFields(), record_fields::DataSame());
}

void CCrossCut::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, CrossCutFields());
}

void CCrossCut::FromJsonValue(const Json::Value& value) {
    curve_fields::ReadJsonFields(value, *this, CrossCutFields());
}

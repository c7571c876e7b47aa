#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

// Each record's identity number is the template's, not the user's: it is
// archived and compared, never in the JSON form. A key the document lacks
// leaves its field as the record holds it.

namespace {

constexpr int kSeatVersion = 1;
constexpr int kAnchorVersion = 1;
constexpr int kReferVersion = 1;
constexpr int kStressPointVersion = 2;
constexpr int kConsPointVersion = 2;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kJson;

}  // namespace

const auto& CVND_SectionSeat::FieldTable() {
    using Seat = CVND_SectionSeat;
    static const auto table = Fields(Field("m_Name", &Seat::m_Name), Field("m_X", &Seat::m_X), Field("m_Y", &Seat::m_Y),
                                     Field("m_nId", &Seat::m_nId).Without(kJson));
    return table;
}

bool CVND_SectionSeat::IsDataSame(const CVND_SectionSeat& other) const {
    return record_fields::SameFields(*this, other, FieldTable());
}

void CVND_SectionSeat::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSeatVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionSeat::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionSeat::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

const auto& CVND_SectionCableAnchorPoint::FieldTable() {
    using Anchor = CVND_SectionCableAnchorPoint;
    static const auto table =
        Fields(Field("m_Identi", &Anchor::m_Identi), Field("m_X", &Anchor::m_X), Field("m_Y", &Anchor::m_Y),
               Field("m_YMethod", &Anchor::m_YMethod), Field("m_nId", &Anchor::m_nId).Without(kJson));
    return table;
}

bool CVND_SectionCableAnchorPoint::IsDataSame(const CVND_SectionCableAnchorPoint& other) const {
    return record_fields::SameFields(*this, other, FieldTable());
}

void CVND_SectionCableAnchorPoint::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kAnchorVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionCableAnchorPoint::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionCableAnchorPoint::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

// The angle is archived and compared, never in the JSON form.
const auto& CVND_SectionSteelReferPoint::FieldTable() {
    using Refer = CVND_SectionSteelReferPoint;
    static const auto table =
        Fields(Field("m_Name", &Refer::m_Name), Field("m_Type", &Refer::m_Type), Field("m_X", &Refer::m_X),
               Field("m_Y", &Refer::m_Y), Field("m_strAngle", &Refer::m_strAngle).Without(kJson),
               Field("m_nId", &Refer::m_nId).Without(kJson));
    return table;
}

bool CVND_SectionSteelReferPoint::IsDataSame(const CVND_SectionSteelReferPoint& other) const {
    return record_fields::SameFields(*this, other, FieldTable());
}

void CVND_SectionSteelReferPoint::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kReferVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionSteelReferPoint::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionSteelReferPoint::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

// The name and settings the user gave are in the JSON form, which once
// dropped them; a document without them reads as before.
const auto& CVND_SectionStressPoint::FieldTable() {
    using Point = CVND_SectionStressPoint;
    static const auto table =
        Fields(Field("m_strName", &Point::m_strName), Field("m_ApplySect", &Point::m_ApplySect),
               Field("m_X", &Point::m_X), Field("m_Y", &Point::m_Y), Field("m_nPointFlag", &Point::m_nPointFlag),
               Field("m_strWebWidth", &Point::m_strWebWidth), Field("m_nId", &Point::m_nId).Without(kJson),
               Field("m_nShearWebMode", &Point::m_nShearWebMode).Since(2));
    return table;
}

bool CVND_SectionStressPoint::IsDataSame(const CVND_SectionStressPoint& other) const {
    return record_fields::SameFields(*this, other, FieldTable());
}

void CVND_SectionStressPoint::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kStressPointVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionStressPoint::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionStressPoint::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

// The joint's JSON form was empty, so a round trip lost every joint's data;
// it now keeps its members under their names, and a form without them reads
// as before. The material compares by name, type and id.
const auto& CVND_SectionConsPoint::FieldTable() {
    using Joint = CVND_SectionConsPoint;
    static const auto table =
        Fields(Field("m_strName", &Joint::m_strName), Field("m_Pos", &Joint::m_Pos), Field("m_nPart", &Joint::m_nPart),
               Field("m_nSide", &Joint::m_nSide), Field("m_Material", &Joint::m_Material),
               Field("m_nId", &Joint::m_nId).Without(kJson), Field("m_strExtra", &Joint::m_strExtra).Since(2));
    return table;
}

bool CVND_SectionConsPoint::IsDataSame(const CVND_SectionConsPoint& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), record_fields::DataSame());
}

void CVND_SectionConsPoint::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kConsPointVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_SectionConsPoint::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_SectionConsPoint::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

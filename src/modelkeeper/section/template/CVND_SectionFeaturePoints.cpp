#include "modelkeeper/section/template/CVND_SectionFeaturePoints.h"

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSeatVersion = 1;
constexpr int kAnchorVersion = 1;
constexpr int kReferVersion = 1;
constexpr int kStressPointVersion = 2;
constexpr int kConsPointVersion = 2;

CString TextMember(const Json::Value& value, const char* key) { return JsonText(value.get(key, "")); }

}  // namespace

bool CVND_SectionSeat::IsDataSame(const CVND_SectionSeat& other) const {
    return m_Name == other.m_Name && m_X == other.m_X && m_Y == other.m_Y && m_nId == other.m_nId;
}

void CVND_SectionSeat::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSeatVersion);
    SerializeFields(ar, m_Name, m_X, m_Y, m_nId);
}

void CVND_SectionSeat::ToJsonValue(Json::Value& value) const {
    value["m_Name"] = m_Name.GetString();
    m_X.ToJsonValue(value["m_X"]);
    m_Y.ToJsonValue(value["m_Y"]);
}

void CVND_SectionSeat::FromJsonValue(const Json::Value& value) {
    m_Name = TextMember(value, "m_Name");
    m_X.FromJsonValue(value["m_X"]);
    m_Y.FromJsonValue(value["m_Y"]);
}

bool CVND_SectionCableAnchorPoint::IsDataSame(const CVND_SectionCableAnchorPoint& other) const {
    return m_Identi == other.m_Identi && m_X == other.m_X && m_Y == other.m_Y && m_YMethod == other.m_YMethod &&
           m_nId == other.m_nId;
}

void CVND_SectionCableAnchorPoint::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kAnchorVersion);
    SerializeFields(ar, m_Identi, m_X, m_Y, m_YMethod, m_nId);
}

void CVND_SectionCableAnchorPoint::ToJsonValue(Json::Value& value) const {
    value["m_Identi"] = m_Identi.GetString();
    m_X.ToJsonValue(value["m_X"]);
    m_Y.ToJsonValue(value["m_Y"]);
    value["m_YMethod"] = m_YMethod.GetString();
}

void CVND_SectionCableAnchorPoint::FromJsonValue(const Json::Value& value) {
    m_Identi = TextMember(value, "m_Identi");
    m_X.FromJsonValue(value["m_X"]);
    m_Y.FromJsonValue(value["m_Y"]);
    m_YMethod = TextMember(value, "m_YMethod");
}

bool CVND_SectionSteelReferPoint::IsDataSame(const CVND_SectionSteelReferPoint& other) const {
    return m_Name == other.m_Name && m_Type == other.m_Type && m_X == other.m_X && m_Y == other.m_Y &&
           m_strAngle == other.m_strAngle && m_nId == other.m_nId;
}

void CVND_SectionSteelReferPoint::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kReferVersion);
    SerializeFields(ar, m_Name, m_Type, m_X, m_Y, m_strAngle, m_nId);
}

void CVND_SectionSteelReferPoint::ToJsonValue(Json::Value& value) const {
    value["m_Name"] = m_Name.GetString();
    value["m_Type"] = m_Type;
    m_X.ToJsonValue(value["m_X"]);
    m_Y.ToJsonValue(value["m_Y"]);
}

void CVND_SectionSteelReferPoint::FromJsonValue(const Json::Value& value) {
    m_Name = TextMember(value, "m_Name");
    m_Type = value.get("m_Type", 0).asInt();
    m_X.FromJsonValue(value["m_X"]);
    m_Y.FromJsonValue(value["m_Y"]);
}

bool CVND_SectionStressPoint::IsDataSame(const CVND_SectionStressPoint& other) const {
    return m_strName == other.m_strName && m_ApplySect == other.m_ApplySect && m_X == other.m_X &&
           m_Y == other.m_Y && m_nPointFlag == other.m_nPointFlag && m_strWebWidth == other.m_strWebWidth &&
           m_nShearWebMode == other.m_nShearWebMode && m_nId == other.m_nId;
}

void CVND_SectionStressPoint::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kStressPointVersion);
    SerializeFields(ar, m_strName, m_ApplySect, m_X, m_Y, m_nPointFlag, m_strWebWidth, m_nId);
    if (version >= 2) SerializeField(ar, m_nShearWebMode);
}

void CVND_SectionStressPoint::ToJsonValue(Json::Value& value) const {
    value["m_ApplySect"] = m_ApplySect.GetString();
    m_X.ToJsonValue(value["m_X"]);
    m_Y.ToJsonValue(value["m_Y"]);
    // The name and settings the user gave, which the form once dropped.
    value["m_strName"] = m_strName.GetString();
    value["m_nPointFlag"] = m_nPointFlag;
    value["m_strWebWidth"] = m_strWebWidth.GetString();
    value["m_nShearWebMode"] = m_nShearWebMode;
}

void CVND_SectionStressPoint::FromJsonValue(const Json::Value& value) {
    m_ApplySect = TextMember(value, "m_ApplySect");
    m_X.FromJsonValue(value["m_X"]);
    m_Y.FromJsonValue(value["m_Y"]);
    m_strName = JsonText(value.get("m_strName", m_strName.GetString()));
    m_nPointFlag = value.get("m_nPointFlag", m_nPointFlag).asInt();
    m_strWebWidth = JsonText(value.get("m_strWebWidth", m_strWebWidth.GetString()));
    m_nShearWebMode = value.get("m_nShearWebMode", m_nShearWebMode).asInt();
}

bool CVND_SectionConsPoint::IsDataSame(const CVND_SectionConsPoint& other) const {
    return m_strName == other.m_strName && m_Pos == other.m_Pos && m_nPart == other.m_nPart &&
           m_nSide == other.m_nSide && m_Material.IsDataSame(other.m_Material) && m_strExtra == other.m_strExtra &&
           m_nId == other.m_nId;
}

void CVND_SectionConsPoint::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kConsPointVersion);
    SerializeFields(ar, m_strName, m_Pos, m_nPart, m_nSide, m_Material, m_nId);
    if (version >= 2) SerializeField(ar, m_strExtra);
}

// The joint's JSON form was empty, so a round trip lost every joint's data;
// it now keeps its members under their names, and a form without them reads
// as before.
void CVND_SectionConsPoint::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    m_Pos.ToJsonValue(value["m_Pos"]);
    value["m_nPart"] = m_nPart;
    value["m_nSide"] = m_nSide;
    m_Material.ToJsonValue(value["m_Material"]);
    value["m_strExtra"] = m_strExtra.GetString();
}

void CVND_SectionConsPoint::FromJsonValue(const Json::Value& value) {
    m_strName = JsonText(value.get("m_strName", m_strName.GetString()));
    if (value.isMember("m_Pos")) m_Pos.FromJsonValue(value["m_Pos"]);
    m_nPart = value.get("m_nPart", m_nPart).asInt();
    m_nSide = value.get("m_nSide", m_nSide).asInt();
    if (value.isMember("m_Material")) m_Material.FromJsonValue(value["m_Material"]);
    m_strExtra = JsonText(value.get("m_strExtra", m_strExtra.GetString()));
}

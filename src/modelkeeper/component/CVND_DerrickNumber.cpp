#include "modelkeeper/component/CVND_DerrickNumber.h"

#include <cmath>
#include <utility>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/SectionRecordArchive.h"

namespace {

constexpr int kVersion = 4;
constexpr int kStartDistVersion = 2;
constexpr int kEndDistVersion = 3;
constexpr int kAnchorPointVersion = 4;
constexpr double kValueTolerance = 1e-6;

// An int count, then the key and the value of each entry in key order.
// Reading replaces the map once every entry is read; of a repeated key the
// first entry read stays.
template <class Key>
void SerializeValueMap(CArchive& ar, std::map<Key, double>& map) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(map.size());
        for (const auto& [key, value] : map) ar << key << value;
        return;
    }
    std::map<Key, double> read;
    const int count = ReadStoredCount(ar);
    for (int index = 0; index < count; ++index) {
        Key key{};
        double value = 0.0;
        ar >> key >> value;
        read.emplace(key, value);
    }
    map = std::move(read);
}

Json::Value KeyJson(int key) { return key; }
Json::Value KeyJson(const CString& key) { return key.GetString(); }
void JsonKey(const Json::Value& value, int& key) { key = value.asInt(); }
void JsonKey(const Json::Value& value, CString& key) { key = JsonText(value); }

// An array of {"key", "value"} entries in key order.
template <class Key>
void ValueMap2Json(Json::Value& value, const std::map<Key, double>& map) {
    value = Json::Value(Json::arrayValue);
    for (const auto& [key, number] : map) {
        Json::Value& entry = value.append(Json::Value());
        entry["key"] = KeyJson(key);
        entry["value"] = number;
    }
}

// The map read, or the one held when the key is absent.
template <class Key>
void Json2ValueMap(const Json::Value& object, const char* name, std::map<Key, double>& map) {
    if (!object.isMember(name)) return;
    std::map<Key, double> read;
    for (const Json::Value& entry : object[name]) {
        Key key{};
        JsonKey(entry["key"], key);
        read.emplace(key, entry["value"].asDouble());
    }
    map = std::move(read);
}

void Doubles2Json(Json::Value& value, const std::vector<double>& values) {
    value = Json::Value(Json::arrayValue);
    Vector2Json(value, values);
}

void Points2Json(Json::Value& value, const std::vector<CDblPoint3>& points) {
    value = Json::Value(Json::arrayValue);
    for (const CDblPoint3& point : points) DblPoint2Json(value.append(Json::Value()), point);
}

void Json2Points(const Json::Value& value, std::vector<CDblPoint3>& points) {
    std::vector<CDblPoint3> read;
    for (const Json::Value& entry : value) Json2DblPoint(entry, read.emplace_back());
    points = std::move(read);
}

template <class Record>
void Records2Json(Json::Value& value, const std::vector<Record>& records) {
    value = Json::Value(Json::arrayValue);
    RecordList2Json(value, records);
}

}  // namespace

void CVND_DerrickNumber::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kVersion);
    SerializeFields(ar, m_strNumber, m_bMain, m_strMainName, m_bLeftUserNode, m_vecLeftUserNode, m_LeftNode);
    SerializeFields(ar, m_bRightUserNode, m_vecRightUserNode, m_RightNode);
    SerializeFields(ar, m_strLeftAnchorFlag, m_strRightAnchorFlag, m_Materail, m_dArea);
    SerializeValueMap(ar, m_mapArea);
    SerializeFields(ar, m_nCableForceFlag, m_strCableGroup, m_nCableType, m_dL2);
    SerializeValueMap(ar, m_mapL2);
    if (ar.IsStoring() || version >= kStartDistVersion) SerializeField(ar, m_vecStartDist);
    if (ar.IsStoring() || version >= kEndDistVersion) SerializeField(ar, m_vecEndDist);
    if (ar.IsStoring() || version >= kAnchorPointVersion)
        SerializeFields(ar, m_vecLeftAnchorPoint, m_vecRightAnchorPoint);
}

void CVND_DerrickNumber::ToJsonValue(Json::Value& value) const {
    value["m_strNumber"] = m_strNumber.GetString();
    value["m_bMain"] = m_bMain;
    value["m_strMainName"] = m_strMainName.GetString();
    Records2Json(value["m_LeftNode"], m_LeftNode);
    Records2Json(value["m_RightNode"], m_RightNode);
    value["m_strLeftAnchorFlag"] = m_strLeftAnchorFlag.GetString();
    value["m_strRightAnchorFlag"] = m_strRightAnchorFlag.GetString();
    m_Materail.ToJsonValue(value["m_Materail"]);
    value["m_dArea"] = m_dArea;

    value["m_bLeftUserNode"] = m_bLeftUserNode;
    Records2Json(value["m_vecLeftUserNode"], m_vecLeftUserNode);
    value["m_bRightUserNode"] = m_bRightUserNode;
    Records2Json(value["m_vecRightUserNode"], m_vecRightUserNode);
    ValueMap2Json(value["m_mapArea"], m_mapArea);
    value["m_nCableForceFlag"] = m_nCableForceFlag;
    value["m_strCableGroup"] = m_strCableGroup.GetString();
    value["m_nCableType"] = m_nCableType;
    value["m_dL2"] = m_dL2;
    ValueMap2Json(value["m_mapL2"], m_mapL2);
    Doubles2Json(value["m_vecStartDist"], m_vecStartDist);
    Doubles2Json(value["m_vecEndDist"], m_vecEndDist);
    Points2Json(value["m_vecLeftAnchorPoint"], m_vecLeftAnchorPoint);
    Points2Json(value["m_vecRightAnchorPoint"], m_vecRightAnchorPoint);
}

void CVND_DerrickNumber::FromJsonValue(const Json::Value& value) {
    m_strNumber = JsonText(value.get("m_strNumber", ""));
    m_bMain = value["m_bMain"].asInt();
    m_strMainName = JsonText(value.get("m_strMainName", ""));
    Json2RecordList(value["m_LeftNode"], m_LeftNode);
    Json2RecordList(value["m_RightNode"], m_RightNode);
    m_strLeftAnchorFlag = JsonText(value.get("m_strLeftAnchorFlag", ""));
    m_strRightAnchorFlag = JsonText(value.get("m_strRightAnchorFlag", ""));
    m_Materail.FromJsonValue(value["m_Materail"]);
    m_dArea = value["m_dArea"].asDouble();

    if (value.isMember("m_bLeftUserNode")) m_bLeftUserNode = value["m_bLeftUserNode"].asInt();
    if (value.isMember("m_vecLeftUserNode")) Json2RecordList(value["m_vecLeftUserNode"], m_vecLeftUserNode);
    if (value.isMember("m_bRightUserNode")) m_bRightUserNode = value["m_bRightUserNode"].asInt();
    if (value.isMember("m_vecRightUserNode")) Json2RecordList(value["m_vecRightUserNode"], m_vecRightUserNode);
    Json2ValueMap(value, "m_mapArea", m_mapArea);
    if (value.isMember("m_nCableForceFlag")) m_nCableForceFlag = value["m_nCableForceFlag"].asInt();
    if (value.isMember("m_strCableGroup")) m_strCableGroup = JsonText(value["m_strCableGroup"]);
    if (value.isMember("m_nCableType")) m_nCableType = value["m_nCableType"].asInt();
    if (value.isMember("m_dL2")) m_dL2 = value["m_dL2"].asDouble();
    Json2ValueMap(value, "m_mapL2", m_mapL2);
    if (value.isMember("m_vecStartDist")) Json2Vector(value["m_vecStartDist"], m_vecStartDist);
    if (value.isMember("m_vecEndDist")) Json2Vector(value["m_vecEndDist"], m_vecEndDist);
    if (value.isMember("m_vecLeftAnchorPoint")) Json2Points(value["m_vecLeftAnchorPoint"], m_vecLeftAnchorPoint);
    if (value.isMember("m_vecRightAnchorPoint")) Json2Points(value["m_vecRightAnchorPoint"], m_vecRightAnchorPoint);
}

bool CVND_DerrickNumber::IsDataSame(const CVND_DerrickNumber& other) const {
    return m_strNumber == other.m_strNumber && m_bMain == other.m_bMain && m_strMainName == other.m_strMainName &&
           m_bLeftUserNode == other.m_bLeftUserNode && IsSameRecordList(m_vecLeftUserNode, other.m_vecLeftUserNode) &&
           IsSameRecordList(m_LeftNode, other.m_LeftNode) && m_bRightUserNode == other.m_bRightUserNode &&
           IsSameRecordList(m_vecRightUserNode, other.m_vecRightUserNode) &&
           IsSameRecordList(m_RightNode, other.m_RightNode) && m_strLeftAnchorFlag == other.m_strLeftAnchorFlag &&
           m_strRightAnchorFlag == other.m_strRightAnchorFlag && m_Materail.IsDataSame(other.m_Materail) &&
           std::fabs(m_dArea - other.m_dArea) <= kValueTolerance && m_mapArea == other.m_mapArea &&
           m_nCableForceFlag == other.m_nCableForceFlag && m_strCableGroup == other.m_strCableGroup &&
           m_nCableType == other.m_nCableType && std::fabs(m_dL2 - other.m_dL2) <= kValueTolerance &&
           m_mapL2 == other.m_mapL2 && m_vecStartDist == other.m_vecStartDist && m_vecEndDist == other.m_vecEndDist;
}

double CVND_DerrickNumber::GetArea(int index) const {
    const auto found = m_mapArea.find(index);
    return found != m_mapArea.end() ? found->second : m_dArea;
}

double CVND_DerrickNumber::GetL2(const CString& name) const {
    const auto found = m_mapL2.find(name);
    return found != m_mapL2.end() ? found->second : m_dL2;
}

#include "modelkeeper/component/CVND_CableNumber.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/SectionRecordArchive.h"

namespace {

constexpr int kVersion = 2;
constexpr double kValueTolerance = 1e-6;

void SerializeAreaMap(CArchive& ar, std::map<int, double>& areas) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(areas.size());
        for (const auto& [number, area] : areas) ar << number << area;
        return;
    }
    std::map<int, double> read;
    const int count = ReadStoredCount(ar);
    for (int index = 0; index < count; ++index) {
        int number = 0;
        double area = 0.0;
        ar >> number >> area;
        read[number] = area;
    }
    areas = std::move(read);
}

void NodeSetsToJson(Json::Value& value, const std::vector<CVND_NodeSet>& sets) {
    value = Json::Value(Json::arrayValue);
    RecordList2Json(value, sets);
}

}  // namespace

void CVND_CableNumber::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kVersion);
    SerializeFields(ar, m_strNumber, m_bMain, m_strMainName);
    SerializeRecordList(ar, m_LeftNode);
    SerializeRecordList(ar, m_RightNode);
    SerializeFields(ar, m_strLeftAnchorFlag, m_strRightAnchorFlag, m_Materail, m_dArea);
    SerializeAreaMap(ar, m_mapArea);
    SerializeFields(ar, m_nOption, m_strGroupName, m_bCableElement);
    if (ar.IsStoring() || version >= 2) SerializeField(ar, m_nSegmentID);
}

void CVND_CableNumber::ToJsonValue(Json::Value& value) const {
    value["m_strNumber"] = m_strNumber.GetString();
    value["m_bMain"] = m_bMain;
    value["m_strMainName"] = m_strMainName.GetString();
    NodeSetsToJson(value["m_LeftNode"], m_LeftNode);
    NodeSetsToJson(value["m_RightNode"], m_RightNode);
    value["m_strLeftAnchorFlag"] = m_strLeftAnchorFlag.GetString();
    value["m_strRightAnchorFlag"] = m_strRightAnchorFlag.GetString();
    m_Materail.ToJsonValue(value["m_Materail"]);
    value["m_dArea"] = m_dArea;
    Json::Value& areas = value["m_mapArea"] = Json::Value(Json::arrayValue);
    for (const auto& [number, area] : m_mapArea) {
        Json::Value& entry = areas.append(Json::Value());
        entry["key"] = number;
        entry["value"] = area;
    }
    value["m_nOption"] = m_nOption;
    value["m_strGroupName"] = m_strGroupName.GetString();
    value["m_bCableElement"] = m_bCableElement;
    value["m_nSegmentID"] = m_nSegmentID;
}

void CVND_CableNumber::FromJsonValue(const Json::Value& value) {
    m_strNumber = JsonText(value.get("m_strNumber", ""));
    m_bMain = value["m_bMain"].asInt();
    m_strMainName = JsonText(value.get("m_strMainName", ""));
    Json2RecordList(value["m_LeftNode"], m_LeftNode);
    Json2RecordList(value["m_RightNode"], m_RightNode);
    m_strLeftAnchorFlag = JsonText(value.get("m_strLeftAnchorFlag", ""));
    m_strRightAnchorFlag = JsonText(value.get("m_strRightAnchorFlag", ""));
    m_Materail.FromJsonValue(value["m_Materail"]);
    m_dArea = value["m_dArea"].asDouble();
    if (value.isMember("m_mapArea")) {
        std::map<int, double> areas;
        for (const Json::Value& entry : value["m_mapArea"]) areas[entry["key"].asInt()] = entry["value"].asDouble();
        m_mapArea = std::move(areas);
    }
    if (value.isMember("m_nOption")) m_nOption = value["m_nOption"].asInt();
    if (value.isMember("m_strGroupName")) m_strGroupName = JsonText(value["m_strGroupName"]);
    if (value.isMember("m_bCableElement")) m_bCableElement = value["m_bCableElement"].asInt();
    if (value.isMember("m_nSegmentID")) m_nSegmentID = value["m_nSegmentID"].asUInt();
}

bool CVND_CableNumber::IsDataSame(const CVND_CableNumber& other) const {
    return m_strNumber == other.m_strNumber && m_bMain == other.m_bMain && m_strMainName == other.m_strMainName &&
           IsSameRecordList(m_LeftNode, other.m_LeftNode) && IsSameRecordList(m_RightNode, other.m_RightNode) &&
           m_strLeftAnchorFlag == other.m_strLeftAnchorFlag && m_strRightAnchorFlag == other.m_strRightAnchorFlag &&
           m_Materail.IsDataSame(other.m_Materail) && std::fabs(m_dArea - other.m_dArea) <= kValueTolerance &&
           m_mapArea == other.m_mapArea && m_nOption == other.m_nOption && m_strGroupName == other.m_strGroupName &&
           m_bCableElement == other.m_bCableElement;
}

double CVND_CableNumber::GetArea(int i) const {
    const auto found = m_mapArea.find(i);
    return found != m_mapArea.end() ? found->second : m_dArea;
}

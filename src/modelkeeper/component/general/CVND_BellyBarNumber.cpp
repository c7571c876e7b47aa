#include "modelkeeper/component/general/CVND_BellyBarNumber.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kBellyBarNumberVersion = 7;
constexpr double kBellyBarNumberValueTolerance = 1e-6;

bool SameDouble(double a, double b) { return std::fabs(a - b) <= kBellyBarNumberValueTolerance; }

// Before version 3 each end held a list of node sets; the first one of each
// list is the end's node set, and an empty list leaves it as it is.
void LoadNodeSetList(CArchive& ar, CVND_NodeSet& first) {
    std::vector<CVND_NodeSet> sets;
    SerializeRecordList(ar, sets);
    if (!sets.empty()) first = sets.front();
}

void SerializeCoeffLists(CArchive& ar, std::vector<CVND_Coeff>& a, std::vector<CVND_Coeff>& b) {
    SerializeRecordList(ar, a);
    SerializeRecordList(ar, b);
}

// A text member read when its key is present; left as it is otherwise.
void ReadText(const Json::Value& value, const char* key, CString& text) {
    if (value.isMember(key)) text = JsonText(value[key]);
}

void ReadInt(const Json::Value& value, const char* key, int& number) {
    if (value.isMember(key)) number = value[key].asInt();
}

void ReadDouble(const Json::Value& value, const char* key, double& number) {
    if (value.isMember(key)) number = value[key].asDouble();
}

// The row's own form leaves out the section members that the bar's
// installation reads; the bar's form carries them beside the row's keys.
void RowToJson(Json::Value& value, const VnCompNodeData& row) {
    row.ToJsonValue(value);
    value["m_strSectVarName"] = row.m_strSectVarName.GetString();
    value["m_strLeftSection"] = row.m_strLeftSection.GetString();
    value["m_strRightSection"] = row.m_strRightSection.GetString();
    value["m_nFitMode"] = row.m_nFitMode;
    value["m_strLeftSectPos"] = row.m_strLeftSectPos.GetString();
    value["m_strRightSectPos"] = row.m_strRightSectPos.GetString();
    value["m_nLeftSectionID"] = row.m_nLeftSectionID;
    value["m_nRightSectionID"] = row.m_nRightSectionID;
}

void RowFromJson(const Json::Value& value, VnCompNodeData& row) {
    row.FromJsonValue(value);
    ReadText(value, "m_strSectVarName", row.m_strSectVarName);
    ReadText(value, "m_strLeftSection", row.m_strLeftSection);
    ReadText(value, "m_strRightSection", row.m_strRightSection);
    ReadInt(value, "m_nFitMode", row.m_nFitMode);
    ReadText(value, "m_strLeftSectPos", row.m_strLeftSectPos);
    ReadText(value, "m_strRightSectPos", row.m_strRightSectPos);
    ReadInt(value, "m_nLeftSectionID", row.m_nLeftSectionID);
    ReadInt(value, "m_nRightSectionID", row.m_nRightSectionID);
}

void CoeffsToJson(Json::Value& value, const char* key, const std::vector<CVND_Coeff>& coeffs) {
    value[key] = Json::Value(Json::arrayValue);
    RecordList2Json(value[key], coeffs);
}

void CoeffsFromJson(const Json::Value& value, const char* key, std::vector<CVND_Coeff>& coeffs) {
    if (value.isMember(key)) Json2RecordList(value[key], coeffs);
}

}  // namespace

void CVND_BellyBarNumber::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kBellyBarNumberVersion);
    SerializeField(ar, m_strNumber);
    if (ar.IsStoring() || version >= 3) {
        m_LeftNodeSet.Serialize(ar);
        m_RightNodeSet.Serialize(ar);
    } else {
        LoadNodeSetList(ar, m_LeftNodeSet);
        LoadNodeSetList(ar, m_RightNodeSet);
    }
    SerializeRecordList(ar, m_vecNodeData);
    SerializeFields(ar, m_dLeftOffset, m_dRightOffset);
    if (ar.IsStoring() || version >= 2) SerializeField(ar, m_nNumberID);
    if (ar.IsStoring() || version >= 3) {
        SerializeFields(ar, m_dSpare1, m_dSpare2, m_dSpare3);
        SerializeCoeffLists(ar, m_vecCoeff1, m_vecCoeff2);
        SerializeCoeffLists(ar, m_vecCoeff3, m_vecCoeff4);
    }
    if (ar.IsStoring() || version >= 4) SerializeCoeffLists(ar, m_vecCoeff5, m_vecCoeff6);
    if (ar.IsStoring() || version >= 5) SerializeField(ar, m_dBeta);
    if (ar.IsStoring() || version >= 6) SerializeField(ar, m_strSegmentName);
    if (ar.IsStoring() || version >= 7) SerializeRecordList(ar, m_vecSegmentName);
}

void CVND_BellyBarNumber::ToJsonValue(Json::Value& value) const {
    value["m_strNumber"] = m_strNumber.GetString();
    value["m_nNumberID"] = m_nNumberID;
    m_LeftNodeSet.ToJsonValue(value["m_LeftNodeSet"]);
    m_RightNodeSet.ToJsonValue(value["m_RightNodeSet"]);
    Json::Value& rows = value["m_vecNodeData"] = Json::Value(Json::arrayValue);
    for (const VnCompNodeData& row : m_vecNodeData) RowToJson(rows.append(Json::Value()), row);
    value["m_dLeftOffset"] = m_dLeftOffset;
    value["m_dRightOffset"] = m_dRightOffset;
    value["m_dSpare1"] = m_dSpare1;
    value["m_dSpare2"] = m_dSpare2;
    value["m_dSpare3"] = m_dSpare3;
    CoeffsToJson(value, "m_vecCoeff1", m_vecCoeff1);
    CoeffsToJson(value, "m_vecCoeff2", m_vecCoeff2);
    CoeffsToJson(value, "m_vecCoeff3", m_vecCoeff3);
    CoeffsToJson(value, "m_vecCoeff4", m_vecCoeff4);
    CoeffsToJson(value, "m_vecCoeff5", m_vecCoeff5);
    CoeffsToJson(value, "m_vecCoeff6", m_vecCoeff6);
    value["m_dBeta"] = m_dBeta;
    value["m_strSegmentName"] = m_strSegmentName.GetString();
    Vector2Json(value["m_vecSegmentName"] = Json::Value(Json::arrayValue), m_vecSegmentName);
}

void CVND_BellyBarNumber::FromJsonValue(const Json::Value& value) {
    m_strNumber = JsonText(value.get("m_strNumber", ""));
    ReadInt(value, "m_nNumberID", m_nNumberID);
    if (value.isMember("m_LeftNodeSet")) m_LeftNodeSet.FromJsonValue(value["m_LeftNodeSet"]);
    if (value.isMember("m_RightNodeSet")) m_RightNodeSet.FromJsonValue(value["m_RightNodeSet"]);
    if (value.isMember("m_vecNodeData")) {
        std::vector<VnCompNodeData> rows;
        for (const Json::Value& entry : value["m_vecNodeData"]) RowFromJson(entry, rows.emplace_back());
        m_vecNodeData = std::move(rows);
    }
    ReadDouble(value, "m_dLeftOffset", m_dLeftOffset);
    ReadDouble(value, "m_dRightOffset", m_dRightOffset);
    ReadDouble(value, "m_dSpare1", m_dSpare1);
    ReadDouble(value, "m_dSpare2", m_dSpare2);
    ReadDouble(value, "m_dSpare3", m_dSpare3);
    CoeffsFromJson(value, "m_vecCoeff1", m_vecCoeff1);
    CoeffsFromJson(value, "m_vecCoeff2", m_vecCoeff2);
    CoeffsFromJson(value, "m_vecCoeff3", m_vecCoeff3);
    CoeffsFromJson(value, "m_vecCoeff4", m_vecCoeff4);
    CoeffsFromJson(value, "m_vecCoeff5", m_vecCoeff5);
    CoeffsFromJson(value, "m_vecCoeff6", m_vecCoeff6);
    ReadDouble(value, "m_dBeta", m_dBeta);
    ReadText(value, "m_strSegmentName", m_strSegmentName);
    if (value.isMember("m_vecSegmentName")) Json2Vector(value["m_vecSegmentName"], m_vecSegmentName);
}

bool CVND_BellyBarNumber::IsDataSame(const CVND_BellyBarNumber& other) const {
    return m_strNumber == other.m_strNumber && m_nNumberID == other.m_nNumberID &&
           m_LeftNodeSet.IsDataSame(other.m_LeftNodeSet) && m_RightNodeSet.IsDataSame(other.m_RightNodeSet) &&
           IsSameRecordList(m_vecNodeData, other.m_vecNodeData) && SameDouble(m_dLeftOffset, other.m_dLeftOffset) &&
           SameDouble(m_dRightOffset, other.m_dRightOffset) && SameDouble(m_dSpare1, other.m_dSpare1) &&
           SameDouble(m_dSpare2, other.m_dSpare2) && SameDouble(m_dSpare3, other.m_dSpare3) &&
           IsSameRecordList(m_vecCoeff1, other.m_vecCoeff1) && IsSameRecordList(m_vecCoeff2, other.m_vecCoeff2) &&
           IsSameRecordList(m_vecCoeff3, other.m_vecCoeff3) && IsSameRecordList(m_vecCoeff4, other.m_vecCoeff4) &&
           IsSameRecordList(m_vecCoeff5, other.m_vecCoeff5) && IsSameRecordList(m_vecCoeff6, other.m_vecCoeff6) &&
           SameDouble(m_dBeta, other.m_dBeta) && m_strSegmentName == other.m_strSegmentName &&
           m_vecSegmentName == other.m_vecSegmentName;
}

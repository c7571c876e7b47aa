#include "modelkeeper/component/lattice/CVND_CFTRecords.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr double kRatioTolerance = 1e-6;

}  // namespace

void CVND_CFTCableNode::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_strNodeName, m_strBranchPipe, m_nIndex, m_dRatio);
}

bool CVND_CFTCableNode::IsDataSame(const CVND_CFTCableNode& other) const {
    return m_strNodeName == other.m_strNodeName && m_strBranchPipe == other.m_strBranchPipe &&
           m_nIndex == other.m_nIndex && std::fabs(m_dRatio - other.m_dRatio) <= kRatioTolerance;
}

void CVND_CFTCheckingSectionItem::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeFields(ar, m_vecPos);
}

bool CVND_CFTCheckingSectionItem::IsDataSame(const CVND_CFTCheckingSectionItem& other) const {
    // Plain == on doubles: exact, and a NaN never equals anything.
    return m_vecPos == other.m_vecPos;
}

void CVND_CFTCableNode::ToJsonValue(Json::Value& value) const {
    value["m_strNodeName"] = m_strNodeName.GetString();
    value["m_strBranchPipe"] = m_strBranchPipe.GetString();
    value["m_nIndex"] = m_nIndex;
    value["m_dRatio"] = m_dRatio;
}

void CVND_CFTCableNode::FromJsonValue(const Json::Value& value) {
    CVND_CFTCableNode read = *this;
    TextFromJson(value, "m_strNodeName", read.m_strNodeName);
    TextFromJson(value, "m_strBranchPipe", read.m_strBranchPipe);
    IntFromJson(value, "m_nIndex", read.m_nIndex);
    DoubleFromJson(value, "m_dRatio", read.m_dRatio);
    *this = read;
}

void CVND_CFTCheckingSectionItem::ToJsonValue(Json::Value& value) const {
    Json::Value& positions = value["m_vecPos"];
    positions = Json::Value(Json::arrayValue);
    Vector2Json(positions, m_vecPos);
}

void CVND_CFTCheckingSectionItem::FromJsonValue(const Json::Value& value) {
    if (value.isMember("m_vecPos")) Json2Vector(value["m_vecPos"], m_vecPos);
}

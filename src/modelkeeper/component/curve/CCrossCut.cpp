#include "modelkeeper/component/curve/CCrossCut.h"

#include "modelkeeper/component/general/NodeSetJsonMember.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

void CCrossCut::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_StartNodeSet, m_EndNodeSet, m_nType, m_PositiveNodeSet, m_nPositiveEnd, m_NegativeNodeSet,
                    m_nNegativeEnd);
}

bool CCrossCut::IsDataSame(const CCrossCut& other) const {
    return m_StartNodeSet.IsDataSame(other.m_StartNodeSet) && m_EndNodeSet.IsDataSame(other.m_EndNodeSet) &&
           m_nType == other.m_nType && m_PositiveNodeSet.IsDataSame(other.m_PositiveNodeSet) &&
           m_nPositiveEnd == other.m_nPositiveEnd && m_NegativeNodeSet.IsDataSame(other.m_NegativeNodeSet) &&
           m_nNegativeEnd == other.m_nNegativeEnd;
}

void CCrossCut::ToJsonValue(Json::Value& value) const {
    NodeSetToJson(value, "m_StartNodeSet", m_StartNodeSet);
    NodeSetToJson(value, "m_EndNodeSet", m_EndNodeSet);
    value["m_nType"] = m_nType;
    NodeSetToJson(value, "m_PositiveNodeSet", m_PositiveNodeSet);
    value["m_nPositiveEnd"] = m_nPositiveEnd;
    NodeSetToJson(value, "m_NegativeNodeSet", m_NegativeNodeSet);
    value["m_nNegativeEnd"] = m_nNegativeEnd;
}

void CCrossCut::FromJsonValue(const Json::Value& value) {
    NodeSetFromJson(value, "m_StartNodeSet", m_StartNodeSet);
    NodeSetFromJson(value, "m_EndNodeSet", m_EndNodeSet);
    IntFromJson(value, "m_nType", m_nType);
    NodeSetFromJson(value, "m_PositiveNodeSet", m_PositiveNodeSet);
    IntFromJson(value, "m_nPositiveEnd", m_nPositiveEnd);
    NodeSetFromJson(value, "m_NegativeNodeSet", m_NegativeNodeSet);
    IntFromJson(value, "m_nNegativeEnd", m_nNegativeEnd);
}

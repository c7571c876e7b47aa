#include "modelkeeper/component/curve/CMasonryAttribute.h"

#include <cmath>

#include "modelkeeper/component/general/NodeSetJsonMember.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr double kCMasonryAttributeValueTolerance = 1e-6;

}  // namespace

void CMasonryAttribute::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_dValue1, m_dValue2, m_nParam1, m_nParam2, m_nParam3, m_NodeSet1, m_NodeSet2, m_NodeSet3);
}

bool CMasonryAttribute::IsDataSame(const CMasonryAttribute& other) const {
    return std::fabs(m_dValue1 - other.m_dValue1) <= kCMasonryAttributeValueTolerance &&
           std::fabs(m_dValue2 - other.m_dValue2) <= kCMasonryAttributeValueTolerance && m_nParam1 == other.m_nParam1 &&
           m_nParam2 == other.m_nParam2 && m_nParam3 == other.m_nParam3 && m_NodeSet1.IsDataSame(other.m_NodeSet1) &&
           m_NodeSet2.IsDataSame(other.m_NodeSet2) && m_NodeSet3.IsDataSame(other.m_NodeSet3);
}

void CMasonryAttribute::ToJsonValue(Json::Value& value) const {
    value["m_dValue1"] = m_dValue1;
    value["m_dValue2"] = m_dValue2;
    value["m_nParam1"] = m_nParam1;
    value["m_nParam2"] = m_nParam2;
    value["m_nParam3"] = m_nParam3;
    NodeSetToJson(value, "m_NodeSet1", m_NodeSet1);
    NodeSetToJson(value, "m_NodeSet2", m_NodeSet2);
    NodeSetToJson(value, "m_NodeSet3", m_NodeSet3);
}

void CMasonryAttribute::FromJsonValue(const Json::Value& value) {
    DoubleFromJson(value, "m_dValue1", m_dValue1);
    DoubleFromJson(value, "m_dValue2", m_dValue2);
    IntFromJson(value, "m_nParam1", m_nParam1);
    IntFromJson(value, "m_nParam2", m_nParam2);
    IntFromJson(value, "m_nParam3", m_nParam3);
    NodeSetFromJson(value, "m_NodeSet1", m_NodeSet1);
    NodeSetFromJson(value, "m_NodeSet2", m_NodeSet2);
    NodeSetFromJson(value, "m_NodeSet3", m_NodeSet3);
}

#include "modelkeeper/component/curve/CConcreteAttribute.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

void CConcreteAttribute::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeRecordList(ar, m_vecCoeff);
}

bool CConcreteAttribute::IsDataSame(const CConcreteAttribute& other) const {
    return IsSameRecordList(m_vecCoeff, other.m_vecCoeff);
}

void CConcreteAttribute::ToJsonValue(Json::Value& value) const {
    RecordListMemberToJson(value, "m_vecCoeff", m_vecCoeff);
}

void CConcreteAttribute::FromJsonValue(const Json::Value& value) {
    RecordListMemberFromJson(value, "m_vecCoeff", m_vecCoeff);
}

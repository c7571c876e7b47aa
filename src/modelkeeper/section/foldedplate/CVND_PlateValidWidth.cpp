#include "modelkeeper/section/foldedplate/CVND_PlateValidWidth.h"

#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

void CVND_PlateValidWidth::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_dStart, m_dEnd, m_dX, m_dWidth);
}

void CVND_PlateValidWidth::ToJsonValue(Json::Value& value) const {
    value["m_dStart"] = m_dStart;
    value["m_dEnd"] = m_dEnd;
    value["m_dX"] = m_dX;
    value["m_dWidth"] = m_dWidth;
}

void CVND_PlateValidWidth::FromJsonValue(const Json::Value& value) {
    DoubleFromJson(value, "m_dStart", m_dStart);
    DoubleFromJson(value, "m_dEnd", m_dEnd);
    DoubleFromJson(value, "m_dX", m_dX);
    DoubleFromJson(value, "m_dWidth", m_dWidth);
}

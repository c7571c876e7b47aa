#include "modelkeeper/model/tables/CVNM_CtrlLine.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVNM_CtrlLine, CVNMObject, 1)

CVNM_CtrlLine::CVNM_CtrlLine() { m_Basic.AttachTo(this); }

void CVNM_CtrlLine::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    SerializeVersion(ar, 1);
    m_Basic.Serialize(ar);
    m_CtrlLine.Serialize(ar);
}

bool CVNM_CtrlLine::IsDataSame(const CVNMObject* other) const {
    const auto* line = dynamic_cast<const CVNM_CtrlLine*>(other);
    return line && m_Basic.IsDataSame(&line->m_Basic) && m_CtrlLine.IsDataSame(line->m_CtrlLine);
}

void CVNM_CtrlLine::Copy(const CVNMObject& other) {
    CVNMObject::Copy(other);
    const auto* line = dynamic_cast<const CVNM_CtrlLine*>(&other);
    if (!line || line == this) return;
    m_Basic.Copy(line->m_Basic);
    m_CtrlLine.m_Curve = line->m_CtrlLine.m_Curve;
    m_CtrlLine.m_strName = line->m_CtrlLine.m_strName;
}

void CVNM_CtrlLine::ToJsonValue(Json::Value& value) const {
    m_Basic.ToJsonValue(value["m_Basic"]);
    m_CtrlLine.ToJsonValue(value["m_CtrlLine"]);
}

void CVNM_CtrlLine::FromJsonValue(const Json::Value& value) {
    m_Basic.FromJsonValue(value["m_Basic"]);
    m_CtrlLine.FromJsonValue(value["m_CtrlLine"]);
}

void CVNM_CtrlLine::GetBoundingBox(CVnBoundingBox2D& box) const {
    for (const CDblPoint3& point : m_CtrlLine.m_Curve.GetDrawPoints()) box.Merge(point.x, point.y);
}

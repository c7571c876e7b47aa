#include "modelkeeper/component/cable/CVND_SMCNodeInfo.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"

namespace {

constexpr int kSMCNodeInfoArchiveVersion = 3;
constexpr double kSMCNodeInfoSameTolerance = 1e-6;

bool Near(double a, double b) { return std::fabs(a - b) <= kSMCNodeInfoSameTolerance; }

bool SamePoint(const CDblPoint3& a, const CDblPoint3& b) { return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z); }

void Vector2Json(Json::Value& value, const CQVMathLib2::Vector3d& vector) {
    value = Json::Value(Json::arrayValue);
    value.append(vector.x);
    value.append(vector.y);
    value.append(vector.z);
}

void Json2Vector(const Json::Value& value, CQVMathLib2::Vector3d& vector) {
    if (!value.isArray() || value.size() != 3) return;
    vector = {value[0].asDouble(), value[1].asDouble(), value[2].asDouble()};
}

}  // namespace

void CVND_SMCNodeInfo::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSMCNodeInfoArchiveVersion);
    if (ar.IsStoring()) {
        ar << m_strNodeName << m_ptNode << m_dValue1 << m_nFlag1 << m_dValue2 << m_nFlag2 << m_ptNode2;
        m_Vector1.Serialize(ar);
        m_Vector2.Serialize(ar);
        return;
    }
    ar >> m_strNodeName >> m_ptNode >> m_dValue1 >> m_nFlag1;
    if (version >= 2) ar >> m_dValue2;
    if (version >= 3) {
        ar >> m_nFlag2 >> m_ptNode2;
        m_Vector1.Serialize(ar);
        m_Vector2.Serialize(ar);
    }
}

bool CVND_SMCNodeInfo::IsDataSame(const CVND_SMCNodeInfo& other) const {
    return m_strNodeName == other.m_strNodeName && SamePoint(m_ptNode, other.m_ptNode) &&
           Near(m_dValue1, other.m_dValue1) && Near(m_dValue2, other.m_dValue2) && m_nFlag1 == other.m_nFlag1;
}

void CVND_SMCNodeInfo::ToJsonValue(Json::Value& value) const {
    value["m_strNodeName"] = m_strNodeName.GetString();
    DblPoint2Json(value["m_ptNode"], m_ptNode);
    value["m_dValue1"] = m_dValue1;
    value["m_nFlag1"] = m_nFlag1;
    value["m_dValue2"] = m_dValue2;
    value["m_nFlag2"] = m_nFlag2;
    DblPoint2Json(value["m_ptNode2"], m_ptNode2);
    Vector2Json(value["m_Vector1"], m_Vector1);
    Vector2Json(value["m_Vector2"], m_Vector2);
}

void CVND_SMCNodeInfo::FromJsonValue(const Json::Value& value) {
    if (value.isMember("m_strNodeName")) m_strNodeName = JsonText(value["m_strNodeName"]);
    if (value.isMember("m_ptNode")) Json2DblPoint(value["m_ptNode"], m_ptNode);
    m_dValue1 = value.get("m_dValue1", m_dValue1).asDouble();
    m_nFlag1 = value.get("m_nFlag1", m_nFlag1).asInt();
    m_dValue2 = value.get("m_dValue2", m_dValue2).asDouble();
    m_nFlag2 = value.get("m_nFlag2", m_nFlag2).asInt();
    if (value.isMember("m_ptNode2")) Json2DblPoint(value["m_ptNode2"], m_ptNode2);
    Json2Vector(value["m_Vector1"], m_Vector1);
    Json2Vector(value["m_Vector2"], m_Vector2);
}

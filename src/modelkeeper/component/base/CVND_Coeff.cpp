#include "modelkeeper/component/base/CVND_Coeff.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"

namespace {

constexpr int kCoeffVersion = 2;
constexpr double kCoeffValueTolerance = 1e-6;

}  // namespace

void CVND_Coeff::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kCoeffVersion);
    if (ar.IsStoring()) {
        ar << m_dPos << m_dValue << m_strPos;
    } else {
        ar >> m_dPos >> m_dValue >> m_strPos;
    }
    if (ar.IsStoring() || version >= 2) m_NodeSet.Serialize(ar);
}

bool CVND_Coeff::IsDataSame(const CVND_Coeff& other) const {
    return std::fabs(m_dPos - other.m_dPos) <= kCoeffValueTolerance && m_strPos == other.m_strPos &&
           std::fabs(m_dValue - other.m_dValue) <= kCoeffValueTolerance && m_NodeSet.IsDataSame(other.m_NodeSet);
}

void CVND_Coeff::ToJsonValue(Json::Value& value) const {
    value["m_dPos"] = m_dPos;
    value["m_strPos"] = m_strPos.str();
    value["m_dValue"] = m_dValue;
    m_NodeSet.ToJsonValue(value["m_NodeSet"]);
}

void CVND_Coeff::FromJsonValue(const Json::Value& value) {
    m_dPos = value["m_dPos"].asDouble();
    m_strPos = JsonText(value["m_strPos"]);
    m_dValue = value["m_dValue"].asDouble();
    m_NodeSet.FromJsonValue(value["m_NodeSet"]);
}

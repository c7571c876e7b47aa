#include "modelkeeper/component/cable/CVND_SMCDerrickInfo.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"

namespace {

constexpr double kSMCDerrickInfoSameTolerance = 1e-6;

}  // namespace

void CVND_SMCDerrickInfo::Serialize(CArchive& ar) {
    // Nothing depends on the stored value.
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strName1 << m_strName2 << m_dDerrickValue;
    } else {
        ar >> m_strName1 >> m_strName2 >> m_dDerrickValue;
    }
}

bool CVND_SMCDerrickInfo::IsDataSame(const CVND_SMCDerrickInfo& other) const {
    return m_strName1 == other.m_strName1 && m_strName2 == other.m_strName2 &&
           std::fabs(m_dDerrickValue - other.m_dDerrickValue) <= kSMCDerrickInfoSameTolerance;
}

void CVND_SMCDerrickInfo::ToJsonValue(Json::Value& value) const {
    value["m_strName1"] = m_strName1.GetString();
    value["m_strName2"] = m_strName2.GetString();
    value["m_dDerrickValue"] = m_dDerrickValue;
}

void CVND_SMCDerrickInfo::FromJsonValue(const Json::Value& value) {
    if (value.isMember("m_strName1")) m_strName1 = JsonText(value["m_strName1"]);
    if (value.isMember("m_strName2")) m_strName2 = JsonText(value["m_strName2"]);
    m_dDerrickValue = value.get("m_dDerrickValue", m_dDerrickValue).asDouble();
}

#include "modelkeeper/section/SectionCoorValue.h"

#include <cmath>
#include <cstdlib>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnJsonTools.h"

namespace {
constexpr double kSameValue = 0.001;
}  // namespace

bool SectionCoorValue::operator==(const SectionCoorValue& other) const {
    return m_strValue == other.m_strValue && std::fabs(m_dValue - other.m_dValue) < kSameValue &&
           m_bFlag == other.m_bFlag;
}

void SectionCoorValue::SetValue(double value) {
    m_dValue = value;
    m_strValue.Empty();
    m_bFlag = 1;
}

void SectionCoorValue::SetValue(const CString& formula) {
    m_strValue = formula;
    m_bFlag = 0;
}

double SectionCoorValue::GetValue() const { return m_bFlag == 1 ? m_dValue : std::atof(m_strValue.GetString()); }

void SectionCoorValue::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << m_strValue << m_dValue << m_bFlag;
    } else {
        ar >> m_strValue >> m_dValue >> m_bFlag;
    }
}

void SectionCoorValue::ToJsonValue(Json::Value& value) const {
    value["m_strValue"] = m_strValue.str();
    value["m_dValue"] = m_dValue;
    value["m_bFlag"] = m_bFlag;
}

void SectionCoorValue::FromJsonValue(const Json::Value& value) {
    m_strValue = JsonText(value["m_strValue"]);
    m_dValue = value["m_dValue"].asDouble();
    m_bFlag = value["m_bFlag"].asInt();
}

#include "modelkeeper/section/template/SectionCoorValue.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectionCoorValueVersion = 1;
constexpr double kSectionCoorValueValueTolerance = 0.001;

}  // namespace

void SectionCoorValue::SetValue(double value) {
    m_dValue = value;
    m_strValue.Empty();
    m_bFlag = 1;
}

void SectionCoorValue::SetValue(const CString& text) {
    m_strValue = text;
    m_bFlag = 0;
}

double SectionCoorValue::GetValue() const { return m_bFlag == 1 ? m_dValue : std::atof(m_strValue); }

void SectionCoorValue::DoEval(CVND_Section* section, const CString& context) {
    if (!section || m_bFlag == 1) return;
    SetValue(section->DoEval(m_strValue, context));
}

void SectionCoorValue::DoEvalRequired(CVND_Section* section, const CString& context) {
    if (!section || m_bFlag == 1) return;
    SetValue(section->DoEvalRequired(m_strValue, context));
}

void SectionCoorValue::NearByInt() {
    if (m_bFlag == 1) m_dValue = std::nearbyint(m_dValue * 1000) / 1000;
}

bool SectionCoorValue::operator==(const SectionCoorValue& other) const {
    return m_strValue == other.m_strValue && std::fabs(m_dValue - other.m_dValue) < kSectionCoorValueValueTolerance &&
           m_bFlag == other.m_bFlag;
}

void SectionCoorValue::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kSectionCoorValueVersion);
    SerializeFields(ar, m_strValue, m_dValue, m_bFlag);
}

void SectionCoorValue::ToJsonValue(Json::Value& value) const {
    value["m_strValue"] = m_strValue.GetString();
    value["m_dValue"] = m_dValue;
    value["m_bFlag"] = m_bFlag;
}

void SectionCoorValue::FromJsonValue(const Json::Value& value) {
    m_strValue = JsonText(value.get("m_strValue", ""));
    m_dValue = value.get("m_dValue", 0.0).asDouble();
    m_bFlag = value.get("m_bFlag", 0).asInt();
}

#include "modelkeeper/component/base/CVND_ComponentSetting.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kComponentSettingVersion = 1;

}  // namespace

void CVND_ComponentSetting::Serialize(CArchive& ar) {
    SerializeVersion(ar, kComponentSettingVersion);
    SerializeFields(ar, m_nFirst, m_dValue, m_nSecond, m_nThird);
}

bool CVND_ComponentSetting::IsDataSame(const CVND_ComponentSetting& other) const {
    return m_nFirst == other.m_nFirst && IsSameDouble(m_dValue, other.m_dValue, 1e-6) &&
           m_nSecond == other.m_nSecond && m_nThird == other.m_nThird;
}

void CVND_ComponentSetting::ToJsonValue(Json::Value& value) const {
    value["m_nFirst"] = m_nFirst;
    value["m_dValue"] = m_dValue;
    value["m_nSecond"] = m_nSecond;
    value["m_nThird"] = m_nThird;
}

void CVND_ComponentSetting::FromJsonValue(const Json::Value& value) {
    CVND_ComponentSetting read = *this;
    IntFromJson(value, "m_nFirst", read.m_nFirst);
    DoubleFromJson(value, "m_dValue", read.m_dValue);
    IntFromJson(value, "m_nSecond", read.m_nSecond);
    IntFromJson(value, "m_nThird", read.m_nThird);
    *this = read;
}

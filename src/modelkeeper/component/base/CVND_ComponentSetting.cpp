#include "modelkeeper/component/base/CVND_ComponentSetting.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kComponentSettingVersion = 1;
constexpr double kComponentSettingTolerance = 1e-6;

// The four settings in the archive's order; a key the document lacks keeps
// its setting.
const auto& SettingFields() {
    using record_fields::Field;
    using Setting = CVND_ComponentSetting;
    static const auto table =
        record_fields::Fields(Field("m_nFirst", &Setting::m_nFirst), Field("m_dValue", &Setting::m_dValue),
                              Field("m_nSecond", &Setting::m_nSecond), Field("m_nThird", &Setting::m_nThird));
    return table;
}

}  // namespace

void CVND_ComponentSetting::Serialize(CArchive& ar) {
    SerializeVersion(ar, kComponentSettingVersion);
    record_fields::ArchiveFields(ar, *this, SettingFields());
}

bool CVND_ComponentSetting::IsDataSame(const CVND_ComponentSetting& other) const {
    return record_fields::SameFields(*this, other, SettingFields(),
                                     record_fields::NumbersAtMost{kComponentSettingTolerance});
}

void CVND_ComponentSetting::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SettingFields());
}

// Read whole before anything is replaced, so that a value of the wrong type
// leaves the settings as they were.
void CVND_ComponentSetting::FromJsonValue(const Json::Value& value) {
    CVND_ComponentSetting read = *this;
    record_fields::ReadJsonFields(value, read, SettingFields());
    *this = read;
}

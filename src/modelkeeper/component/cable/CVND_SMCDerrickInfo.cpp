#include "modelkeeper/component/cable/CVND_SMCDerrickInfo.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSMCDerrickInfoArchiveVersion = 1;
constexpr double kSMCDerrickInfoSameTolerance = 1e-6;

const auto& DerrickInfoFields() {
    using record_fields::Field;
    using Info = CVND_SMCDerrickInfo;
    static const auto table =
        record_fields::Fields(Field("m_strName1", &Info::m_strName1), Field("m_strName2", &Info::m_strName2),
                              Field("m_dDerrickValue", &Info::m_dDerrickValue));
    return table;
}

}  // namespace

void CVND_SMCDerrickInfo::Serialize(CArchive& ar) {
    // Nothing depends on the stored value.
    SerializeVersion(ar, kSMCDerrickInfoArchiveVersion);
    record_fields::ArchiveFields(ar, *this, DerrickInfoFields());
}

bool CVND_SMCDerrickInfo::IsDataSame(const CVND_SMCDerrickInfo& other) const {
    return record_fields::SameFields(*this, other, DerrickInfoFields(),
                                     record_fields::NumbersAtMost{kSMCDerrickInfoSameTolerance});
}

void CVND_SMCDerrickInfo::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, DerrickInfoFields());
}

void CVND_SMCDerrickInfo::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, DerrickInfoFields());
}

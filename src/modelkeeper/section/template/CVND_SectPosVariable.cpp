#include "modelkeeper/section/template/CVND_SectPosVariable.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kSectPosVariableVersion = 1;
constexpr double kSectPosVariableNumberTolerance = 1e-6;

using record_fields::Field;
using record_fields::Fields;

const auto& NamedNumberFields() {
    static const auto table =
        Fields(Field("m_strName", &CVND_NamedNumber::m_strName), Field("m_dValue", &CVND_NamedNumber::m_dValue));
    return table;
}

}  // namespace

bool CVND_NamedNumber::IsDataSame(const CVND_NamedNumber& other) const {
    return record_fields::SameFields(*this, other, NamedNumberFields(),
                                     record_fields::NumbersWithin{kSectPosVariableNumberTolerance});
}

void CVND_NamedNumber::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kSectPosVariableVersion);
    record_fields::ArchiveFields(ar, *this, NamedNumberFields(), version);
}

void CVND_NamedNumber::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, NamedNumberFields());
}

void CVND_NamedNumber::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, NamedNumberFields());
}

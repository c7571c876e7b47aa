#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kUniformLoadVersion = 1;
constexpr double kUniformLoadTolerance = 1e-6;

// A sanity bound, not a code's limit: the heaviest girders weigh some
// thousands of kN per metre, and a hundred thousand tonnes on each metre is
// no load; only a slip (kN typed as N, an overflowing exponent) meets it,
// refused where it is entered rather than surfacing far on in a check.
constexpr model_record::FieldRange kUniformLoadRanges[] = {
    {"m_LoadValue", -1e6, 1e6, "kN/m"},
};

using record_fields::Field;
using record_fields::kJson;

// The extra value and the id are archived and compared, never in the JSON
// form; a missing key keeps its field.
const auto& UniformLoadFields() {
    using Load = CVND_UniformLoad;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Load::m_strName), Field("m_Dir", &Load::m_Dir), Field("m_StartPos", &Load::m_StartPos),
        Field("m_EndPos", &Load::m_EndPos), Field("m_LoadValue", &Load::m_LoadValue),
        Field("m_CoordType", &Load::m_CoordType), Field("m_strLoadType", &Load::m_strLoadType),
        Field("m_strMemo", &Load::m_strMemo), Field("m_nExtra", &Load::m_nExtra).Without(kJson),
        Field("m_nID", &Load::m_nID).Without(kJson));
    return table;
}

}  // namespace

void CVND_UniformLoad::Serialize(CArchive& ar) {
    // The version is written, never looked at on reading.
    int version = kUniformLoadVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, UniformLoadFields());
}

void CVND_UniformLoad::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, UniformLoadFields());
}

void CVND_UniformLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("均布荷载", value, kUniformLoadRanges);
    record_fields::ReadJsonFields(value, *this, UniformLoadFields());
}

bool CVND_UniformLoad::IsDataSame(const CVND_UniformLoad& other) const {
    return record_fields::SameFields(*this, other, UniformLoadFields(),
                                     record_fields::RecordsAtMost{kUniformLoadTolerance});
}

#include "modelkeeper/stage/records/CVND_ConsStageGeneral.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kConsStageGeneralVersion = 1;
constexpr int kConsStageScriptVersion = 1;
constexpr double kConsStageTemperatureTolerance = 1e-6;

// A document without a key keeps its member; the option stays out of the
// JSON form.
const auto& ConsStageGeneralFields() {
    using record_fields::Field;
    using G = CVND_ConsStageGeneral;
    static const auto table = record_fields::Fields(
        Field("m_nDurationDay", &G::m_nDurationDay), Field("m_dIncreTemp", &G::m_dIncreTemp),
        Field("m_dDecreTemp", &G::m_dDecreTemp), Field("m_dAvarageTemp", &G::m_dAvarageTemp),
        Field("m_strRemarks", &G::m_strRemarks), Field("m_nOption", &G::m_nOption).Without(record_fields::kJson));
    return table;
}

const auto& ConsStageScriptFields() {
    using record_fields::Field;
    using S = CVND_ConsStageScript;
    static const auto table =
        record_fields::Fields(Field("m_nScriptFlag", &S::m_nScriptFlag), Field("m_strScript", &S::m_strScript));
    return table;
}

// A stage lasts from no day (a tensioning) to a century, the longest
// design life; no bridge warms or cools as a whole by more than 200 °C, nor
// has a mean temperature beyond ±100 °C.
constexpr model_record::FieldRange kConsStageGeneralRanges[] = {
    {"m_nDurationDay", 0, 36525, "d"},
    {"m_dIncreTemp", -200, 200, "°C"},
    {"m_dDecreTemp", -200, 200, "°C"},
    {"m_dAvarageTemp", -100, 100, "°C"},
};

}  // namespace

void CVND_ConsStageGeneral::Serialize(CArchive& ar) {
    int version = kConsStageGeneralVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, ConsStageGeneralFields());
}

void CVND_ConsStageGeneral::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ConsStageGeneralFields());
}

void CVND_ConsStageGeneral::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("施工阶段总体信息", value, kConsStageGeneralRanges);
    record_fields::ReadJsonFields(value, *this, ConsStageGeneralFields());
}

bool CVND_ConsStageGeneral::IsDataSame(const CVND_ConsStageGeneral& other) const {
    return record_fields::SameFields(*this, other, ConsStageGeneralFields(),
                                     record_fields::NumbersWithin{kConsStageTemperatureTolerance});
}

void CVND_ConsStageScript::Serialize(CArchive& ar) {
    int version = kConsStageScriptVersion;
    record_fields::ArchiveValue(ar, version);
    record_fields::ArchiveFields(ar, *this, ConsStageScriptFields());
}

bool CVND_ConsStageScript::IsDataSame(const CVND_ConsStageScript& other) const {
    return record_fields::SameFields(*this, other, ConsStageScriptFields());
}

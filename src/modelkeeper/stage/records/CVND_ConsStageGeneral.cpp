#include "modelkeeper/stage/records/CVND_ConsStageGeneral.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kConsStageGeneralVersion = 1;
constexpr int kConsStageScriptVersion = 1;
constexpr double kConsStageTemperatureTolerance = 1e-6;

bool ConsStageTemperatureNear(double a, double b) { return std::fabs(a - b) < kConsStageTemperatureTolerance; }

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
    SerializeFields(ar, version, m_nDurationDay, m_dIncreTemp, m_dDecreTemp, m_dAvarageTemp, m_strRemarks, m_nOption);
}

void CVND_ConsStageGeneral::ToJsonValue(Json::Value& value) const {
    value["m_nDurationDay"] = m_nDurationDay;
    value["m_dIncreTemp"] = m_dIncreTemp;
    value["m_dDecreTemp"] = m_dDecreTemp;
    value["m_dAvarageTemp"] = m_dAvarageTemp;
    value["m_strRemarks"] = m_strRemarks.GetString();
}

void CVND_ConsStageGeneral::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("施工阶段总体信息", value, kConsStageGeneralRanges);
    IntFromJson(value, "m_nDurationDay", m_nDurationDay);
    DoubleFromJson(value, "m_dIncreTemp", m_dIncreTemp);
    DoubleFromJson(value, "m_dDecreTemp", m_dDecreTemp);
    DoubleFromJson(value, "m_dAvarageTemp", m_dAvarageTemp);
    TextFromJson(value, "m_strRemarks", m_strRemarks);
}

bool CVND_ConsStageGeneral::IsDataSame(const CVND_ConsStageGeneral& other) const {
    return m_nDurationDay == other.m_nDurationDay && ConsStageTemperatureNear(m_dIncreTemp, other.m_dIncreTemp) &&
           ConsStageTemperatureNear(m_dDecreTemp, other.m_dDecreTemp) &&
           ConsStageTemperatureNear(m_dAvarageTemp, other.m_dAvarageTemp) && m_strRemarks == other.m_strRemarks &&
           m_nOption == other.m_nOption;
}

void CVND_ConsStageScript::Serialize(CArchive& ar) {
    int version = kConsStageScriptVersion;
    SerializeFields(ar, version, m_nScriptFlag, m_strScript);
}

bool CVND_ConsStageScript::IsDataSame(const CVND_ConsStageScript& other) const {
    return m_nScriptFlag == other.m_nScriptFlag && m_strScript == other.m_strScript;
}

#include "modelkeeper/loads/operation/CVND_OperStageGeneral.h"

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/common/StringReaders.h"
#include "platform/common/StringTools.h"

namespace {

constexpr int OperStageGeneralVersion = 3;
constexpr double OperStageGeneralTolerance = 1e-6;
// Selection, component, node, x, y and z distance.
constexpr size_t OperStageGeneralPositionParts = 6;

bool OperStageGeneralNear(double a, double b) { return IsSameDouble(a, b, OperStageGeneralTolerance); }

// The service creep runs for up to a century, the longest design life; no
// bridge warms or cools as a whole by more than 200 °C; the span is a
// length in mm, 0 where the model takes its own.
constexpr model_record::FieldRange kOperStageGeneralRanges[] = {
    {"m_nCSDuration", 0, 36525, "d"},
    {"m_dIncreTemp", -200, 200, "°C"},
    {"m_dDecreTemp", -200, 200, "°C"},
    {"m_fSpan", 0, 1e7, "mm"},
    {"m_bLoadCreep", 0, 1, ""},
};

}  // namespace

void CVND_OperStageGeneral::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, OperStageGeneralVersion);
    SerializeFields(ar, m_nCSDuration, m_dIncreTemp, m_dDecreTemp, m_fSpan, m_bLoadCreep, m_dSpare1, m_dSpare2);
    if (version >= 2) SerializeField(ar, m_strFlexibilityPos);
    if (version >= 3) SerializeField(ar, m_strEnumStrengthPos);
}

void CVND_OperStageGeneral::ToJsonValue(Json::Value& value) const {
    value["m_nCSDuration"] = m_nCSDuration;
    value["m_dIncreTemp"] = m_dIncreTemp;
    value["m_dDecreTemp"] = m_dDecreTemp;
    value["m_fSpan"] = m_fSpan;
    value["m_bLoadCreep"] = m_bLoadCreep;
}

void CVND_OperStageGeneral::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("运营阶段总体信息", value, kOperStageGeneralRanges);
    m_nCSDuration = value.get("m_nCSDuration", 0).asInt();
    m_dIncreTemp = value.get("m_dIncreTemp", 0.0).asDouble();
    m_dDecreTemp = value.get("m_dDecreTemp", 0.0).asDouble();
    m_fSpan = value.get("m_fSpan", 0.0).asDouble();
    m_bLoadCreep = value.get("m_bLoadCreep", 0).asInt();
}

bool CVND_OperStageGeneral::IsDataSame(const CVND_OperStageGeneral& other) const {
    return m_nCSDuration == other.m_nCSDuration && m_bLoadCreep == other.m_bLoadCreep &&
           OperStageGeneralNear(m_dIncreTemp, other.m_dIncreTemp) &&
           OperStageGeneralNear(m_dDecreTemp, other.m_dDecreTemp) && OperStageGeneralNear(m_fSpan, other.m_fSpan) &&
           OperStageGeneralNear(m_dSpare1, other.m_dSpare1) && OperStageGeneralNear(m_dSpare2, other.m_dSpare2) &&
           m_strFlexibilityPos == other.m_strFlexibilityPos && m_strEnumStrengthPos == other.m_strEnumStrengthPos;
}

void CVND_OperStageGeneral::SpliteInflexbilibyPos(const CString& text,
                                                  std::vector<std::pair<CVND_Position, double>>& entries) {
    for (const CString& entry : string_tools::split_string(text, "`", true)) {
        const std::vector<CString> halves = string_tools::split_string(entry, "~");
        if (halves.size() != 2) continue;
        std::vector<CString> parts = string_tools::split_string2(halves[0], "|");
        parts.resize(OperStageGeneralPositionParts);
        CVND_Position position;
        position.SetExpression(parts[1], CString(), parts[2], parts[0] == "1" ? 1 : 0, parts[3], parts[4], parts[5]);
        entries.emplace_back(position, CStringToDouble(halves[1]));
    }
}

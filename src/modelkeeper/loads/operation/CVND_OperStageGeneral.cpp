#include "modelkeeper/loads/operation/CVND_OperStageGeneral.h"

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/common/ModelRecordRanges.h"
#include "platform/common/StringReaders.h"
#include "platform/common/StringTools.h"

namespace {

constexpr int OperStageGeneralVersion = 3;
constexpr double OperStageGeneralTolerance = 1e-6;
// Selection, component, node, x, y and z distance.
constexpr size_t OperStageGeneralPositionParts = 6;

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

using record_fields::Field;
using record_fields::kJson;

// The archive's order, the texts added by versions 2 and 3. The JSON form
// holds the duration, the temperatures, the span and the creep switch, a
// missing key read as 0, and the two position texts, a missing key keeping
// the text, so that a project exchanged through JSON keeps the positions
// its checks are made at and a document without them reads as before; the
// spare values have none.
const auto& OperStageGeneralFields() {
    using General = CVND_OperStageGeneral;
    static const auto table = record_fields::Fields(
        Field("m_nCSDuration", &General::m_nCSDuration).AbsentReadsNull(),
        Field("m_dIncreTemp", &General::m_dIncreTemp).AbsentReadsNull(),
        Field("m_dDecreTemp", &General::m_dDecreTemp).AbsentReadsNull(),
        Field("m_fSpan", &General::m_fSpan).AbsentReadsNull(),
        Field("m_bLoadCreep", &General::m_bLoadCreep).AbsentReadsNull(),
        Field("m_dSpare1", &General::m_dSpare1).Without(kJson), Field("m_dSpare2", &General::m_dSpare2).Without(kJson),
        Field("m_strFlexibilityPos", &General::m_strFlexibilityPos).Since(2),
        Field("m_strEnumStrengthPos", &General::m_strEnumStrengthPos).Since(3));
    return table;
}

}  // namespace

void CVND_OperStageGeneral::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, OperStageGeneralVersion);
    record_fields::ArchiveFields(ar, *this, OperStageGeneralFields(), version);
}

void CVND_OperStageGeneral::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, OperStageGeneralFields());
}

void CVND_OperStageGeneral::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("运营阶段总体信息", value, kOperStageGeneralRanges);
    record_fields::ReadJsonFields(value, *this, OperStageGeneralFields());
}

bool CVND_OperStageGeneral::IsDataSame(const CVND_OperStageGeneral& other) const {
    return record_fields::SameFields(*this, other, OperStageGeneralFields(),
                                     record_fields::RecordsAtMost{OperStageGeneralTolerance});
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

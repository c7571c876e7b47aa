#include <tuple>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kLinearLoadVersion = 4;
constexpr double kLinearLoadTolerance = 1e-6;

// A sanity bound, not a code's limit: the heaviest girders weigh some
// thousands of kN per metre, and a hundred thousand tonnes on each metre is
// no load; only a slip (kN typed as N, an overflowing exponent) meets it,
// refused where it is entered rather than surfacing far on in a check.
constexpr model_record::FieldRange kLinearLoadRanges[] = {
    {"m_StartLoadValue", -1e6, 1e6, "kN/m"},
    {"m_EndLoadValue", -1e6, 1e6, "kN/m"},
};

using record_fields::Field;
using record_fields::Fields;

// The archive's fields before the text and the int that versions 1 and 2
// held there, both dropped since.
const auto& LinearLoadHeadFields() {
    using Load = CVND_LinearLoad;
    static const auto table =
        Fields(Field("m_strName", &Load::m_strName), Field("m_Dir", &Load::m_Dir),
               Field("m_StartPos", &Load::m_StartPos), Field("m_StartLoadValue", &Load::m_StartLoadValue),
               Field("m_EndPos", &Load::m_EndPos), Field("m_EndLoadValue", &Load::m_EndLoadValue),
               Field("m_CoordType", &Load::m_CoordType), Field("m_strLoadType", &Load::m_strLoadType));
    return table;
}

// The rest: what the archive keeps of a curve load, so that a project
// exchanged through JSON keeps its curve loads too.
const auto& LinearLoadTailFields() {
    using Load = CVND_LinearLoad;
    static const auto table =
        Fields(Field("m_strRefLine", &Load::m_strRefLine), Field("m_dCurveFactor", &Load::m_dCurveFactor),
               Field("m_nID", &Load::m_nID), Field("m_nRefLineID", &Load::m_nRefLineID).Since(2),
               Field("m_bCurveLoad", &Load::m_bCurveLoad).Since(4));
    return table;
}

// Every field in every form but the archive, which reads the two parts.
const auto& LinearLoadFields() {
    static const auto table = std::tuple_cat(LinearLoadHeadFields(), LinearLoadTailFields());
    return table;
}

}  // namespace

void CVND_LinearLoad::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kLinearLoadVersion);
    // Below 1 no layout was ever written: reading on would take every later
    // field from the wrong place.
    if (version < 1) ThrowUnknownVersion(ar);
    record_fields::ArchiveFieldsInPlace(ar, *this, LinearLoadHeadFields(), version);
    if (version <= 2) {
        CString droppedText;
        int droppedValue = 0;
        record_fields::ArchiveValue(ar, droppedText);
        record_fields::ArchiveValue(ar, droppedValue);
    }
    record_fields::ArchiveFieldsInPlace(ar, *this, LinearLoadTailFields(), version);
    // Before the flag was stored, a load with a reference line along X, Y
    // or Z was a curve load.
    if (version < 4) m_bCurveLoad = !m_strRefLine.IsEmpty() && m_Dir <= 2;
}

void CVND_LinearLoad::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, LinearLoadFields());
}

void CVND_LinearLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("线性荷载", value, kLinearLoadRanges);
    record_fields::ReadJsonFields(value, *this, LinearLoadFields());
}

bool CVND_LinearLoad::IsDataSame(const CVND_LinearLoad& other) const {
    return record_fields::SameFields(*this, other, LinearLoadFields(),
                                     record_fields::RecordsAtMost{kLinearLoadTolerance});
}

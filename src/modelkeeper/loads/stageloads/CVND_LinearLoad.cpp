#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/ModelRecordRanges.h"

namespace {

constexpr int kLinearLoadVersion = 4;
constexpr double kLinearLoadTolerance = 1e-6;

bool LinearLoadNear(double a, double b) { return IsSameDouble(a, b, kLinearLoadTolerance); }

// A sanity bound, not a code's limit: the heaviest girders weigh some
// thousands of kN per metre, and a hundred thousand tonnes on each metre is
// no load; only a slip (kN typed as N, an overflowing exponent) meets it,
// refused where it is entered rather than surfacing far on in a check.
constexpr model_record::FieldRange kLinearLoadRanges[] = {
    {"m_StartLoadValue", -1e6, 1e6, "kN/m"},
    {"m_EndLoadValue", -1e6, 1e6, "kN/m"},
};

}  // namespace

void CVND_LinearLoad::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kLinearLoadVersion);
    // Below 1 no layout was ever written: reading on would take every later
    // field from the wrong place.
    if (version < 1) ThrowUnknownVersion(ar);
    SerializeFields(ar, m_strName, m_Dir, m_StartPos, m_StartLoadValue, m_EndPos, m_EndLoadValue, m_CoordType,
                    m_strLoadType);
    if (version <= 2) {
        CString droppedText;
        int droppedValue = 0;
        SerializeFields(ar, droppedText, droppedValue);
    }
    SerializeFields(ar, m_strRefLine, m_dCurveFactor, m_nID);
    if (version >= 2) SerializeField(ar, m_nRefLineID);
    if (version >= 4) {
        SerializeField(ar, m_bCurveLoad);
    } else {
        // Before the flag was stored, a load with a reference line along X,
        // Y or Z was a curve load.
        m_bCurveLoad = !m_strRefLine.IsEmpty() && m_Dir <= 2;
    }
}

void CVND_LinearLoad::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_Dir"] = m_Dir;
    m_StartPos.ToJsonValue(value["m_StartPos"]);
    m_EndPos.ToJsonValue(value["m_EndPos"]);
    value["m_StartLoadValue"] = m_StartLoadValue;
    value["m_EndLoadValue"] = m_EndLoadValue;
    value["m_CoordType"] = m_CoordType;
    value["m_strLoadType"] = m_strLoadType.GetString();
    // What the archive keeps of a curve load, so that a project exchanged
    // through JSON keeps its curve loads.
    value["m_strRefLine"] = m_strRefLine.GetString();
    value["m_dCurveFactor"] = m_dCurveFactor;
    value["m_bCurveLoad"] = m_bCurveLoad;
    value["m_nID"] = m_nID;
    value["m_nRefLineID"] = m_nRefLineID;
}

void CVND_LinearLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("线性荷载", value, kLinearLoadRanges);
    TextFromJson(value, "m_strName", m_strName);
    IntFromJson(value, "m_Dir", m_Dir);
    RecordFromJson(value, "m_StartPos", m_StartPos);
    RecordFromJson(value, "m_EndPos", m_EndPos);
    DoubleFromJson(value, "m_StartLoadValue", m_StartLoadValue);
    DoubleFromJson(value, "m_EndLoadValue", m_EndLoadValue);
    IntFromJson(value, "m_CoordType", m_CoordType);
    TextFromJson(value, "m_strLoadType", m_strLoadType);
    TextFromJson(value, "m_strRefLine", m_strRefLine);
    DoubleFromJson(value, "m_dCurveFactor", m_dCurveFactor);
    BoolFromJson(value, "m_bCurveLoad", m_bCurveLoad);
    UnsignedFromJson(value, "m_nID", m_nID);
    UnsignedFromJson(value, "m_nRefLineID", m_nRefLineID);
}

bool CVND_LinearLoad::IsDataSame(const CVND_LinearLoad& other) const {
    return m_strName == other.m_strName && m_strLoadType == other.m_strLoadType && m_Dir == other.m_Dir &&
           m_StartPos.IsDataSame(other.m_StartPos) && LinearLoadNear(m_StartLoadValue, other.m_StartLoadValue) &&
           m_EndPos.IsDataSame(other.m_EndPos) && LinearLoadNear(m_EndLoadValue, other.m_EndLoadValue) &&
           m_strRefLine == other.m_strRefLine && LinearLoadNear(m_dCurveFactor, other.m_dCurveFactor) &&
           m_CoordType == other.m_CoordType && m_bCurveLoad == other.m_bCurveLoad && m_nID == other.m_nID &&
           m_nRefLineID == other.m_nRefLineID;
}

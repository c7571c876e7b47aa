#include <json/value.h>

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "modelkeeper/loads/stageloads/StageLoadJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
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

}  // namespace

void CVND_UniformLoad::Serialize(CArchive& ar) {
    int version = kUniformLoadVersion;
    SerializeField(ar, version);
    SerializeFields(ar, m_strName, m_Dir, m_StartPos, m_EndPos, m_LoadValue, m_CoordType, m_strLoadType, m_strMemo,
                    m_nExtra, m_nID);
}

void CVND_UniformLoad::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_Dir"] = m_Dir;
    m_StartPos.ToJsonValue(value["m_StartPos"]);
    m_EndPos.ToJsonValue(value["m_EndPos"]);
    value["m_LoadValue"] = m_LoadValue;
    value["m_CoordType"] = m_CoordType;
    value["m_strLoadType"] = m_strLoadType.GetString();
    value["m_strMemo"] = m_strMemo.GetString();
}

void CVND_UniformLoad::FromJsonValue(const Json::Value& value) {
    model_record::CheckJson("均布荷载", value, kUniformLoadRanges);
    TextFromJson(value, "m_strName", m_strName);
    IntFromJson(value, "m_Dir", m_Dir);
    RecordFromJson(value, "m_StartPos", m_StartPos);
    RecordFromJson(value, "m_EndPos", m_EndPos);
    DoubleFromJson(value, "m_LoadValue", m_LoadValue);
    IntFromJson(value, "m_CoordType", m_CoordType);
    TextFromJson(value, "m_strLoadType", m_strLoadType);
    TextFromJson(value, "m_strMemo", m_strMemo);
}

bool CVND_UniformLoad::IsDataSame(const CVND_UniformLoad& other) const {
    return m_strName == other.m_strName && m_Dir == other.m_Dir && m_StartPos.IsDataSame(other.m_StartPos) &&
           m_EndPos.IsDataSame(other.m_EndPos) && IsSameDouble(m_LoadValue, other.m_LoadValue, kUniformLoadTolerance) &&
           m_CoordType == other.m_CoordType && m_strLoadType == other.m_strLoadType && m_strMemo == other.m_strMemo &&
           m_nExtra == other.m_nExtra && m_nID == other.m_nID;
}

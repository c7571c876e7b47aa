#include <json/value.h>

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/loads/CVND_StageLoads.h"
#include "modelkeeper/loads/StageLoadJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr int kConcloadVersion = 1;
constexpr double kConcloadTolerance = 1e-6;

bool ConcloadNear(double a, double b) { return IsSameDouble(a, b, kConcloadTolerance); }

}  // namespace

void CVND_Concload::Serialize(CArchive& ar) {
    int version = kConcloadVersion;
    SerializeField(ar, version);
    SerializeFields(ar, m_strName, m_Position, m_Fx, m_Fy, m_Fz, m_Mx, m_My, m_Mz, m_CoordType, m_strLoadType,
                    m_strMemo, m_nID);
}

void CVND_Concload::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    m_Position.ToJsonValue(value["m_Position"]);
    value["m_Fx"] = m_Fx;
    value["m_Fy"] = m_Fy;
    value["m_Fz"] = m_Fz;
    value["m_Mx"] = m_Mx;
    value["m_My"] = m_My;
    value["m_Mz"] = m_Mz;
    value["m_CoordType"] = m_CoordType;
    value["m_strLoadType"] = m_strLoadType.GetString();
    value["m_strMemo"] = m_strMemo.GetString();
}

void CVND_Concload::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strName", m_strName);
    RecordFromJson(value, "m_Position", m_Position);
    DoubleFromJson(value, "m_Fx", m_Fx);
    DoubleFromJson(value, "m_Fy", m_Fy);
    DoubleFromJson(value, "m_Fz", m_Fz);
    DoubleFromJson(value, "m_Mx", m_Mx);
    DoubleFromJson(value, "m_My", m_My);
    DoubleFromJson(value, "m_Mz", m_Mz);
    IntFromJson(value, "m_CoordType", m_CoordType);
    TextFromJson(value, "m_strLoadType", m_strLoadType);
    TextFromJson(value, "m_strMemo", m_strMemo);
}

bool CVND_Concload::IsDataSame(const CVND_Concload& other) const {
    return m_strName == other.m_strName && m_Position.IsDataSame(other.m_Position) && ConcloadNear(m_Fx, other.m_Fx) &&
           ConcloadNear(m_Fy, other.m_Fy) && ConcloadNear(m_Fz, other.m_Fz) && ConcloadNear(m_Mx, other.m_Mx) &&
           ConcloadNear(m_My, other.m_My) && ConcloadNear(m_Mz, other.m_Mz) && m_CoordType == other.m_CoordType &&
           m_strLoadType == other.m_strLoadType && m_strMemo == other.m_strMemo && m_nID == other.m_nID;
}

#include "modelkeeper/section/template/CVND_CompSectionItem.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kCompSectionItemVersion = 1;
constexpr double kPositionTolerance = 1e-6;

bool IsSamePosition(double a, double b) { return std::fabs(a - b) < kPositionTolerance; }

}  // namespace

bool CVND_CompSectionItem::IsDataSame(const CVND_CompSectionItem& other) const {
    return m_SectName == other.m_SectName && m_InsertPos.IsDataSame(other.m_InsertPos) &&
           m_StartPos.IsDataSame(other.m_StartPos) && m_EndPos.IsDataSame(other.m_EndPos) &&
           IsSamePosition(m_dInsertPos, other.m_dInsertPos) && IsSamePosition(m_dStartPos, other.m_dStartPos) &&
           IsSamePosition(m_dEndPos, other.m_dEndPos);
}

void CVND_CompSectionItem::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, kCompSectionItemVersion);
    SerializeFields(ar, m_SectName, m_InsertPos, m_StartPos, m_EndPos, m_dInsertPos, m_dStartPos, m_dEndPos);
}

void CVND_CompSectionItem::ToJsonValue(Json::Value& value) const {
    value["m_SectName"] = m_SectName.GetString();
    m_InsertPos.ToJsonValue(value["m_InsertPos"]);
    m_StartPos.ToJsonValue(value["m_StartPos"]);
    m_EndPos.ToJsonValue(value["m_EndPos"]);
    value["m_dInsertPos"] = m_dInsertPos;
    value["m_dStartPos"] = m_dStartPos;
    value["m_dEndPos"] = m_dEndPos;
}

void CVND_CompSectionItem::FromJsonValue(const Json::Value& value) {
    m_SectName = JsonText(value.get("m_SectName", ""));
    m_InsertPos.FromJsonValue(value["m_InsertPos"]);
    m_StartPos.FromJsonValue(value["m_StartPos"]);
    m_EndPos.FromJsonValue(value["m_EndPos"]);
    m_dInsertPos = value.get("m_dInsertPos", 0.0).asDouble();
    m_dStartPos = value.get("m_dStartPos", 0.0).asDouble();
    m_dEndPos = value.get("m_dEndPos", 0.0).asDouble();
}

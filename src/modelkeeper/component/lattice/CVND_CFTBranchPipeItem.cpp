#include "modelkeeper/component/lattice/CVND_CFTBranchPipeItem.h"

#include <cmath>

#include <json/value.h>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"

namespace {

constexpr double kCFTBranchPipeItemValueTolerance = 1e-6;

}  // namespace

void CVND_CFTBranchPipeItem::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_strName, m_strStartEnd, m_strEndEnd, m_dRadius, m_dThickness, m_nBranchType);
}

bool CVND_CFTBranchPipeItem::IsDataSame(const CVND_CFTBranchPipeItem& other) const {
    return m_strName == other.m_strName && m_strStartEnd == other.m_strStartEnd && m_strEndEnd == other.m_strEndEnd &&
           std::fabs(m_dRadius - other.m_dRadius) <= kCFTBranchPipeItemValueTolerance &&
           std::fabs(m_dThickness - other.m_dThickness) <= kCFTBranchPipeItemValueTolerance && m_nBranchType == other.m_nBranchType;
}

void CVND_CFTBranchPipeItem::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    value["m_strStartEnd"] = m_strStartEnd.GetString();
    value["m_strEndEnd"] = m_strEndEnd.GetString();
    value["m_dRadius"] = m_dRadius;
    value["m_dThickness"] = m_dThickness;
    value["m_nBranchType"] = m_nBranchType;
}

void CVND_CFTBranchPipeItem::FromJsonValue(const Json::Value& value) {
    TextFromJson(value, "m_strName", m_strName);
    TextFromJson(value, "m_strStartEnd", m_strStartEnd);
    TextFromJson(value, "m_strEndEnd", m_strEndEnd);
    DoubleFromJson(value, "m_dRadius", m_dRadius);
    DoubleFromJson(value, "m_dThickness", m_dThickness);
    IntFromJson(value, "m_nBranchType", m_nBranchType);
}

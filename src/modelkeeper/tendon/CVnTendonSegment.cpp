#include "modelkeeper/tendon/CVnTendonSegment.h"

#include <utility>
#include <vector>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const unsigned CVnTendonSegment::m_sVersion = 1;

bool CVnTendonSegment::operator==(const CVnTendonSegment& other) const {
    return m_strKind == other.m_strKind && m_strRefLine1 == other.m_strRefLine1 &&
           m_strRefLine2 == other.m_strRefLine2 && m_strRefLine3 == other.m_strRefLine3 &&
           m_strLastText == other.m_strLastText && m_nInt1 == other.m_nInt1 && m_nInt2 == other.m_nInt2 &&
           m_nInt3 == other.m_nInt3 && IsEqualEps(m_dAngle, other.m_dAngle) &&
           IsEqualEps(m_dRadius, other.m_dRadius) && IsEqualEps(m_dLeadLength, other.m_dLeadLength) &&
           IsEqualEps(m_dRunLength, other.m_dRunLength) && IsEqualEps(m_dOffset1, other.m_dOffset1) &&
           IsEqualEps(m_dOffset2, other.m_dOffset2) && IsEqualEps(m_dOffset3, other.m_dOffset3);
}

void CVnTendonSegment::CaclReflineName(const CDblPoint& point, const ConstructionLineMap& lines) {
    std::vector<std::pair<CString, const CQVCurve*>> across, along;
    for (const auto& [name, line] : lines) {
        if (line.m_nDirection == kDirectionAcross) across.emplace_back(name, &line.m_Curve);
        if (line.m_nDirection == kDirectionHeight) along.emplace_back(name, &line.m_Curve);
    }
    CString name1, name2;
    double offset1 = 0, offset2 = 0;
    if (!FindNearestRefLine(point, across, 0, name1, offset1) || !FindNearestRefLine(point, along, 1, name2, offset2))
        return;
    m_strRefLine1 = name1;
    m_dOffset1 = offset1;
    m_strRefLine2 = name2;
    m_dOffset2 = offset2;
}

void CVnTendonSegment::ReplaceRefLine(const std::map<CString, CString>& names) {
    ReplaceRefLineName(m_strRefLine1, m_dOffset1, names);
    ReplaceRefLineName(m_strRefLine2, m_dOffset2, names);
    ReplaceRefLineName(m_strRefLine3, m_dOffset3, names);
}

void CVnTendonSegment::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion) << m_dOffset1 << m_strRefLine1 << m_dOffset2 << m_strRefLine2
           << m_dRadius << m_strKind << m_dAngle << m_strRefLine3 << m_dLeadLength << m_dRunLength << m_strLastText
           << m_nInt1 << m_nInt2 << m_dOffset3 << m_nInt3;
        return;
    }
    int version = 0;
    ar >> version >> m_dOffset1 >> m_strRefLine1 >> m_dOffset2 >> m_strRefLine2 >> m_dRadius >> m_strKind >>
        m_dAngle >> m_strRefLine3 >> m_dLeadLength >> m_dRunLength >> m_strLastText >> m_nInt1 >> m_nInt2 >>
        m_dOffset3 >> m_nInt3;
}

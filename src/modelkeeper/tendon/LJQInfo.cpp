#include "modelkeeper/tendon/LJQInfo.h"

#include <cmath>
#include <utility>
#include <vector>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const unsigned LJQInfo::m_sVersion = 2;

bool LJQInfo::operator==(const LJQInfo& other) const {
    return m_strRefLine == other.m_strRefLine && m_nDirection == other.m_nDirection &&
           IsEqualEps(m_dOffset, other.m_dOffset);
}

bool LJQInfo::CaclReflineName(const ConstructionLineMap& lines) {
    std::vector<std::pair<CString, const CQVCurve*>> across;
    for (const auto& [name, line] : lines)
        if (line.m_nDirection == kDirectionAcross) across.emplace_back(name, &line.m_Curve);
    CString name;
    double offset = 0;
    if (!FindNearestRefLine(m_Position, across, 0, name, offset)) return false;
    m_strRefLine = name;
    m_dOffset += offset;
    return true;
}

void LJQInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_sVersion) << m_strRefLine << m_dOffset << m_nDirection << m_strName << m_Position;
        return;
    }
    int version = 0;
    ar >> version;
    if (version == 2) {
        ar >> m_strRefLine >> m_dOffset >> m_nDirection >> m_strName >> m_Position;
    } else if (version == 1) {
        CString discardedText;
        double discardedValue = 0;
        ar >> discardedText >> m_strRefLine >> m_dOffset >> m_nDirection >> discardedValue >> m_strName >> m_Position;
    } else {
        ThrowUnknownVersion(ar);
    }
}

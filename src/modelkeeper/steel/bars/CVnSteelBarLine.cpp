// Editing, comparing, mirroring and the stored forms of a bar line.
#include "modelkeeper/steel/bars/CVnSteelBarLine.h"

#include <algorithm>

#include "modelkeeper/steel/base/SteelArchive.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCurveServices.h"

const int CVnSteelBarLine::m_sVersion = 2;
std::atomic<unsigned> CVnSteelBarLine::m_sSteelLineID{1};

void CVnSteelBarLine::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_sVersion << m_strName << static_cast<int>(m_nModifyFlag) << m_strNote << m_nLineID
           << static_cast<int>(m_vecPoints.size());
        for (CVnSteelBarPoint& point : m_vecPoints) point.Serialize(ar);
        return;
    }
    int version = 0, flag = 0;
    ar >> version >> m_strName >> flag >> m_strNote;
    m_nModifyFlag = static_cast<unsigned>(flag);
    if (version > 1) ar >> m_nLineID;
    m_vecPoints.assign(static_cast<std::size_t>(ReadSteelCount(ar)), CVnSteelBarPoint());
    for (CVnSteelBarPoint& point : m_vecPoints) point.Serialize(ar);
}

void CVnSteelBarLine::SerializeCacheData(CArchive& ar) {
    int version = m_sVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    qv::Serialize(ar, m_curve);
}

void CVnSteelBarLine::AddPoint(double distX, double distY, const CString& refLineX, const CString& refLineY,
                               int alongRefLine) {
    m_vecPoints.emplace_back(distX, distY, refLineX, refLineY, alongRefLine);
    m_nModifyFlag |= kPointsChanged;
}

void CVnSteelBarLine::SetSegments(const std::vector<CVnSteelBarPoint>& points) {
    if (&points != &m_vecPoints) m_vecPoints = points;
    m_nModifyFlag |= kPointsChanged;
}

void CVnSteelBarLine::SetName(const CString& name) {
    m_strName = name;
    m_nModifyFlag |= kNameChanged;
}

void CVnSteelBarLine::Clear() {
    m_vecPoints.clear();
    m_curve.Clear();
}

void CVnSteelBarLine::DisposeMirrorSW() {
    // A flag belongs to the stretch that starts at its point: once the
    // points run the other way, the stretch from point k to k + 1 starts at
    // position n - 2 - k, and the new last point starts none.
    const std::size_t count = m_vecPoints.size();
    std::vector<int> flags(count, 0);
    for (std::size_t k = 0; k + 1 < count; ++k) flags[count - 2 - k] = m_vecPoints[k].m_bAlongRefLine;
    std::reverse(m_vecPoints.begin(), m_vecPoints.end());
    for (std::size_t k = 0; k < count; ++k) {
        m_vecPoints[k].m_bAlongRefLine = flags[k];
        m_vecPoints[k].m_dDistX = -m_vecPoints[k].m_dDistX;
    }
}

void CVnSteelBarLine::ReplaceRefLine(const std::map<CString, CString>& renames) {
    for (CVnSteelBarPoint& point : m_vecPoints) point.ReplaceRefLine(renames);
}

unsigned CVnSteelBarLine::GetMofifyFlag(const CVnSteelBarLine& a, const CVnSteelBarLine& b) {
    unsigned flag = a.m_strName == b.m_strName ? 0 : kNameChanged;
    if (a.m_vecPoints.size() != b.m_vecPoints.size() ||
        !std::equal(a.m_vecPoints.begin(), a.m_vecPoints.end(), b.m_vecPoints.begin()))
        flag |= kPointsChanged;
    return flag;
}

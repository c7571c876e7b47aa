// Editing, comparing, mirroring and the stored forms of a bar line.
#include "modelkeeper/steel/bars/CVnSteelBarLine.h"

#include <algorithm>

#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/arcs/CQVCurveServices.h"

const int CVnSteelBarLine::m_sVersion = 2;
std::atomic<unsigned> CVnSteelBarLine::m_sSteelLineID{1};

namespace {

// In the archive's order; the line id came with the second version.
const auto& BarLineFields() {
    using record_fields::Field;
    using Line = CVnSteelBarLine;
    static const auto table = record_fields::Fields(
        Field("m_strName", &Line::m_strName), Field("m_nModifyFlag", &Line::m_nModifyFlag).StoredAs<int>(),
        Field("m_strNote", &Line::m_strNote), Field("m_nLineID", &Line::m_nLineID).Since(2),
        Field("m_vecPoints", &Line::m_vecPoints).StoredAs<steel_entry_forms::SteelCounted>());
    return table;
}

}  // namespace

void CVnSteelBarLine::Serialize(CArchive& ar) {
    const int version = steel_entry_forms::SerializeUncheckedVersion(ar, m_sVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, BarLineFields(), version);
}

void CVnSteelBarLine::SerializeCacheData(CArchive& ar) {
    steel_entry_forms::SerializeUncheckedVersion(ar, m_sVersion);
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

#include "modelkeeper/steel/bars/CVnSteelBarPoint.h"

#include <utility>
#include <vector>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const int CVnSteelBarPoint::m_sVersion = 1;

CVnSteelBarPoint::CVnSteelBarPoint(double distX, double distY, const CString& refLineX, const CString& refLineY,
                                   int alongRefLine)
    : m_dDistX(distX), m_strRefLineX(refLineX), m_dDistY(distY), m_strRefLineY(refLineY),
      m_bAlongRefLine(alongRefLine) {}

void CVnSteelBarPoint::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_sVersion << m_dDistX << m_strRefLineX << m_dDistY << m_strRefLineY << m_bAlongRefLine << m_ptLocated;
        return;
    }
    int version = 0;
    ar >> version >> m_dDistX >> m_strRefLineX >> m_dDistY >> m_strRefLineY >> m_bAlongRefLine >> m_ptLocated;
}

bool CVnSteelBarPoint::operator==(const CVnSteelBarPoint& other) const {
    return m_bAlongRefLine == other.m_bAlongRefLine && IsEqualEps(m_dDistX, other.m_dDistX) &&
           IsEqualEps(m_dDistY, other.m_dDistY) && m_strRefLineX == other.m_strRefLineX &&
           m_strRefLineY == other.m_strRefLineY;
}

void CVnSteelBarPoint::ReplaceRefLine(const std::map<CString, CString>& renames) {
    ReplaceRefLineName(m_strRefLineX, m_dDistX, renames);
    ReplaceRefLineName(m_strRefLineY, m_dDistY, renames);
}

void CVnSteelBarPoint::CaclReflineName(const std::map<CString, CConstructionLine>& lines) {
    std::vector<std::pair<CString, const CQVCurve*>> across, along;
    for (const auto& [name, line] : lines) {
        if (line.m_nDirection == kDirectionAcross) across.emplace_back(name, &line.m_Curve);
        if (line.m_nDirection == kDirectionHeight) along.emplace_back(name, &line.m_Curve);
    }
    CString nameX, nameY;
    double distX = 0, distY = 0;
    if (!FindNearestRefLine(m_ptLocated, across, 0, nameX, distX)) return;
    if (!FindNearestRefLine(m_ptLocated, along, 1, nameY, distY)) return;
    m_strRefLineX = nameX;
    m_dDistX = distX;
    m_strRefLineY = nameY;
    m_dDistY = distY;
}

bool CVnSteelBarPoint::Locate(const std::map<CString, CConstructionLine>& lines, int locationType) {
    auto lineX = lines.find(m_strRefLineX);
    auto lineY = lines.find(m_strRefLineY);
    if (lineX == lines.end() || lineY == lines.end()) {
        CaclReflineName(lines);
        lineX = lines.find(m_strRefLineX);
        lineY = lines.find(m_strRefLineY);
        if (lineX == lines.end() || lineY == lines.end()) return false;
    }
    CDblPoint crossing;
    if (!IntersectOffsetCurves(lineX->second.m_Curve, lineY->second.m_Curve, m_dDistX, m_dDistY, locationType != 0,
                               crossing))
        return false;
    m_ptLocated = crossing;
    return true;
}

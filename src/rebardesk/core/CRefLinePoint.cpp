#include "rebardesk/core/CRefLinePoint.h"

#include <algorithm>

#include "platform/afx/CArchive.h"
#include "editor/inputdesk/CP0Data.h"
#include "editor/inputdesk/ViewPortChacheManager.h"
#include "editor/inputshell/SVTool.h"
#include "modelkeeper/core/RecordFields.h"
#include "rebardesk/core/RefLineTools.h"

namespace {

constexpr int kRefLinePointVersion = 1;
constexpr int kRefLinePointDecimals = 4;
// Where a point of no valid position is drawn: this far along the top edge.
constexpr double kRefLinePointSubstituteFactor = 1.2;
constexpr double kRefLinePointSubstituteX = -1000;

double RefLinePointRounded(double value) { return RoundDecimal(value, kRefLinePointDecimals); }

}  // namespace

using record_fields::Field;
using record_fields::Fields;
using record_fields::kCompare;

void CRefLinePoint::SetPoint(const CDblPoint& point, const CString& xLine, const CString& yLine) {
    m_ptPoint = point;
    m_nMode = kModeAbsolute;
    m_nXLock = xLine.IsEmpty() ? 0 : 1;
    if (!xLine.IsEmpty()) m_strXLine = xLine;
    m_nYLock = yLine.IsEmpty() ? 0 : 1;
    if (!yLine.IsEmpty()) m_strYLine = yLine;
    Update();
}

void CRefLinePoint::SetPointXY(double x, double y) {
    m_ptPoint = CDblPoint(x, y);
    m_nMode = kModeAbsolute;
    Update();
}

void CRefLinePoint::SetRefLines(const CString& xLine, const CString& yLine, double xOffset, double yOffset) {
    m_nXLock = m_nYLock = 1;
    m_strXLine = xLine;
    m_strYLine = yLine;
    m_dXOffset = xOffset;
    m_dYOffset = yOffset;
    m_nMode = kModeBound;
    Update();
}

void CRefLinePoint::SetXRefLine(const CString& xLine, double xOffset) {
    m_nXLock = 1;
    m_strXLine = xLine;
    m_dXOffset = RefLinePointRounded(xOffset);
    m_nMode = kModeBound;
    Update();
}

bool CRefLinePoint::MeasureNearest(bool xHalf) {
    if (!m_pOwner) return false;
    CString name;
    double offset = 0;
    const bool found = xHalf ? m_pOwner->AutoFindRefLineX(m_nPlaneID, m_ptPoint, name, offset)
                             : m_pOwner->AutoFindRefLineY(m_nPlaneID, m_ptPoint, name, offset);
    if (!found) return false;
    (xHalf ? m_strXLine : m_strYLine) = name;
    (xHalf ? m_dXOffset : m_dYOffset) = RefLinePointRounded(offset);
    return true;
}

bool CRefLinePoint::MeasureNamed(bool xHalf) {
    const CString& name = xHalf ? m_strXLine : m_strYLine;
    if (name.IsEmpty()) return MeasureNearest(xHalf);
    CGeneralConstructionLine line;
    if (!m_pOwner || !m_pOwner->FindRefLine(m_nPlaneID, name, line)) return false;
    const double distance =
        SVTool::DistancePtToCurve(m_ptPoint, line.GetCurve(), xHalf ? 0 : 1, m_pOwner->GetPointLocateType(), 0);
    (xHalf ? m_dXOffset : m_dYOffset) = RefLinePointRounded(distance);
    return true;
}

void CRefLinePoint::UpdateFromPoint() {
    if (m_nXLock && m_nYLock) {
        MeasureNamed(true);
        MeasureNamed(false);
    } else if (m_nXLock) {
        MeasureNamed(true);
        MeasureNearest(false);
    } else if (m_nYLock) {
        MeasureNearest(true);
        MeasureNamed(false);
    } else {
        CString xName, yName;
        double xOffset = 0, yOffset = 0;
        if (!m_pOwner->AutoFindRefLine(m_nPlaneID, m_ptPoint, xName, xOffset, yName, yOffset)) return;
        m_strXLine = xName;
        m_strYLine = yName;
        m_dXOffset = RefLinePointRounded(xOffset);
        m_dYOffset = RefLinePointRounded(yOffset);
        m_nMode = kModeBound;
    }
}

void CRefLinePoint::Update() {
    if (!m_pOwner || !IsValid()) return;
    if (m_nMode == kModeAbsolute) UpdateFromPoint();
    CDblPoint crossing;
    if (m_pOwner->GetRefLineIntersection(m_nPlaneID, m_strXLine, m_dXOffset, m_strYLine, m_dYOffset, crossing))
        m_ptPoint = crossing;
}

void CRefLinePoint::BindRefLines(bool bindX, const CString& xLine, bool bindY, const CString& yLine) {
    if (!m_pOwner) return;
    // A named line is locked in both halves alike: Update keeps a named
    // line only while its lock is set, so an unlocked Y binding would be
    // dropped for the nearest line at the next recomputation.
    const auto bindHalf = [this](bool xHalf, const CString& name) {
        if (name.IsEmpty()) {
            MeasureNearest(xHalf);
            return;
        }
        CGeneralConstructionLine line;
        if (!m_pOwner->FindRefLine(m_nPlaneID, name, line)) return;
        (xHalf ? m_nXLock : m_nYLock) = 1;
        (xHalf ? m_strXLine : m_strYLine) = name;
        MeasureNamed(xHalf);
    };
    if (bindX) bindHalf(true, xLine);
    if (bindY) bindHalf(false, yLine);
}

CDblPoint CRefLinePoint::GetPoint() const {
    CDblPoint point = m_ptPoint;
    if (!m_pOwner || SV2::IsValidatePoint(point, 0)) return point;
    CGeneralConstructionLine top;
    point.x = m_pOwner->FindRefLine(m_nPlaneID, RefLineCodeToName("LHT", true), top)
                  ? kRefLinePointSubstituteFactor * top.GetEndPoint().x
                  : kRefLinePointSubstituteX;
    return point;
}

void CRefLinePoint::Offset(double dx, double dy, bool dropX, bool dropY) {
    if (!IsValid()) return;
    m_ptPoint = CDblPoint(m_ptPoint.x + dx, m_ptPoint.y + dy);
    if (dropX) m_strXLine.Empty();
    if (dropY) m_strYLine.Empty();
    m_nMode = kModeAbsolute;
    Update();
}

void CRefLinePoint::Mirror(const CDblPoint& first, const CDblPoint& second, bool dropX, bool dropY) {
    if (!IsValid()) return;
    m_ptPoint = SVTool::PointMirror(m_ptPoint, first, second);
    if (dropX) m_strXLine.Empty();
    if (dropY) m_strYLine.Empty();
    m_nMode = kModeAbsolute;
    Update();
}

void CRefLinePoint::RebindX(int lineType) {
    if (!m_pOwner) return;
    const ViewPortChacheManager cache = m_pOwner->GetViewPortCacheManager();
    const ViewPortChaceData* data = cache.FindViewPortChaceData(m_nPlaneID);
    if (!data) return;
    std::vector<std::pair<double, CQVCurve>> lines;
    for (const CGeneralConstructionLine& line : data->GetConstructionLines()) {
        if (line.GetType() != lineType) continue;
        CQVCurve curve = line.GetCurve();
        curve.SetName(line.GetName());
        lines.emplace_back(line.GetStartPoint().x, curve);
    }
    CString name;
    double offset = 0;
    if (!SVTool::FindXRefLineEX(lines, m_ptPoint.x, m_pOwner->GetPointLocateType(), name, offset)) return;
    m_strXLine = name;
    m_dXOffset = offset;
}

// The archive's order; the owner and plane are the document's, never
// stored. Only the lines, offsets and flags tell two points apart: the
// mode, locks and resolved position follow from them.
const auto& CRefLinePoint::FieldTable() {
    using Point = CRefLinePoint;
    static const auto table = Fields(
        Field("m_nMode", &Point::m_nMode).Without(kCompare), Field("m_nXLock", &Point::m_nXLock).Without(kCompare),
        Field("m_nYLock", &Point::m_nYLock).Without(kCompare), Field("m_strXLine", &Point::m_strXLine),
        Field("m_strYLine", &Point::m_strYLine), Field("m_dXOffset", &Point::m_dXOffset),
        Field("m_dYOffset", &Point::m_dYOffset), Field("m_nFlags", &Point::m_nFlags),
        Field("m_ptPoint", &Point::m_ptPoint).Without(kCompare));
    return table;
}

void CRefLinePoint::Serialize(CArchive& ar) {
    // Any version reads alike: the fields have not changed since the first.
    int version = kRefLinePointVersion;
    record_fields::ArchiveValue(ar, version);
    // Read into a copy first: a failure keeps the point.
    record_fields::ArchiveFields(ar, *this, FieldTable());
}

bool CRefLinePoint::IsSame(const CRefLinePoint& other) const {
    return record_fields::SameFields(*this, other, FieldTable(),
                                     record_fields::NumbersAtMost{SVTool::kCompareTolerance});
}

bool SameRefLinePointLists(const std::vector<CRefLinePoint>& first, const std::vector<CRefLinePoint>& second) {
    if (first.size() != second.size()) return false;
    return std::all_of(first.begin(), first.end(), [&second](const CRefLinePoint& point) {
        return std::any_of(second.begin(), second.end(),
                           [&point](const CRefLinePoint& other) { return point.IsSame(other); });
    });
}

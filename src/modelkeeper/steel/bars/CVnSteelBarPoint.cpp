#include "modelkeeper/steel/bars/CVnSteelBarPoint.h"

#include <utility>
#include <vector>

#include "modelkeeper/steel/base/CurveLineTools.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"

const int CVnSteelBarPoint::m_sVersion = 1;

CVnSteelBarPoint::CVnSteelBarPoint(double distX, double distY, const CString& refLineX, const CString& refLineY,
                                   int alongRefLine)
    : m_dDistX(distX), m_strRefLineX(refLineX), m_dDistY(distY), m_strRefLineY(refLineY),
      m_bAlongRefLine(alongRefLine) {}

namespace {

// In the archive's order; the located point is worked out again and not
// compared.
const auto& BarPointFields() {
    using record_fields::Field;
    using Point = CVnSteelBarPoint;
    static const auto table =
        record_fields::Fields(Field("m_dDistX", &Point::m_dDistX), Field("m_strRefLineX", &Point::m_strRefLineX),
                              Field("m_dDistY", &Point::m_dDistY), Field("m_strRefLineY", &Point::m_strRefLineY),
                              Field("m_bAlongRefLine", &Point::m_bAlongRefLine),
                              Field("m_ptLocated", &Point::m_ptLocated).Without(record_fields::kCompare));
    return table;
}

}  // namespace

void CVnSteelBarPoint::Serialize(CArchive& ar) {
    steel_entry_forms::SerializeUncheckedVersion(ar, m_sVersion);
    record_fields::ArchiveFieldsInPlace(ar, *this, BarPointFields());
}

// Lengths less than the default tolerance apart count as equal.
bool CVnSteelBarPoint::operator==(const CVnSteelBarPoint& other) const {
    return record_fields::SameFields(*this, other, BarPointFields(), record_fields::NumbersWithin{kVnDefaultTolerance});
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

#pragma once
// One control point of a tendon bend: the crossing of two reference lines,
// each with an offset, and the radius of the arc at that corner. Kind "LL"
// is a corner between straight runs, kind "R" one whose run on is tied to
// a third reference line.
#include <map>

#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVnTendonSegment {
public:
    static const unsigned m_sVersion;

    CVnTendonSegment() = default;
    CVnTendonSegment(const CVnTendonSegment&) = default;
    CVnTendonSegment& operator=(const CVnTendonSegment&) = default;
    virtual ~CVnTendonSegment() = default;

    // Texts and integers exactly, every double within the global tolerance.
    bool operator==(const CVnTendonSegment& other) const;
    // Takes the nearest line across (reference line 1) and the nearest line
    // along (reference line 2) to the point, with their signed offsets, when
    // both exist; else nothing changes.
    void CaclReflineName(const CDblPoint& point, const ConstructionLineMap& lines);
    // Renames reference lines 1 to 3, a marked rename moving the offset too.
    void ReplaceRefLine(const std::map<CString, CString>& names);
    // Version 1; every stored version is read the same way.
    virtual void Serialize(CArchive& ar);

    CString m_strKind = "LL";
    // Radians: for "LL" corners the direction of the run arriving here.
    double m_dAngle = 0;
    double m_dRadius = 0;
    // For two-point bends: the length before the first point and the
    // horizontal length between the two points.
    double m_dLeadLength = 0;
    double m_dRunLength = 0;
    double m_dOffset1 = 0;
    CString m_strRefLine1;
    double m_dOffset2 = 0;
    CString m_strRefLine2;
    CString m_strRefLine3;
    double m_dOffset3 = 0;
    CString m_strLastText;
    int m_nInt1 = 0;
    int m_nInt2 = 0;
    int m_nInt3 = 0;
};

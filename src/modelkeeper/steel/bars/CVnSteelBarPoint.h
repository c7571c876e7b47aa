#pragma once
// One point of a bar line in the elevation: placed by a line across the
// member (end lines, supports) and a line along it (edges), with a
// distance from each, and the position that locating last found for it.
#include <map>

#include "modelkeeper/steel/reference/CConstructionLine.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVnSteelBarPoint {
public:
    static const int m_sVersion;

    CVnSteelBarPoint() = default;
    CVnSteelBarPoint(double distX, double distY, const CString& refLineX, const CString& refLineY, int alongRefLine);
    CVnSteelBarPoint(const CVnSteelBarPoint&) = default;
    CVnSteelBarPoint& operator=(const CVnSteelBarPoint&) = default;
    virtual ~CVnSteelBarPoint() = default;

    virtual void Serialize(CArchive& ar);

    // Distances within the global tolerance, names exactly (case counts),
    // the along flags equal; the located position takes no part.
    bool operator==(const CVnSteelBarPoint& other) const;

    // Renames both reference lines; a target "name@$&number" also moves
    // the distance by the number.
    void ReplaceRefLine(const std::map<CString, CString>& renames);
    // Takes the nearest line across and the nearest line along the located
    // position, with the signed distances from them; unchanged unless both
    // are found.
    void CaclReflineName(const std::map<CString, CConstructionLine>& lines);
    // Locates the point against the elevation lines (see the .cpp); false
    // leaves the located position as it was.
    bool Locate(const std::map<CString, CConstructionLine>& lines, int locationType);

    double m_dDistX = 0;
    CString m_strRefLineX;
    double m_dDistY = 0;
    CString m_strRefLineY;
    // Set: the stretch to the next point follows the line along at m_dDistY.
    int m_bAlongRefLine = 0;
    CDblPoint m_ptLocated;
};

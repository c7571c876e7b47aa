#pragma once
// One key point of a design curve: a position and the word and parameters
// of the segment that ends at it.
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class CVND_KeyPoint {
public:
    CString m_strName;
    CDblPoint3 m_point;
    double m_dValue = 0;
    CString m_strSegType = "直线";
    CString m_strSegParam;
    CString m_strAxes = "0,0,0,1,0,0,0,1,0";

    CVND_KeyPoint() = default;
    CVND_KeyPoint(double x, double y, double z) : m_point(x, y, z) {}
    CVND_KeyPoint(const CVND_KeyPoint&) = default;
    CVND_KeyPoint(CVND_KeyPoint&&) = default;
    CVND_KeyPoint& operator=(const CVND_KeyPoint&) = default;
    CVND_KeyPoint& operator=(CVND_KeyPoint&&) = default;
    ~CVND_KeyPoint() = default;

    // Stores the record of the current version, or loads a record of any
    // earlier version; fields an older record lacks keep their values.
    void Serialize(CArchive& ar);
};

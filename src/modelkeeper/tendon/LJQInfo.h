#pragma once
// A coupler (连接器) of a tendon bend: where along the bend tendons are
// joined, placed from a reference line of the elevation, and the side
// toward which the next piece is built.
#include <map>

#include "modelkeeper/steel/reference/RefComList.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

class CArchive;

class LJQInfo {
public:
    static const unsigned m_sVersion;

    // The name, the reference line, the construction direction and the
    // offset (within the global tolerance); the position takes no part.
    bool operator==(const LJQInfo& other) const;
    // The reference line becomes the nearest line across the bend (of at
    // least one segment) to the position, its signed offset added to the
    // coupler's; false, nothing changed, when there is none.
    bool CaclReflineName(const ConstructionLineMap& lines);
    // Writes version 2; reads 1 and 2, another raising the archive's error.
    void Serialize(CArchive& ar);

    // 0 toward the left, 1 toward the right, 2 not set.
    static int SwapDirection(int direction) { return direction == 0 ? 1 : direction == 1 ? 0 : 2; }

    CString m_strRefLine;
    double m_dOffset = 0;
    int m_nDirection = 2;
    CString m_strName;
    CDblPoint m_Position;
};

#pragma once
// The loading lines along which a live load was moved: one line of plane
// points per load case, the lines of a load grouped by line type.
#include <map>
#include <vector>

#include "platform/shapes/CVnPoint2D.h"

class CVnBlockFile;

namespace VnData {

// One loading line, its points in order.
class LiveLoadLineData {
public:
    // A 64-bit count, then X and Y of each point.
    void Write(CVnBlockFile* file) const;
    // Sizes the points to the stored count, then reads them in place.
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::vector<CVnPoint2D> m_vecPoint;
};

// The lines of one line type; load case n is entry n - 1.
class LiveLoadLineDatas {
public:
    // Appends copies of the other's lines after these.
    LiveLoadLineDatas& operator+=(const LiveLoadLineDatas& other);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::vector<LiveLoadLineData> m_vecLine;
};

// The lines of one live load by line type.
class LiveLoadLine {
public:
    // An empty record becomes a copy of the other. Otherwise a type held by
    // both gets the other's lines after its own, a type only the other holds
    // is copied in, and a type only this holds stays as it is.
    LiveLoadLine& operator+=(const LiveLoadLine& other);

    void Write(CVnBlockFile* file) const;
    // Each stored type replaces the entry of its key; other keys stay.
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, LiveLoadLineDatas> m_mapLine;
};

}  // namespace VnData

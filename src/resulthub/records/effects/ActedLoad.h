#pragma once
// The loads that act on the transverse lines of an element when a
// live-load extreme occurs: concentrated and distributed loads per line,
// and the lines of an element by line id.
#include <map>
#include <vector>

class CVnBlockFile;

namespace VnData {

// A concentrated load. Stored as its two doubles in order, as every record
// of two doubles is.
struct CentralLoad {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const CentralLoad&, const CentralLoad&) = default;

    double m_dPosition = 0.0;
    double m_dValue = 0.0;
};

// A load distributed from x1 to x2. Stored as its three doubles in order,
// as every record of three doubles is.
struct CDistributedLoad {
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const CDistributedLoad&, const CDistributedLoad&) = default;

    double m_dX1 = 0.0;
    double m_dX2 = 0.0;
    double m_dValue = 0.0;
};

// The loads on one transverse line. Every producer sets the result, the tag
// and the reduction factor; a new line holds 0 for each.
class ActedLoad {
public:
    // True when the line carries a concentrated or a distributed load.
    bool IsValid() const { return !m_vecCentralLoad.empty() || !m_vecDistributedLoad.empty(); }

    // Result, tag, the concentrated loads, the distributed loads (each a
    // 64-bit count and the loads), the reduction factor.
    void Write(CVnBlockFile* file) const;
    // The loads are replaced by those read; false, the block failed, for a
    // short or damaged block.
    bool Read(CVnBlockFile* file);
    // An empty line still prints its result, factor and the two groups.
    void Print() const;

    friend bool operator==(const ActedLoad&, const ActedLoad&) = default;

    double m_dResult = 0.0;
    // Kept and stored with the line, never reported.
    int m_nTag = 0;
    std::vector<CentralLoad> m_vecCentralLoad;
    std::vector<CDistributedLoad> m_vecDistributedLoad;
    double m_dReductionFactor = 0.0;
};

// The lines of one element by transverse-line id.
class ActedLoads {
public:
    // A 64-bit count, then per line in id order its id and its loads;
    // reading inserts or overwrites line by line.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const ActedLoads&, const ActedLoads&) = default;

    std::map<int, ActedLoad> m_mapLoad;
};

}  // namespace VnData

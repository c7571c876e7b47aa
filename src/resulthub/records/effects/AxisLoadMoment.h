#pragma once
// The extreme live-load overturning moments of one overturning body with
// the loads placed on each load line that produce them.
#include <array>
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/effects/ActedLoad.h"
#include "resulthub/records/effects/ConcurrencyRecords.h"

class CVnBlockFile;

namespace VnData {

// The live load placed on one load line.
class AxisLoadLayout {
public:
    // Forward, factor, case id, the concentrated loads, the distributed
    // loads (each a 64-bit count and the loads).
    void Write(CVnBlockFile* file) const;
    // All or nothing; false, the block failed, for a short or damaged block.
    bool Read(CVnBlockFile* file);
    void Print() const;
    bool HasLoad() const { return !m_vecCentralLoad.empty() || !m_vecDistributedLoad.empty(); }

    friend bool operator==(const AxisLoadLayout&, const AxisLoadLayout&) = default;

    int m_nForward = 1;
    std::vector<CentralLoad> m_vecCentralLoad;
    std::vector<CDistributedLoad> m_vecDistributedLoad;
    double m_dCof = 0.0;
    int m_nCaseID = 0;
};

class AxisLoadMoment {
public:
    // A body named with the ending "_L" overturns to the left.
    bool IsToLeft() const;
    // The maximum of a body that overturns to the left, else the minimum.
    double GetGoverningMoment() const { return IsToLeft() ? m_dMmax : m_dMmin; }

    // Superposition adds the moments and, for the load lines both hold,
    // appends the other's loads; the supports stay. The envelope takes a
    // strictly larger maximum or strictly smaller minimum of the other with
    // its layouts and the matching support forces.
    void Merge(const AxisLoadMoment& other, bool add);

    // Mmax, Mmin, name, the layouts of the maximum, those of the minimum
    // (maps by load-line id), the supports (a 64-bit count and the records).
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // A body overturning to the left prints its maximum, any other its
    // minimum, with the layouts that carry loads and the supports.
    void Print() const;

    friend bool operator==(const AxisLoadMoment&, const AxisLoadMoment&) = default;

    double m_dMmax = 0.0;
    double m_dMmin = 0.0;
    CString m_strName;
    std::vector<SupportConForce> m_vecSupport;
    // By load-line id: the loads at the maximum, then at the minimum.
    std::array<std::map<int, AxisLoadLayout>, 2> m_mapLayout;
};

}  // namespace VnData

#pragma once
// The extreme live-load overturning moments of one overturning body with
// the loads placed on each load line that produce them.
#include <array>
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/effects/ActedLoad.h"
#include "resulthub/records/effects/ConcurrencyRecords.h"

namespace VnData {

// The live load placed on one load line.
class AxisLoadLayout {
public:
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

    friend bool operator==(const AxisLoadMoment&, const AxisLoadMoment&) = default;

    double m_dMmax = 0.0;
    double m_dMmin = 0.0;
    CString m_strName;
    std::vector<SupportConForce> m_vecSupport;
    // By load-line id: the loads at the maximum, then at the minimum.
    std::array<std::map<int, AxisLoadLayout>, 2> m_mapLayout;
};

}  // namespace VnData

#pragma once
// The forces of the sub-sections of one element end: three values per
// sub-section (axial force N, moments My and Mz), kept by sub-section id.
#include <map>

namespace VnData {

class SubSectForce {
public:
    double m_dN = 0.0;
    double m_dMy = 0.0;
    double m_dMz = 0.0;

    friend bool operator==(const SubSectForce&, const SubSectForce&) = default;
};

class SubDPair {
public:
    std::map<int, SubSectForce> m_mapForce;
};

}  // namespace VnData

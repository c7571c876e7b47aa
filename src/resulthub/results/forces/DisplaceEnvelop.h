#pragma once
// The extreme displacement states of one element end: entry k the
// displacement where component k (Dx to Rz) is at its maximum, respectively
// its minimum.
#include <vector>

#include "resulthub/results/forces/Displace.h"

namespace VnData {

class DisplaceEnvelop {
public:
    // The state of an envelope selector; false, d unchanged, for vectors of
    // unequal length or a selector outside them.
    bool GetDisp(int envelope, Displace& d) const;
    // Both tables from the states: row k the first state with the largest
    // (smallest) component k. False, the tables untouched, without states.
    bool From(const std::vector<Displace>& states);

    std::vector<Displace> m_vecMax;
    std::vector<Displace> m_vecMin;
};

}  // namespace VnData

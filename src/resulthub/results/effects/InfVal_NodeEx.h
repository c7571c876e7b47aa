#pragma once
// An influence value tagged with the signed node key it was stored under,
// so that values can be put in node order with the value of a negative key
// before the value of the positive key of the same magnitude.
#include <map>
#include <vector>

#include "platform/owndata/InfVal_Node.h"

class InfVal_NodeEx {
public:
    // By id; of equal ids the negative one first.
    bool operator<(const InfVal_NodeEx& other) const;

    // Appends one entry per map entry, in key order, then sorts the whole
    // list, entries already in it included.
    static void reArrange(const std::map<int, InfVal_Node>& values, std::vector<InfVal_NodeEx>& arranged);

    // The caller's record, copied whole and not interpreted here.
    InfVal_Node m_node;
    // The magnitude of the key.
    int m_nID = 0;
    bool m_bNegative = false;
};

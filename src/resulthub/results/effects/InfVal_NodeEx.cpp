#include "resulthub/results/effects/InfVal_NodeEx.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

bool InfVal_NodeEx::operator<(const InfVal_NodeEx& other) const {
    if (m_nID != other.m_nID) return m_nID < other.m_nID;
    return m_bNegative && !other.m_bNegative;
}

void InfVal_NodeEx::reArrange(const std::map<int, InfVal_Node>& values, std::vector<InfVal_NodeEx>& arranged) {
    for (const auto& [key, node] : values) {
        InfVal_NodeEx entry;
        entry.m_node = node;
        // The magnitude of the smallest int does not fit an int: it stays
        // negative, so it still sorts first, as its key did.
        entry.m_nID = key == std::numeric_limits<int>::min() ? key : std::abs(key);
        entry.m_bNegative = key < 0;
        arranged.push_back(entry);
    }
    std::sort(arranged.begin(), arranged.end());
}

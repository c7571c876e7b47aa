#pragma once
// The support forces of node groups concurrent with the extremes of a
// governing support under a moving live load: for each governing support
// node, the forces that every node of its group carries at the moment each
// of the governing node's six reaction components (0 Fx, 1 Fy, 2 Fz, 3 Mx,
// 4 My, 5 Mz) reaches its maximum or its minimum.
#include <map>

#include "resulthub/results/Force.h"

namespace VnData {

// The concurrent forces at one node: twelve forces, per component first the
// maximum, then the minimum.
class OneSupportcCFRst {
public:
    static constexpr int kComponentCount = 6;

    friend bool operator==(const OneSupportcCFRst&, const OneSupportcCFRst&) = default;

    Force m_Force[2 * kComponentCount];
};

// The nodes of one group (the governing node among them) by node id.
class GroupSupportCFRst {
public:
    friend bool operator==(const GroupSupportCFRst&, const GroupSupportCFRst&) = default;

    std::map<int, OneSupportcCFRst> m_mapNode;
};

// The groups by governing node id.
class ConcurrencySupportForce {
public:
    friend bool operator==(const ConcurrencySupportForce&, const ConcurrencySupportForce&) = default;

    std::map<int, GroupSupportCFRst> m_mapGroup;
};

}  // namespace VnData

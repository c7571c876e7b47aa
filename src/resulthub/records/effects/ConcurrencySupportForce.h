#pragma once
// The support forces of node groups concurrent with the extremes of a
// governing support under a moving live load: for each governing support
// node, the forces that every node of its group carries at the moment each
// of the governing node's six reaction components (0 Fx, 1 Fy, 2 Fz, 3 Mx,
// 4 My, 5 Mz) reaches its maximum or its minimum.
#include <map>
#include <vector>

#include "resulthub/results/forces/Force.h"

class CVnBlockFile;

namespace VnData {

// The concurrent forces at one node: twelve forces, per component first the
// maximum, then the minimum. A component outside 0 to 5 names no force:
// setting or adding one stores nothing.
class OneSupportcCFRst {
public:
    static constexpr int kComponentCount = 6;

    // False, out untouched, for a component outside 0 to 5.
    bool GetForce(bool maximum, int component, Force& out) const;
    void SetResult(bool maximum, int component, const Force& force);
    // Each non-zero value of the force fills a zero value of the record; a
    // value already set stays and the trace "Error" says so, so a value is
    // set at most once.
    void AddResult(bool maximum, int component, const Force& force);

    // The twelve forces in order, six doubles each.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const OneSupportcCFRst&, const OneSupportcCFRst&) = default;

    Force m_Force[2 * kComponentCount];
};

// The nodes of one group (the governing node among them) by node id.
class GroupSupportCFRst {
public:
    // False when the node is absent or the component outside 0 to 5.
    bool GetForce(int component, bool maximum, int node, Force& out) const;
    // The node is added when absent, unless the component names no force.
    void SetResult(bool maximum, int component, int node, const Force& force);
    void AddResult(bool maximum, int component, int node, const Force& force);
    // Appends the node ids in ascending order.
    void GetTargetList(std::vector<int>& out) const;

    // A 64-bit count, then per node its id and its forces.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const GroupSupportCFRst&, const GroupSupportCFRst&) = default;

    std::map<int, OneSupportcCFRst> m_mapNode;
};

// The groups by governing node id.
class ConcurrencySupportForce {
public:
    bool GetForce(int governing, int component, bool maximum, int node, Force& out) const;
    // The governing node's own extreme of the component; 0 when absent.
    double GetForceSubVar(int governing, int component, bool maximum) const;
    // Whether this governing extreme is strictly beyond the other's.
    bool IsThisCase(const ConcurrencySupportForce& other, int governing, int component, bool maximum) const;
    // The group is added when absent, unless the component names no force.
    void SetResult(int governing, bool maximum, int component, int node, const Force& force);
    void AddResult(int governing, bool maximum, int component, int node, const Force& force);
    // Keeps, extreme by extreme of every governing node, the structure
    // whose governing value is the more extreme; equal values take the
    // other's forces, and a node the other lacks then carries a zero force.
    // A governing node only the other holds is copied whole. The flag has
    // no effect.
    void Merge(const ConcurrencySupportForce& other, bool flag);

    // A 64-bit count, then per governing node its id and its group.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const ConcurrencySupportForce&, const ConcurrencySupportForce&) = default;

    std::map<int, GroupSupportCFRst> m_mapGroup;
};

}  // namespace VnData

#pragma once
// The layer shears (longitudinal shear at the sub-section interfaces) at
// the nodes of a composite component: per node, per sub-section counted
// from 0, the shear V and a second value VC that is only carried.
#include <map>
#include <utility>

class CVnBlockFile;

namespace VnData {

class NodeLayerShears {
public:
    // V of sub-section number s counted from 1; 0 when it has none.
    double GetLayerShear(int subSection) const;
    // One line per sub-section.
    void Print() const;

    // Entry count (unsigned 64-bit), then per entry in ascending key the key
    // (int), V and VC.
    void Write(CVnBlockFile* file) const;
    // A count the block cannot hold fails it before anything is read; a
    // failed read leaves the record as it was.
    bool Read(CVnBlockFile* file);

    friend bool operator==(const NodeLayerShears&, const NodeLayerShears&) = default;

    // Sub-section from 0 to (V, VC).
    std::map<int, std::pair<double, double>> m_mapShear;
};

class CompNodeLayerShear {
public:
    // The node's layer shear of sub-section number s from 1; 0 for a node
    // the component lacks.
    double GetLayerShear(int node, int subSection) const;
    // Each node's lines inside its "<Node>" element.
    void Print() const;

    // Node count (unsigned 64-bit), then per node in ascending id the id
    // (int) and its layer shears.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const CompNodeLayerShear&, const CompNodeLayerShear&) = default;

    std::map<int, NodeLayerShears> m_mapNode;
};

}  // namespace VnData

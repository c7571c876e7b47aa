#pragma once
// The reaction of one support node: its six reaction forces and its six
// support displacements.
class CVnBlockFile;

namespace VnData {

class Displace;
class Force;
class NodeEffect;

class ReactionRst {
public:
    void GetForce(Force& out) const;
    void GetDisplace(Displace& out) const;
    // Every force and displacement becomes its magnitude.
    void Abs();
    // A single node effect of the six forces (force true) or displacements.
    void To(bool force, NodeEffect& out) const;

    // The twelve values; the node id stays.
    ReactionRst& operator+=(const ReactionRst& other);
    ReactionRst& operator-=(const ReactionRst& other);
    ReactionRst& operator*=(double factor);
    // The twelve values combined; the result belongs to no node (id 0).
    ReactionRst operator+(const ReactionRst& other) const;
    ReactionRst operator-(const ReactionRst& other) const;

    // Node id (int), the six forces, the six displacements.
    void Write(CVnBlockFile* file) const;
    // All or nothing: a short block leaves the record as it was.
    bool Read(CVnBlockFile* file);
    // The report of the forces (force true) or of the displacements.
    void Print(bool force) const;

    friend bool operator==(const ReactionRst&, const ReactionRst&) = default;

    int m_nNodeID = 0;
    double m_dForce[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dDisplace[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

}  // namespace VnData

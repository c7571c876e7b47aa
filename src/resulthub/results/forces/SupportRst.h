#pragma once
// The result of one support element: a two-integer identity that is only
// carried and stored, its six forces and its six displacements. Its stored
// form is 104 raw bytes through the file's plain write and read: the two
// identity ints, the six forces, the six displacements, little-endian.
class CFile;

namespace VnData {

class Force;
class NodeEffect;

class SupportRst {
public:
    static constexpr unsigned kRawBytes = 104;

    void GetForce(Force& out) const;
    void Abs();
    // A single node effect of the six forces (force true) or displacements.
    void To(bool force, NodeEffect& out) const;
    // The twelve values; the identity stays.
    SupportRst& operator+=(const SupportRst& other);
    SupportRst& operator-=(const SupportRst& other);

    void Write(CFile* file) const;
    // A file that delivers fewer than the 104 bytes leaves the record as it
    // was, answers false and, when it is a result block, fails the block.
    bool Read(CFile* file);

    friend bool operator==(const SupportRst&, const SupportRst&) = default;

    int m_nFirstID = 0;
    int m_nSecondID = 0;
    double m_dForce[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double m_dDisplace[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

}  // namespace VnData

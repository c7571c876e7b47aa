#pragma once
// The extreme plastic-hinge rotations of an element about its y and z axes.
class CVnBlockFile;

namespace VnData {

class PlasticRotation {
public:
    void Write(CVnBlockFile* file) const;
    // False, the record unchanged, when the block does not hold all four values.
    bool Read(CVnBlockFile* file);
    void Print() const;

    double m_dMaxRotY = 0.0;
    double m_dMinRotY = 0.0;
    double m_dMaxRotZ = 0.0;
    double m_dMinRotZ = 0.0;
};

}  // namespace VnData

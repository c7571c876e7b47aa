#pragma once
// The forces of the sub-sections of a composite element: one sub-section's
// force at an element end (axial force, two moments and the layer shear,
// the longitudinal shear at its interface), the same at both ends, and one
// sub-section of an element with its end forces.
#include <array>
#include <map>
#include <vector>

class CString;
class CVnBlockFile;

namespace VnData {

class EleRst;
class Force;
class ForcePair;
class TdBeamEffect;

class SectSubForce {
public:
    // The three forces, unchanged or with their signs reversed; the layer
    // shear stays.
    void From(bool unchanged, double N, double My, double Mz);
    // Adds all four values of the other.
    void Merge(const SectSubForce& other);
    // N, My and Mz, and the layer shear as Qy; Qz and T stay.
    void ToForce(Force& out) const;
    // One report line in the columns of the section report, the shear load
    // in the last.
    void Print(double shearLoad, const CString& name) const;

    // N, My, Mz, layer shear.
    void Write(CVnBlockFile* file) const;
    // All four or none.
    bool Read(CVnBlockFile* file);

    friend bool operator==(const SectSubForce&, const SectSubForce&) = default;

    double m_dN = 0.0;
    double m_dMy = 0.0;
    double m_dMz = 0.0;
    double m_dLayerShear = 0.0;
};

class ElementSubForce {
public:
    // The left end takes its forces as given, the right end with reversed
    // signs; each end takes its layer shear as given.
    void From(double leftN, double leftMy, double leftMz, double leftShear, double rightN, double rightMy,
              double rightMz, double rightShear);
    void Merge(const ElementSubForce& other);
    double GetLayerShear(bool left) const { return (left ? m_Left : m_Right).m_dLayerShear; }
    void ToForcePair(ForcePair& out) const;
    // The lines "L" and "R" with their shear loads.
    void Print(double leftShearLoad, double rightShearLoad) const;

    // The left end, then the right end.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const ElementSubForce&, const ElementSubForce&) = default;

    SectSubForce m_Left;
    SectSubForce m_Right;
};

class SectionForce {
public:
    // One entry gives its own pair, two entries the second's; false, pair
    // unchanged, for any other number.
    bool GetForcePair(ForcePair& out) const;
    // Entry by entry when both hold as many; otherwise nothing changes.
    void Merge(const SectionForce& other);
    // The layer shears of the first entry's two ends; false without entries.
    bool GetElementLayerShear(double& left, double& right) const;

    // The report against the layer shear loads that the element record
    // holds under this sub-section's id: the title line, then with one or
    // two entries the first entry's ends.
    void Print(const TdBeamEffect* effect) const;
    void Print(const EleRst* result) const;

    // Id (int), entry count (unsigned 64-bit), the entries.
    void Write(CVnBlockFile* file) const;
    // A count the block cannot hold fails it before anything is sized; a
    // failed read leaves the record as it was.
    bool Read(CVnBlockFile* file);

    friend bool operator==(const SectionForce&, const SectionForce&) = default;

    int m_nID = 0;
    std::vector<ElementSubForce> m_vecForces;

private:
    // The loads at the left and the right end by sub-section id.
    void Print(const std::array<std::map<int, double>, 2>& shearLoads) const;
};

}  // namespace VnData

#pragma once
// The effective moduli with which a construction stage transforms the
// sections: the creep-adjusted elastic modulus E and shear modulus G, of a
// whole element and of each of its sections at both ends, for every element
// of the stage.
#include <map>

class CVnBlockFile;

namespace VnData {

// One pair E, G. Stored as the two doubles in order.
class CreepModule {
public:
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    friend bool operator==(const CreepModule&, const CreepModule&) = default;

    double m_dE = 0.0;
    double m_dG = 0.0;
};

// The moduli of one section at the element's left end (El, Gl) and right
// end (Er, Gr).
class SectionCreepModule {
public:
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // One report line under the section id.
    void Print(int id) const;

    friend bool operator==(const SectionCreepModule&, const SectionCreepModule&) = default;

    CreepModule m_Left;
    CreepModule m_Right;
};

// An element's own moduli and those of its sections by section id.
class ElementCreepModule {
public:
    // Section 0 gives the element's own pair for either end; another id the
    // pair of that section's end. False, outputs untouched, for an id that
    // is absent.
    bool GetCreepModule(int section, bool left, double& e, double& g) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // The element's own pair as section 0 (with zero right-end values), then
    // every section in id order.
    void Print() const;

    CreepModule m_Module;
    std::map<int, SectionCreepModule> m_mapSection;
};

// Every element of one construction stage by element id.
class StructCreepModule {
public:
    // The element answers; false when it is absent.
    bool GetCreepModule(unsigned element, int section, bool left, double& e, double& g) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, ElementCreepModule> m_mapElementModule;
};

}  // namespace VnData

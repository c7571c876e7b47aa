#pragma once
// The forces of lattice sections: three components (axial force N, moments
// My and Mz) per lattice section, the live-load envelope of such a force,
// and the forces of one lattice component by section id.
#include <map>
#include <vector>

class CVnBlockFile;

namespace VnData {

class Force;

// Stored as N, My, Mz.
class LatticeSectForce {
public:
    LatticeSectForce() = default;
    LatticeSectForce(double n, double my, double mz) : m_dN(n), m_dMy(my), m_dMz(mz) {}
    explicit LatticeSectForce(const Force& force);

    // N, My and Mz with Qy, Qz and T zero.
    void ToForce(Force& out) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const LatticeSectForce&, const LatticeSectForce&) = default;

    double m_dN = 0.0;
    double m_dMy = 0.0;
    double m_dMz = 0.0;
};

// Empty, or the six extreme states: the forces with the largest and the
// smallest N, My and Mz, in this order. Stored as a 64-bit count and the
// forces.
class LatticeSectLiveLoadForce {
public:
    static constexpr int kEntryCount = 6;

    // The first force fills every entry; later ones replace the entries
    // they exceed strictly, whole, so each entry keeps the companion
    // components of its governing state.
    void Add(const LatticeSectForce& force);
    // The state where component 0 (N), 1 (My) or 2 (Mz) is at its maximum
    // or minimum; false, out untouched, for another component or an
    // envelope without its six entries.
    bool GetForce(int component, bool maximum, LatticeSectForce& out) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // At most the six entries, each under its envelope text.
    void Print() const;

    std::vector<LatticeSectForce> m_vecEnvelop;
};

// The forces of one lattice component: by section id, the force of a load
// case or the envelope of a live load.
class LatticeCompForce {
public:
    // False, out untouched, for a section without a force.
    bool Find(int section, Force& out) const;
    // The state of the live-load envelope that the envelope selector (1 to
    // 12) asks: the maxima and minima of My (9, 10) and Mz (11, 12), of N
    // for every other selector. False, out untouched, without an envelope.
    bool FindLiveLoadEffect(int section, int envelope, Force& out) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, LatticeSectForce> m_mapForce;
    std::map<int, LatticeSectLiveLoadForce> m_mapLiveLoad;
};

}  // namespace VnData

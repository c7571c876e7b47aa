#pragma once
// Forces that one element or support carries at the moment another reaches
// a live-load extreme: a shear and an axial force of a target element, and
// a support force kept with the overturning moments. Each writes and reads
// itself in a result block, prints itself as report text and combines with
// the record of another result.

class CVnBlockFile;

namespace VnData {

// The shears at both ends of the target element while the origin element's
// component (0 to 5: N, Qy, Qz, T, My, Mz) is at its maximum (1) or
// minimum (0). Origin, component, extreme and target are its key.
class ConcurrencyLiveLoadShear {
public:
    ConcurrencyLiveLoadShear() = default;
    ConcurrencyLiveLoadShear(unsigned origin, int component, int maximum, unsigned target)
        : m_nSourceElement(origin), m_nComponent(component), m_bMax(maximum), m_nTargetElement(target) {}

    // Whether the other record has the same key.
    bool IsThis(const ConcurrencyLiveLoadShear& other) const;
    // Nothing for another key. Superposition adds the other's VL and VR;
    // the envelope takes, value by value, the larger of a maximum record or
    // the smaller of a minimum one, the other's on a tie.
    void Merge(const ConcurrencyLiveLoadShear& other, bool add);

    // Origin (u32), component, extreme (ints), target (u32), then VL and VR
    // as one array of two doubles.
    void Write(CVnBlockFile* file) const;
    // All or nothing.
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const ConcurrencyLiveLoadShear&, const ConcurrencyLiveLoadShear&) = default;

    unsigned m_nSourceElement = 0;
    int m_nComponent = 0;
    int m_bMax = 1;
    unsigned m_nTargetElement = 0;
    double m_dVL = 0.0;
    double m_dVR = 0.0;
};

// The axial forces at both ends of the target element while the origin
// element is at its maximum (1) or minimum (0). Origin, extreme and target
// are its key.
class ConcurrencyLiveLoadAxialForce {
public:
    ConcurrencyLiveLoadAxialForce() = default;
    ConcurrencyLiveLoadAxialForce(unsigned origin, int maximum, unsigned target)
        : m_nSourceElement(origin), m_bMax(maximum), m_nTargetElement(target) {}

    bool IsThis(const ConcurrencyLiveLoadAxialForce& other) const;
    // As the shear record's, on NL and NR.
    void Merge(const ConcurrencyLiveLoadAxialForce& other, bool add);

    // Origin (u32), extreme (int), target (u32), NL, NR, one write each.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const ConcurrencyLiveLoadAxialForce&, const ConcurrencyLiveLoadAxialForce&) = default;

    unsigned m_nSourceElement = 0;
    int m_bMax = 1;
    unsigned m_nTargetElement = 0;
    double m_dNL = 0.0;
    double m_dNR = 0.0;
};

// The largest and smallest force of one support, of its element and side.
struct SupportConForce {
    // Node, element, side (ints), FMax, FMin (doubles), one write each.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const SupportConForce&, const SupportConForce&) = default;

    int m_nNode = 0;
    int m_nElement = 0;
    int m_nSide = 0;
    double m_dFMax = 0.0;
    double m_dFMin = 0.0;
};

}  // namespace VnData

#pragma once
// Forces that one element or support carries at the moment another reaches
// a live-load extreme: a shear and an axial force of a target element, and
// a support force kept with the overturning moments. Plain values.

namespace VnData {

// The shears at both ends of the target element while the source element's
// component (0 to 5: N, Qy, Qz, T, My, Mz) is at its maximum (1) or
// minimum (0).
struct ConcurrencyLiveLoadShear {
    friend bool operator==(const ConcurrencyLiveLoadShear&, const ConcurrencyLiveLoadShear&) = default;

    int m_nSourceElement = 0;
    int m_nComponent = 0;
    int m_bMax = 1;
    int m_nTargetElement = 0;
    double m_dVL = 0.0;
    double m_dVR = 0.0;
};

// The axial forces at both ends of the target element while the source
// element is at its maximum (1) or minimum (0).
struct ConcurrencyLiveLoadAxialForce {
    friend bool operator==(const ConcurrencyLiveLoadAxialForce&, const ConcurrencyLiveLoadAxialForce&) = default;

    int m_nSourceElement = 0;
    int m_bMax = 1;
    int m_nTargetElement = 0;
    double m_dNL = 0.0;
    double m_dNR = 0.0;
};

// The largest and smallest force of one support, of its element and side.
struct SupportConForce {
    friend bool operator==(const SupportConForce&, const SupportConForce&) = default;

    int m_nNode = 0;
    int m_nElement = 0;
    int m_nSide = 0;
    double m_dFMax = 0.0;
    double m_dFMin = 0.0;
};

}  // namespace VnData

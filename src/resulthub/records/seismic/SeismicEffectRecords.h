#pragma once
// The envelopes of dynamic responses from which the seismic results build
// their stage blocks: one wave, several waves, and the directional
// combination of response-spectrum effects. An effect vector holds the six
// components of a force (N, Qy, Qz, T, My, Mz) or of a displacement (Dx,
// Dy, Dz, Rx, Ry, Rz).
#include <array>
#include <map>
#include <vector>

#include "platform/shapes/CVnMatrix.h"

namespace VnData {

class Displace;

using EffectVector = std::vector<double>;

// The envelope of one dynamic response.
struct WEffect {
    // Per component, the effect vector at the moment that component reached
    // its maximum, and its minimum.
    std::vector<EffectVector> m_vecMax;
    std::vector<EffectVector> m_vecMin;
    // The running envelope, 6 × 6 when used: row i is the effect vector at
    // the largest (smallest) value of component i so far.
    CVnMatrix m_MaxMatrix;
    CVnMatrix m_MinMatrix;
};

// The response to one seismic wave.
struct WaveEffect {
    WEffect m_Effect;
    // Set by the producer before use; 0 until then.
    int m_nComponentCount = 0;
    // Time-step index to the effect vector of that step.
    std::map<int, EffectVector> m_mapHistory;
};

// The combined response to several waves: the extreme or the average over
// them, with each wave's own envelope.
struct MultiWaveEffect {
    WEffect m_Effect;
    // Set by the producer before use; 0 until then.
    int m_nComponentCount = 0;
    std::vector<WEffect> m_vecWave;
};

// The directional combination of the response-spectrum effects of one
// section or node.
struct MultiDirectEffect {
    // Kind 0 sets the X values, 1 the Y values, 2 the Z values, 3 the
    // counteracting values; any other kind is ignored.
    void SetDisplace(int kind, const Displace& displace);
    // Value i of the X (0), Y (1) or Z (2) values; 0 for another kind or an
    // index outside them.
    double GetEffect(int kind, int i) const;
    // Combines the directions of the variant mode (0 X with Z, 1 Y with Z,
    // 2 all three) by the design code's spectrum combination rule, with the
    // method, the negative-effect setting and the direction factor of the
    // stage's response spectrum. That rule belongs to the design-code
    // library and is not here yet: the variant's rows are emptied, so that
    // no result stands that the rule did not give.
    void UpdateMultiDirection(int method, int setting, double factor, int mode);
    // The largest magnitudes of Dx, Dy and Dz over the extremes of the
    // three-direction variant: the diagonals (0, 0), (1, 1), (2, 2) of its
    // maximum and minimum rows, 0 where a row is missing or too short.
    void GetMaxDisplace(double& x, double& y, double& z) const;

    int m_nComponentCount = 6;
    EffectVector m_vecX;
    // The counteracting effect (kind 3).
    EffectVector m_vecCounteract;
    EffectVector m_vecY;
    EffectVector m_vecZ;
    // Per combination variant (0: X with Z, 1: Y with Z, 2: X, Y and Z).
    std::array<std::vector<EffectVector>, 3> m_vecCombMax;
    std::array<std::vector<EffectVector>, 3> m_vecCombMin;
};

}  // namespace VnData

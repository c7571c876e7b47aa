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
class ElementEffect;
class Force;
class NodeEffect;

using EffectVector = std::vector<double>;

// The envelope of one dynamic response.
struct WEffect {
    // Envelopes one state into the running matrices (6 × 6 zeros when
    // empty): row i takes the whole state when its component i reaches the
    // stored extreme. A force replaces the row on a tie, a displacement not.
    void UpdateForce(const Force& force);
    void UpdateDisplace(const Displace& displace);
    // The extreme rows as a combined effect on the first (side true) or
    // second end, or of the node.
    void ToEffect(bool side, ElementEffect& out) const;
    void ToEffect(NodeEffect& out) const;
    // The running matrices copied as they stand.
    void TestToEffect(bool side, ElementEffect& out) const;
    void TestToEffect(NodeEffect& out) const;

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
    // The state of the tick, replacing an earlier one.
    void AddEffect(int tick, const EffectVector& row);
    void AddForce(int tick, const Force& force);
    void AddDisplace(int tick, const Displace& displace);
    // False, out unchanged, for a tick not held.
    bool GetEffect(int tick, EffectVector& out) const;
    // The whole states of the ticks at which component i is largest and
    // smallest (the earliest of equal ones); both empty without ticks.
    void Calc_Max_Min(int i, EffectVector& max, EffectVector& min) const;
    // Fills the extreme rows of the component count from the history.
    void Update_Max_Min();

    WEffect m_Effect;
    // Set by the producer before use; 0 until then.
    int m_nComponentCount = 0;
    // Time-step index to the effect vector of that step.
    std::map<int, EffectVector> m_mapHistory;
};

// The combined response to several waves: the extreme or the average over
// them, with each wave's own envelope.
struct MultiWaveEffect {
    // Combines the waves' extreme rows: per component the state of the wave
    // with the most extreme value (extreme true), else the average state
    // over the waves.
    void Update(bool extreme);
    // Envelopes another wave's running matrices into this one's: an empty
    // matrix takes the other's, one of the same shape takes row i where the
    // other's (i, i) is at least as extreme; another shape changes nothing.
    void Update(const WaveEffect& wave);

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
    void SetForce(int kind, const Force& force);
    void SetDisplace(int kind, const Displace& displace);
    // Value i of the X (0), Y (1) or Z (2) values; 0 for another kind or an
    // index outside them.
    double GetEffect(int kind, int i) const;
    // Moves each X value towards zero by the magnitude of its counteracting
    // value, never across zero: a counteracting load can relieve the seismic
    // effect but not reverse it.
    void UpdateCounteract();
    // Combines the directions of the variant mode (0 X with Z, 1 Y with Z,
    // 2 all three) by the design code's spectrum combination rule of the
    // method. With keepSign 0 every maximum is made non-negative and every
    // minimum non-positive; otherwise the rule's signs stay. The factor is
    // the share of the accompanying directions in the percentage rule. A mode
    // outside 0 to 2 changes nothing.
    void UpdateMultiDirection(int method, int keepSign, int mode);
    void UpdateMultiDirection(int method, int keepSign, double factor, int mode);
    // The combined rows as a combined element effect on the first (side
    // true) or second end: the three-direction variant when combined, else
    // the envelope of the X-with-Z and Y-with-Z variants. Only rows present
    // are stored.
    void ToEffect(bool combined, bool side, ElementEffect& out) const;
    void ToEffect(bool combined, NodeEffect& out) const;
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

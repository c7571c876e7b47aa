#pragma once
// The rotation check of plastic hinges under nonlinear time-history cases,
// and the horizontal displacement (ductility) check of a pier. The seismic
// checks fill, store and report them.
#include <array>
#include <map>
#include <vector>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

class Displace;

// The rotation of one hinge about one axis at one tick of the history.
struct AngleCheckItem {
    // |θ| / |θu|; with no allowed rotation 1 for no rotation, else 1e30.
    double GetFactor() const;
    // Takes the other item when this one is unset or governs less.
    void Merge(const AngleCheckItem& other);
    void Print(const char* label) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    // The 1-based tick; 0 while unset.
    unsigned m_nTick = 0;
    // θ reached, θu allowed, the yield curvature φy and the yield moment My.
    double m_dRotation = 0.0;
    double m_dAllowedRotation = 0.0;
    double m_dYieldCurvature = 0.0;
    double m_dYieldMoment = 0.0;
};

// About Y, then about Z.
struct AngleCheckItemPair {
    void Merge(const AngleCheckItemPair& other);
    // The Y item with the Y flag, else the Z item; kind 0 the minimum, 2 the
    // envelope, any other the maximum.
    void Print(bool aboutY, int kind) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    AngleCheckItem m_itemY;
    AngleCheckItem m_itemZ;
};

// The check of one hinge over one history: the pairs at the examined ticks
// (<时刻>; the report lists them when there are exactly four) and the
// governing pair over the whole history (<包络>).
struct AngleCheckItems {
    void AddCheckData(const AngleCheckItemPair& pair);
    bool IsDataValid() const { return !m_vecTicks.empty(); }
    void Print(bool aboutY) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::vector<AngleCheckItemPair> m_vecTicks;
    AngleCheckItemPair m_pairEnvelope;
    // <塑性铰单元 ID>
    int m_nHingeElement = 0;
};

// Hinge name to its check, for one time-history case.
struct NoneLinearTimeHistoryAngleCheck {
    bool Find(const CString& hinge, AngleCheckItems& out) const;
    bool IsDataValid() const { return !m_mapHinges.empty(); }
    void Print() const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::map<CString, AngleCheckItems> m_mapHinges;
};

// The demand and capacity displacements of the ductility check of one pier
// in two horizontal components.
struct HorizontalDisplaceCheck {
    // Stores two components of the displacement, Dx and Dy with xy set, else
    // Dy and Dz: as the capacity (push-over) pair when capacity is set, else
    // as the demand (seismic) pair.
    void SetDisplace(bool capacity, const Displace& displace, bool xy);
    // The chosen pair into Dx and Dy of out; its other components stay.
    void GetDisplace(bool capacity, Displace& out) const;
    // |demand / capacity| of the first component (flag set) or the second;
    // 0 without demand, 0.03 without capacity.
    double GetDuctility(bool first) const;

    // Set by the caller: 0 checks the x displacement, any other the y one.
    unsigned m_nComponent = 0;
    // Demand, then capacity.
    std::array<double, 2> m_dDisp1{};
    std::array<double, 2> m_dDisp2{};
};

}  // namespace VnData

#pragma once
// The small records of the steel and composite girder checks: the stresses
// of one plate point, the bar and concrete stresses of a deck slab, and the
// web, rib, plate-block, web-thickness and transverse-rib checks of one web
// or plate.
#include <map>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

class NodeSimpleEffect;

// The ratio by which the checks are ordered. An entry that was never
// checked holds 0 over 0: it counts as 0, so that sorting stays a strict
// order instead of meeting a NaN.
double OrderingRatio(double numerator, double denominator);

// The stresses of one steel-plate point for one combination, as a query
// returns them.
struct SteelPlateStress {
    // Eight values, the normal stress first and the shear stress sixth;
    // the equivalent stress with its two parts; the stability stress.
    void Fill(NodeSimpleEffect& effect) const;
    void Fill_Z(NodeSimpleEffect& effect) const;
    void Fill_W(NodeSimpleEffect& effect) const;

    // Kept with the record; no check of this system fills them.
    double m_dLeading[2] = {0.0, 0.0};
    double m_dNormal = 0.0;
    double m_dShear = 0.0;
    // The equivalent stress, its normal part, its shear part.
    double m_dEquivalent[3] = {0.0, 0.0, 0.0};
    double m_dStability = 0.0;
    double m_dInitNormal = 0.0;
    double m_dInitShear = 0.0;
};

// The stress kinds of a plate point, a web and a section result.
enum STEEL_STRESS_TYPE : int {
    STEEL_NORMAL = 0,
    STEEL_SHEAR = 1,
    STEEL_EQUIVALENT = 2,
    STEEL_STABILITY = 3,
    STEEL_WEB_STABILITY = 4,
    STEEL_EQUIV_NORMAL = 6,
    STEEL_EQUIV_SHEAR = 7,
    STEEL_WEB_NORMAL = 8,
    STEEL_WEB_SHEAR = 9,
    STEEL_STABILITY_Y = 10,
    STEEL_WEB_SHEAR_EFFECTIVE = 11,
    STEEL_INIT_NORMAL = 12,
    STEEL_INIT_SHEAR = 13,
};

// The nine stresses of one plate point that a section result keeps.
struct SteelPointStress {
    friend bool operator==(const SteelPointStress&, const SteelPointStress&) = default;

    // The value of the kind; the stability stress is the larger of its Z
    // and Y values with maximum set, else the smaller (Y on a tie). Kinds
    // the point does not keep read 0.
    double GetValue(int kind, bool maximum) const;
    // Sets the kind's value (the stability stress sets its Z value); other
    // kinds change nothing.
    void SetValue(int kind, double value);

    // Normal and shear, then the equivalent stress with its two parts as
    // one array, the two stability stresses as one array, then the initial
    // normal and shear stress.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    double m_dNormal = 0.0;
    double m_dShear = 0.0;
    double m_dEquivalent = 0.0;
    double m_dEquivNormal = 0.0;
    double m_dEquivShear = 0.0;
    double m_dStabilityZ = 0.0;
    double m_dStabilityY = 0.0;
    double m_dInitNormal = 0.0;
    double m_dInitShear = 0.0;
};

// The stresses of the bars or tendons of one deck slab, by bar position
// (or steel number).
struct CompBarSteelStress {
    friend bool operator==(const CompBarSteelStress&, const CompBarSteelStress&) = default;

    // The stress at the position, found set. A slab of one bar answers that
    // bar's stress for any position with found clear; an empty record and
    // a position it lacks answer 0, found clear.
    double GetStress(int position, bool& found) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, double> m_mapStress;
};

// The concrete stresses of one deck slab, by stress point id.
struct CompConcreteStress {
    friend bool operator==(const CompConcreteStress&, const CompConcreteStress&) = default;

    // False, out untouched, for a point the record lacks.
    bool GetStress(int point, double& out) const;
    // The point of the largest (maximum set) or smallest stress, the lowest
    // id among equal ones; false for an empty record.
    bool GetMaxMin(bool maximum, int& point, double& value) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, double> m_mapStress;
};

// The thickness check of one web; ordered by ascending thickness ratio.
struct WebThickness {
    friend bool operator==(const WebThickness&, const WebThickness&) = default;
    bool operator<(const WebThickness& other) const { return m_dRatio < other.m_dRatio; }

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    double m_dThickness = 0.0;
    double m_dMinThickness = 0.0;
    double m_dRatio = 0.0;
};

// The spacing check of the transverse ribs of one web; the larger scale
// orders first.
struct TransRibGap {
    friend bool operator==(const TransRibGap&, const TransRibGap&) = default;
    // Spacing over the permitted spacing.
    double GetScale() const { return OrderingRatio(m_dGap, m_dMaxGap); }
    bool operator<(const TransRibGap& other) const { return GetScale() > other.GetScale(); }

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    double m_dGap = 0.0;
    double m_dMaxGap = 1.0;
};

// The stiffness check of the ribs of one web.
struct WebRibStifness {
    friend bool operator==(const WebRibStifness&, const WebRibStifness&) = default;

    // The transverse pair with transverse set, else the longitudinal one;
    // within it the stiffness with stiffness set, else the permitted value.
    void SetData(bool transverse, bool stiffness, double value);
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // One line per rib kind, longitudinal first, under the web's name.
    void Print(const CString& web) const;

    double m_dLongStiffness = 0.0;
    double m_dLongPermit = 0.0;
    double m_dTransStiffness = 0.0;
    double m_dTransPermit = 0.0;
};

// One side of the block check of a plate.
struct BlockCheck {
    enum BLOCK_CHECK_TYPE : int {
        LONG_RIB_AREA = 0,
        LONG_RIB_STIFFNESS = 1,
        TRANS_RIB_STIFFNESS = 2,
        REDUCTION = 3,
    };

    friend bool operator==(const BlockCheck&, const BlockCheck&) = default;

    // The value of the code; other codes change nothing.
    void SetData(int type, double value);
    // The rib area, the two stiffnesses as one array, the reduction factor.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    double m_dLongRibArea = 0.0;
    double m_dLongRibStiffness = 0.0;
    double m_dTransRibStiffness = 0.0;
    double m_dReduction = 0.0;
};

// The block check of one plate: what it has, then what it needs.
struct BlockChecks {
    friend bool operator==(const BlockChecks&, const BlockChecks&) = default;

    // The value of the code on the actual side (actual set) or the required.
    void SetData(int type, bool actual, double value);
    // With transverse set: the transverse ribs are stiff enough; else the
    // longitudinal ribs have the area and the stiffness required.
    bool IsOK(bool transverse) const;
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print(const CString& plate) const;

    BlockCheck m_actual;
    BlockCheck m_required;
};

}  // namespace VnData

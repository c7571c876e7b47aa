#pragma once
// The corrugated steel webs of a box section as a check section keeps them:
// the ten lengths of the section definition, the number of webs and the
// design-code name of the web steel, with the webs' shear stresses from a
// force and their shear buckling strengths.
//
// A web not yet filled (a zero length, web count or buckling stress that a
// formula divides by) gives 0 with a trace instead of a value that is not
// finite.
//
// Stored form: the ten lengths (double each, in field order), n (int), the
// material name (text).
#include "platform/afx/CString.h"

class CVnBlockFile;
class CVND_CorrugatedSteelWeb;
class CVNM_SynModel;

namespace VnData {

class Force;

class CorrugatedSteelWeb {
public:
    // Takes the definition's current lengths and web count; with a model,
    // the design-code name of the material its reference finds (the name
    // stays as it was when none is found).
    void From(const CVND_CorrugatedSteelWeb& definition, CVNM_SynModel* model);

    // η = (aw + bw) / (aw + cw).
    double GetYita() const;
    // Mean shear stress (MPa) of the shear V (N) over the webs.
    double GetTaum(double shear) const;
    // Shear stress (MPa) of the torsion T (N·m, taken to N·mm) in the webs
    // of the closed cell.
    double GetTaut(double torsion) const;
    // GetTaum of Qz plus GetTaut of T, the force in N and N·m as the result
    // file holds it; MPa.
    double GetTau(const Force& force) const;

    // Shear buckling strengths (MPa) from Poisson's ratio, the elastic
    // modulus and the shear strength (MPa) of the web steel: of one panel,
    // of the whole web, and of the two interacting.
    double GetTaucrL(double poisson, double modulus, double shearStrength) const;
    double GetTaucrG(double poisson, double modulus, double shearStrength) const;
    double GetTauStability(double poisson, double modulus, double shearStrength) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const CorrugatedSteelWeb&, const CorrugatedSteelWeb&) = default;

    // The lengths in mm.
    double m_b0 = 0.0;
    double m_h0 = 0.0;
    double m_t3 = 0.0;
    double m_t4 = 0.0;
    double m_tw = 0.0;
    double m_hw = 0.0;
    double m_aw = 0.0;
    double m_bw = 0.0;
    double m_cw = 0.0;
    double m_dw = 0.0;
    int m_n = 1;
    CString m_strMaterial;
};

}  // namespace VnData

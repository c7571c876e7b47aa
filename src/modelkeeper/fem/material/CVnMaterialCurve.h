#pragma once
// The stress-strain curves that the section engines take per material, as
// polylines of increasing strain: for the ultimate limit state, for crack
// and serviceability checks, for elastic analysis and for seismic checks.
// Moduli and strengths come in MPa; stresses and moduli go out in Pa,
// compression negative.
#include <vector>

// One point of a curve.
struct matPropPoint {
    double m_dStrain = 0.0;
    double m_dStress = 0.0;  // Pa
    double m_dParam1 = 0.0;
    // The elastic modulus (Pa) at the compressive yield point of the steel
    // ultimate curve; 0 elsewhere.
    double m_dParam2 = 0.0;
    bool m_bFlag = true;
};

class CVnMaterialCurve {
public:
    virtual ~CVnMaterialCurve() = default;

    // The stress (Pa, not scaled) the tension side of concrete keeps, and
    // the margin by which steel stresses rise past their strength, so that
    // no segment of a curve runs flat on the tension side.
    static double m_dMinValue;

    // Concrete: a rigid-plastic compression block from 1 % of the limit
    // strain to the limit strain at the design strength fc, practically
    // nothing in tension. The railway flag 1 takes the limit strain 0.003.
    static void GetConcreteCurve_Ult(int railway, double grade, double fc, std::vector<matPropPoint>& points);
    // The same with a tension point of 0.001 Pa whatever m_dMinValue is.
    static void GetConcreteCurve_Aseismic(int railway, double grade, double fc, std::vector<matPropPoint>& points);
    static void GetConcreteCurve_CrackS(double modulus, std::vector<matPropPoint>& points);
    static void GetConcreteCurve_Ela(double modulus, std::vector<matPropPoint>& points);
    // Linear both ways for a mode above 0; otherwise practically no
    // compression stiffness, and the modulus reached at the strain -mode.
    static void GetSteelCurve_Ela(double modulus, std::vector<matPropPoint>& points, double mode);
    static void GetSteelCurve_CrackS(double modulus, std::vector<matPropPoint>& points, double mode) {
        GetSteelCurve_Ela(modulus, points, mode);
    }
    // Elastic-plastic steel with the compressive and tensile design
    // strengths up to the ultimate strain; empty when a yield strain lies
    // beyond it. An ultimate strain not above 0 makes a tension-only steel
    // (a tendon) limited at -ultimateStrain.
    static void GetSteelCurve_Ult(double modulus, double fc, double ft, std::vector<matPropPoint>& points,
                                  double ultimateStrain);
};

#pragma once

// Elastic catenary of one cable element under its own weight: end
// inclinations, plan directions of the horizontal pull, mid-span sag,
// unstressed and stressed lengths. E*A is the axial stiffness, w the weight
// per unit of unstressed length; P1 and P2 are (x, y, z) with z up. H1 points
// from P2 towards P1 (negative), V is positive upwards; angles in degrees.

class CCableTool
{
public:
    CCableTool() = default;
    ~CCableTool() = default;
    CCableTool& operator=(const CCableTool&) { return *this; }

    // From known end forces and unstressed length.
    static void CalcMainCable(const double& E, const double& A, const double& w, const double& H1, const double& V1,
                              const double& H2, const double& V2, const double& S0, double& ang1, double& ang2,
                              double& Ls);
    static void CalcMainCable_2(const double& E, const double& A, const double& w, const double& H1,
                                const double& V1, const double* const P1, const double& H2, const double& V2,
                                const double* const P2, const double& S0, double& ang1, double& az1, double& ang2,
                                double& az2, double& sag, double& Ls);

    // From the tension at end 1: solves the catenary through both ends.
    static bool CalcParam(const double& E, const double& A, const double& w, const double& T1,
                          const double* const P1, const double* const P2, double& H1, double& V1, double& ang1,
                          double& H2, double& V2, double& T2, double& ang2, double& sag, double& S0, double& Ls);
    static bool CalcParam_2(const double& E, const double& A, const double& w, const double& T1,
                            const double* const P1, const double* const P2, double& H1, double& V1, double& ang1,
                            double& az1, double& H2, double& V2, double& T2, double& ang2, double& az2, double& sag,
                            double& S0, double& Ls);
};

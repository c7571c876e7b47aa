#pragma once

// Fits the analytic yield surface of a plastic hinge to its three interaction
// curves given as points. With p = P / m_dP0:
//   |M2| / m_dM20 = 1 + m_dM2C1 p + m_dM2C2 p^2 + m_dM2C3 p^3   (-1 <= p <= m_dPt / m_dP0)
//   |M3| / m_dM30 = the same with the M3 coefficients
//   (|M2| / m_dM20)^m_dM2Exp + (|M3| / m_dM30)^m_dM3Exp = 1

#include <utility>
#include <vector>

namespace HingeFitTool
{

enum HINGE_TYPE
{
    HINGE_P = 1,
    HINGE_M2 = 2,
    HINGE_M3 = 3,
    HINGE_P_M2 = 4,
    HINGE_P_M3 = 5,
    HINGE_P_M2_M3 = 6,
};

struct HingeFitParam
{
    std::vector<std::pair<double, double>> m_vecPM2;   // (P, M2)
    std::vector<std::pair<double, double>> m_vecPM3;   // (P, M3)
    std::vector<std::pair<double, double>> m_vecM2M3;  // (M2, M3)
    double m_dP0 = 0.0;  // capacity on the negative side of P, as a magnitude
    double m_dPt = 0.0;  // capacity on the positive side of P
    double m_dM20 = 0.0;
    double m_dM30 = 0.0;
    double m_dM2C1 = 0.0;
    double m_dM2C2 = 0.0;
    double m_dM2C3 = 0.0;
    double m_dM3C1 = 0.0;
    double m_dM3C2 = 0.0;
    double m_dM3C3 = 0.0;
    double m_dM2Exp = 0.0;
    double m_dM3Exp = 0.0;
    HINGE_TYPE m_eHingeType;  // kept for the caller; the fits do not read it

    explicit HingeFitParam(HINGE_TYPE eType = HINGE_P_M2_M3);
    HingeFitParam(const HingeFitParam&) = default;
    HingeFitParam(HingeFitParam&&) = default;
    HingeFitParam& operator=(const HingeFitParam&) = default;
    HingeFitParam& operator=(HingeFitParam&&) = default;
    ~HingeFitParam() = default;

    // Fits the whole surface (P_M2_M3).
    bool DoFitParam();
    bool P_M2_M3();
    bool P();
    bool M2();
    bool M3();
    bool M2_M3();
    bool P_M2();
    bool P_M3();

private:
    static bool FitPMCoefficients(const double& dP0, const double& dPt, const double& dM0,
                                  const std::vector<std::pair<double, double>>& vecPoints, double& dC1,
                                  double& dC2, double& dC3);
    static bool FitMMExponents(const double& dMa, const double& dMb,
                               const std::vector<std::pair<double, double>>& vecPoints, double& dAlpha,
                               double& dBeta);
};

}  // namespace HingeFitTool

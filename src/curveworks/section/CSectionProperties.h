#pragma once

// Finite-element cross-section property engine.
//
// The section is a mesh of linear triangles in the y-z plane, given in
// millimetres. Inside, every length is in metres; the getters return section
// constants in millimetre units (areas x 1e6, lengths x 1000, second moments
// and the torsion constant x 1e12, the warping constant x 1e18), while values
// at points and the mean warping value stay in metre units.
//
// Area, centroid and second moments are computed when the mesh is set. The
// shear and warping functions are solved on first request and kept until the
// next Set_Section (the Poisson-dependent ones until the next Set_Pryz). The
// linear-triangle stiffness does not change under the shift and rotation of
// the section, so the principal and the centroidal systems share one
// stiffness, assembled and factorised once per section; a new section of the
// same connectivity refills that solver's matrix in place.

#include "curveworks/section/SectionMeshRecords.h"
#include "curveworks/section/TriangleIntegrals.h"
#include "platform/afx/CString.h"

#include <Eigen/Core>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CLinearES;

class CSectionProperties
{
public:
    using node = SectionMeshNode;
    using ele = SectionMeshElement;

    CSectionProperties();
    CSectionProperties(const CSectionProperties& other);
    CSectionProperties& operator=(const CSectionProperties& other);
    ~CSectionProperties();

    bool Set_Section(const std::vector<node>& vecNode, const std::vector<ele>& vecEle);
    bool Set_Section(const std::map<int, node>& mapNode, const std::map<int, ele>& mapEle);
    bool Set_Boundary(const std::vector<int>& vecOuter, const std::vector<std::vector<int>>& vecHoles);
    bool Set_Pryz(const double& dPryz);
    void SetFullPath(const CString& strPath);
    void SetFullPath_NoRota(const CString& strPath);
    void SetFullDllName(const CString& strName);
    void SetFullDllName_NoRota(const CString& strName);

    // Basic properties (millimetre units).
    void Area(double& dA) const;
    void Cent_Coor(double& dYc, double& dZc) const;
    void Iner_Moment_IYY(double& dI) const;
    void Iner_Moment_IZZ(double& dI) const;
    void Iner_Moment_IYZ(double& dI) const;
    void Iner_Moment_IYY_NoRota(double& dI) const;
    void Iner_Moment_IZZ_NoRota(double& dI) const;
    void Iner_Moment_IYZ_NoRota(double& dI) const;
    void Iner_Moment_Iyy(double& dI) const;
    void Iner_Moment_Izz(double& dI) const;
    void Iner_Moment_Iyz(double& dI) const;
    // Centroid in mm and the principal angle in thousandths of a radian.
    void Old_New_Sect_Relat(double& dYc, double& dZc, double& dAngle) const;

    // Turns a pair given in the principal axes into the centroidal axes.
    void Rota2NoRota(double& dY, double& dZ) const;

    // Shear areas in the principal axes and the Saint-Venant torsion constant.
    bool Shear_Area_AsY(double& dAsY);
    bool Shear_Area_AsZ(double& dAsZ);
    bool Torsion(double& dJ);

    // Shear areas along the centroidal axes parallel to the input axes, and
    // the coupling area.
    bool Shear_Area_AsY_AsZ_AsYZ_NoRota(double& dAsY, double& dAsZ, double& dAsYZ);

    // Shear centre (mm, principal axes about the centroid), warping constant
    // (mm^6) and mean warping value (m^2, to be passed back to w_yz and
    // Warp_Taoxy_Taoxz unchanged).
    bool Warp_Ys_Zs_Iww_wI_(double& dYs, double& dZs, double& dIww, double& dWI);
    bool Shear_Cent(double& dYs, double& dZs);
    bool Shear_Cent2(double& dYs, double& dZs);

    // Values at a point given in mm in the input axes. A point that no element
    // holds gives zeros and false.
    bool Taoxy_Taoxz(const double& dY, const double& dZ, const double& dJ, double& dTaoxy, double& dTaoxz);
    bool Shear_Taoxy_Taoxz(const double& dY, const double& dZ, const double& dVy, const double& dVz,
                           double& dTaoxy, double& dTaoxz);
    bool w_yz(const double& dY, const double& dZ, const double& dYs, const double& dZs, const double& dWI,
              double& dW);
    bool Warp_Taoxy_Taoxz(const double& dY, const double& dZ, const double& dYs, const double& dZs,
                          const double& dWI, double& dT1, double& dT2, double& dT3, double& dT4);
    // Points (mm) along a polyline where the flexural shear stress of a unit
    // vertical shear force changes sign or vanishes.
    bool Shear_Taoxy_Zero_Nodes(const std::vector<std::pair<double, double>>& vecLine,
                                std::vector<std::pair<double, double>>& vecZeroNodes);

protected:
    std::vector<node> m_vecNode;
    std::vector<node> m_vecNodeNoRota;
    std::vector<ele> m_vecEle;
    double m_dPryz = 0.2;
    CString m_strFullPath;
    CString m_strFullPath_NoRota;
    int m_nNodeNum = 0;
    std::vector<double> m_vecDelta;
    double m_dA = 0.0;
    double m_dYc = 0.0;
    double m_dZc = 0.0;
    double m_dAngle = 0.0;
    double m_dIyy = 0.0;
    double m_dIzz = 0.0;
    double m_dIyz = 0.0;
    double m_dIyy_NoRota = 0.0;
    double m_dIzz_NoRota = 0.0;
    double m_dIyz_NoRota = 0.0;
    double m_dIYY = 0.0;
    double m_dIZZ = 0.0;
    double m_dIYZ = 0.0;
    Eigen::MatrixXd m_matAsY_Zs;
    Eigen::MatrixXd m_matAsZ_Ys;
    Eigen::MatrixXd m_matYs2;
    Eigen::MatrixXd m_matZs2;
    Eigen::MatrixXd m_matTorsion;
    Eigen::MatrixXd m_matTao_3;
    bool m_bK = false;
    bool m_bAsY_Zs = false;
    bool m_bAsZ_Ys = false;
    bool m_bYs2_Zs2 = false;
    bool m_bTorsion = false;
    bool m_bTao_3 = false;
    bool m_bK_OK = false;
    bool m_bAsY_Zs_OK = false;
    bool m_bAsZ_Ys_OK = false;
    bool m_bYs2_Zs2_OK = false;
    bool m_bTorsion_OK = false;
    bool m_bTao_3_OK = false;
    // The stiffness of both axis systems, the work path it was made with, and
    // whether the mesh of the present section has the connectivity it was
    // built for.
    std::unique_ptr<CLinearES> m_pSolver;
    CString m_strSolverPath;
    bool m_bSolverFits = false;
    // Mean values of the monomials over each element, in the principal and
    // in the centroidal axes: integrated once per section, on first need.
    std::vector<triangle_integrals::MonomialMeans> m_vecMeans;
    std::vector<triangle_integrals::MonomialMeans> m_vecMeansNoRota;
    // The load and solution columns handed to and taken from the solver,
    // kept between solves.
    Eigen::MatrixXd m_matSolveF;
    Eigen::MatrixXd m_matSolveX;
    // Unweighted mesh area (m^2): the size against which the engine's
    // tolerances are taken, so that small sections are treated like large ones.
    double m_dSizeScale = 0.0;

private:
    enum class PointResult { Found, Outside, NoSolution };
    // A principal axis, for the computations that are alike along y and z.
    enum class Axis { Y, Z };

    bool IsSet() const;
    bool CommitMesh(std::vector<node>&& vecNode, const std::vector<ele>& vecEle);
    void ResetToEmpty();
    void ClearFlags();
    void Calculate_Delta_n();
    void Calculate_A();
    void Calculate_Cent_Coor();
    void Calculate_Iner_Moment();
    void Calculate_New_Section();
    bool IsOnRight(const double& dY1, const double& dZ1, const double& dY2, const double& dZ2, const double& dY3,
                   const double& dZ3) const;

    void Calculate_K();
    void Calculate_QG_AsY_Zs();
    void Calculate_QG_AsZ_Ys();
    void Calculate_QG_Shear(Axis axis, Eigen::MatrixXd& matShear, bool& bDone, bool& bOK);
    bool HasShearFunction(Axis axis);
    bool ShearArea(Axis axis, double& dAs);
    void Calculate_QG_Ys2_Zs2();
    void Calculate_QG_Torsion();
    void Calculate_QG_Tao_3(const double& dP, const double& dQ, const double& dR);

    std::vector<int> UnusedNodes() const;
    bool SameConnectivity(int nNodeNum, const std::vector<ele>& vecEle) const;
    bool AssembleStiffness();
    bool CreateSolver(const std::vector<int>& vecUnusedNodes);
    bool FillStiffness(const std::vector<int>& vecUnusedNodes);
    void IntegrateMeans();
    bool Calculated(bool bDone, const bool& bOK, void (CSectionProperties::*calculate)());
    bool PrepareLoad(Eigen::MatrixXd& matVector);
    bool SolveLoad(Eigen::MatrixXd& matVector);
    void AddTorsionLoad(Eigen::MatrixXd& matLoad) const;

    void ToPrincipal(double dY, double dZ, double& dYp, double& dZp) const;
    void RotateToPrincipal(double dY, double dZ, double& dYp, double& dZp) const;
    int LocatePoint(double dY, double dZ, double& dYp, double& dZp) const;
    void ToInputAxes(double dP, double dQ, double& dTaoxy, double& dTaoxz) const;
    int LocateElement(double dYp, double dZp) const;
    void ElementGradient(int nElement, const Eigen::MatrixXd& matValues, double& dDy, double& dDz) const;
    void TwistStress(int nElement, double dYp, double dZp, double& dP, double& dQ) const;
    bool HasTorsion();
    bool HasYs2_Zs2();
    template <class Integrand>
    bool ShearCentre(const Eigen::MatrixXd& matS, const Eigen::MatrixXd& matT, double dLoadSign, Integrand integrand,
                     double& dYs, double& dZs);
    PointResult ShearStressAt(double dY, double dZ, double dVy, double dVz, double& dTaoxy, double& dTaoxz);
};

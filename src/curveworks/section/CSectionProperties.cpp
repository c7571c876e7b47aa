#include "curveworks/section/CSectionProperties.h"

#include "curveworks/section/TriangleIntegrals.h"
#include "platform/solver/CLinearES_MVSS_CSFD_Parallel_N.h"
#include "platform/solver/CLinearES_linalg.h"

#include <cmath>

using triangle_integrals::Corner;
using triangle_integrals::Integrate;
using triangle_integrals::Linear;

namespace
{

constexpr double kMillimetre = 1000.0;  // millimetres per metre
constexpr double kAreaScale = 1e6;
constexpr double kMomentScale = 1e12;
constexpr double kWarpingScale = 1e18;
constexpr double kMinArea = 1e-12;  // m^2: floor of an element area and least section area
constexpr double kPrincipalTolerance = 1e-8;  // relative to the polar moment
constexpr double kLocateTolerance = 1e-8;  // relative to the mesh area
constexpr double kMomentGuard = 1e-12;  // relative to the square of the mesh area
constexpr double kCoefficientGuard = 1e-12;  // dimensionless
constexpr double kShearEnergyGuard = 1e-50;  // relative to the seventh power of the mesh area
constexpr double kZeroShear = 1e-10;
constexpr double kZeroNodeSpacing = 10.0;  // mm between samples along a line
constexpr int kDenseNodeLimit = 500;
constexpr double kQuarterPi = 0.7853981633974483;

// Corner coordinates of an element and the derivative factors of its shape
// functions: dNi/dy = b[i] / (2 area), dNi/dz = c[i] / (2 area).
struct ElementGeometry
{
    Linear y{};
    Linear z{};
    Linear b{};
    Linear c{};
    int nodes[3] = {0, 0, 0};

    ElementGeometry(const std::vector<SectionMeshNode>& vecNode, const SectionMeshElement& element)
    {
        nodes[0] = element.node1;
        nodes[1] = element.node2;
        nodes[2] = element.node3;
        for (int i = 0; i < 3; ++i)
        {
            y[i] = vecNode[nodes[i]].y;
            z[i] = vecNode[nodes[i]].z;
        }
        for (int i = 0; i < 3; ++i)
        {
            const int j = (i + 1) % 3;
            const int k = (i + 2) % 3;
            b[i] = z[j] - z[k];
            c[i] = y[k] - y[j];
        }
    }

    // Signed area from the corners, positive for counter-clockwise corners.
    double CornerArea() const
    {
        return ((y[1] * z[2] + y[0] * z[1] + y[2] * z[0]) - (y[1] * z[0] + y[0] * z[2] + y[2] * z[1])) / 2.0;
    }

    double SumY() const { return y[0] + y[1] + y[2]; }
    double SumZ() const { return z[0] + z[1] + z[2]; }

    // The element's torsion load at corner i before the weight: the integral
    // of (z dNi/dy - y dNi/dz).
    double TorsionLoad(int i) const { return (b[i] * SumZ() - c[i] * SumY()) / 6.0; }

    // Values of a nodal column at the corners.
    Linear Values(const Eigen::MatrixXd& matValues) const
    {
        return {matValues(nodes[0] - 1, 0), matValues(nodes[1] - 1, 0), matValues(nodes[2] - 1, 0)};
    }

    // The sectorial coordinate at the corners: the warping function omega
    // taken about the shear centre (dYs, dZs, metres) and measured from the
    // mean value dWMean.
    Linear Sectorial(const Linear& omega, double dYs, double dZs, double dWMean) const
    {
        Linear sectorial{};
        for (int i = 0; i < 3; ++i)
            sectorial[i] = dWMean - omega[i] + dZs * y[i] - dYs * z[i];
        return sectorial;
    }
};

// Mean values over the element of the quadratic monomials (integrals divided
// by the area), exact for the straight-sided triangle.
struct QuadraticMeans
{
    double yy;
    double zz;
    double yz;

    explicit QuadraticMeans(const ElementGeometry& geometry)
        : yy(Integrate(1.0, geometry.y, geometry.y)),
          zz(Integrate(1.0, geometry.z, geometry.z)),
          yz(Integrate(1.0, geometry.y, geometry.z))
    {
    }
};

void AddToRows(Eigen::MatrixXd& matVector, const ElementGeometry& geometry, const double (&load)[3])
{
    for (int i = 0; i < 3; ++i)
        matVector(geometry.nodes[i] - 1, 0) += load[i];
}

double Dot(const Linear& a, const Linear& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

}  // namespace

CSectionProperties::CSectionProperties() : m_strFullPath("outfile"), m_strFullPath_NoRota("outfile_NoRota")
{
}

CSectionProperties::CSectionProperties(const CSectionProperties& other)
{
    *this = other;
}

// Every engine owns its own solvers: a copy takes the results but no solver,
// and assembles its stiffness again when it next needs one.
CSectionProperties& CSectionProperties::operator=(const CSectionProperties& other)
{
    if (this == &other)
        return *this;
    m_vecNode = other.m_vecNode;
    m_vecNodeNoRota = other.m_vecNodeNoRota;
    m_vecEle = other.m_vecEle;
    m_dPryz = other.m_dPryz;
    m_strFullPath = other.m_strFullPath;
    m_strFullPath_NoRota = other.m_strFullPath_NoRota;
    m_nNodeNum = other.m_nNodeNum;
    m_vecDelta = other.m_vecDelta;
    m_dA = other.m_dA;
    m_dYc = other.m_dYc;
    m_dZc = other.m_dZc;
    m_dAngle = other.m_dAngle;
    m_dIyy = other.m_dIyy;
    m_dIzz = other.m_dIzz;
    m_dIyz = other.m_dIyz;
    m_dIyy_NoRota = other.m_dIyy_NoRota;
    m_dIzz_NoRota = other.m_dIzz_NoRota;
    m_dIyz_NoRota = other.m_dIyz_NoRota;
    m_dIYY = other.m_dIYY;
    m_dIZZ = other.m_dIZZ;
    m_dIYZ = other.m_dIYZ;
    m_matAsY_Zs = other.m_matAsY_Zs;
    m_matAsZ_Ys = other.m_matAsZ_Ys;
    m_matYs2 = other.m_matYs2;
    m_matZs2 = other.m_matZs2;
    m_matTorsion = other.m_matTorsion;
    m_matTao_3 = other.m_matTao_3;
    m_bAsY_Zs = other.m_bAsY_Zs;
    m_bAsZ_Ys = other.m_bAsZ_Ys;
    m_bYs2_Zs2 = other.m_bYs2_Zs2;
    m_bTorsion = other.m_bTorsion;
    m_bTao_3 = other.m_bTao_3;
    m_bAsY_Zs_OK = other.m_bAsY_Zs_OK;
    m_bAsZ_Ys_OK = other.m_bAsZ_Ys_OK;
    m_bYs2_Zs2_OK = other.m_bYs2_Zs2_OK;
    m_bTorsion_OK = other.m_bTorsion_OK;
    m_bTao_3_OK = other.m_bTao_3_OK;
    m_dSizeScale = other.m_dSizeScale;
    m_pSolver.reset();
    m_pSolver_NoRota.reset();
    m_bK = m_bK_OK = false;
    m_bK_NoRota = m_bK_NoRota_OK = false;
    return *this;
}

CSectionProperties::~CSectionProperties() = default;

// ---------------------------------------------------------------------------
// Set-up

bool CSectionProperties::Set_Section(const std::vector<node>& vecNode, const std::vector<ele>& vecEle)
{
    if (vecNode.size() < 3 || vecEle.empty())
        return false;
    std::vector<node> vecTable(vecNode.size() + 1);
    for (size_t i = 0; i < vecNode.size(); ++i)
    {
        if (vecNode[i].id != static_cast<int>(i) + 1)
            return false;
        vecTable[i + 1] = vecNode[i];
    }
    return CommitMesh(std::move(vecTable), vecEle);
}

bool CSectionProperties::Set_Section(const std::map<int, node>& mapNode, const std::map<int, ele>& mapEle)
{
    if (mapNode.size() < 3 || mapEle.empty())
        return false;
    std::vector<node> vecTable(1);
    vecTable.reserve(mapNode.size() + 1);
    int nCounter = 1;
    for (const auto& [nKey, nodeValue] : mapNode)
    {
        if (nKey != nCounter || nodeValue.id != nCounter)
            return false;
        vecTable.push_back(nodeValue);
        ++nCounter;
    }
    std::vector<ele> vecElements;
    vecElements.reserve(mapEle.size());
    for (const auto& entry : mapEle)
        vecElements.push_back(entry.second);
    return CommitMesh(std::move(vecTable), vecElements);
}

// vecNode holds the placeholder at 0 and node k at k.
bool CSectionProperties::CommitMesh(std::vector<node>&& vecNode, const std::vector<ele>& vecEle)
{
    const int nNodeNum = static_cast<int>(vecNode.size()) - 1;
    for (const ele& element : vecEle)
    {
        for (int nId : {element.node1, element.node2, element.node3})
        {
            if (nId < 1 || nId > nNodeNum)
                return false;
        }
    }
    m_vecNode = std::move(vecNode);
    m_vecNode[0] = node{};
    m_vecEle = vecEle;
    m_nNodeNum = nNodeNum;
    for (node& entry : m_vecNode)
    {
        entry.y /= kMillimetre;
        entry.z /= kMillimetre;
    }
    ClearFlags();
    Calculate_Delta_n();
    Calculate_A();
    if (!(m_dA >= kMinArea))
    {
        ResetToEmpty();
        return false;
    }
    Calculate_Cent_Coor();
    Calculate_Iner_Moment();
    Calculate_New_Section();
    return true;
}

void CSectionProperties::ResetToEmpty()
{
    m_vecNode.clear();
    m_vecNodeNoRota.clear();
    m_vecEle.clear();
    m_vecDelta.clear();
    m_nNodeNum = 0;
    m_dA = m_dYc = m_dZc = m_dAngle = 0.0;
    m_dIyy = m_dIzz = m_dIyz = 0.0;
    m_dIyy_NoRota = m_dIzz_NoRota = m_dIyz_NoRota = 0.0;
    m_dIYY = m_dIZZ = m_dIYZ = 0.0;
    m_dSizeScale = 0.0;
    ClearFlags();
}

void CSectionProperties::ClearFlags()
{
    m_bK = m_bK_NoRota = m_bAsY_Zs = m_bAsZ_Ys = m_bYs2_Zs2 = m_bTorsion = m_bTao_3 = false;
    m_bK_OK = m_bK_NoRota_OK = m_bAsY_Zs_OK = m_bAsZ_Ys_OK = m_bYs2_Zs2_OK = m_bTorsion_OK = m_bTao_3_OK = false;
}

bool CSectionProperties::IsSet() const
{
    return m_nNodeNum >= 3 && !m_vecEle.empty();
}

bool CSectionProperties::Set_Boundary(const std::vector<int>&, const std::vector<std::vector<int>>&)
{
    return true;
}

bool CSectionProperties::Set_Pryz(const double& dPryz)
{
    if (!(dPryz >= -1.0 && dPryz <= 0.5))
        return false;
    m_dPryz = dPryz;
    m_bAsY_Zs = m_bAsZ_Ys = m_bYs2_Zs2 = false;
    m_bAsY_Zs_OK = m_bAsZ_Ys_OK = m_bYs2_Zs2_OK = false;
    return true;
}

void CSectionProperties::SetFullPath(const CString& strPath)
{
    m_strFullPath = strPath;
}

void CSectionProperties::SetFullPath_NoRota(const CString& strPath)
{
    m_strFullPath_NoRota = strPath;
}

void CSectionProperties::SetFullDllName(const CString&)
{
}

void CSectionProperties::SetFullDllName_NoRota(const CString&)
{
}

// ---------------------------------------------------------------------------
// Basic properties

void CSectionProperties::Calculate_Delta_n()
{
    m_vecDelta.clear();
    m_vecDelta.reserve(m_vecEle.size());
    for (const ele& element : m_vecEle)
    {
        const double dArea = ElementGeometry(m_vecNode, element).CornerArea();
        m_vecDelta.push_back(dArea < kMinArea ? kMinArea : dArea);
    }
}

void CSectionProperties::Calculate_A()
{
    m_dA = 0.0;
    m_dSizeScale = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        m_dA += m_vecDelta[e] * m_vecEle[e].weight;
        m_dSizeScale += m_vecDelta[e];
    }
}

void CSectionProperties::Calculate_Cent_Coor()
{
    double dSumY = 0.0;
    double dSumZ = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const double dFactor = m_vecDelta[e] * m_vecEle[e].weight;
        dSumY += geometry.SumY() * dFactor;
        dSumZ += geometry.SumZ() * dFactor;
    }
    m_dYc = dSumY / (3.0 * m_dA);
    m_dZc = dSumZ / (3.0 * m_dA);
}

void CSectionProperties::Calculate_Iner_Moment()
{
    m_dIyy = m_dIzz = m_dIyz = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const double dFactor = m_vecDelta[e] * m_vecEle[e].weight;
        m_dIyy += Integrate(1.0, geometry.z, geometry.z) * dFactor;
        m_dIzz += Integrate(1.0, geometry.y, geometry.y) * dFactor;
        m_dIyz += Integrate(1.0, geometry.y, geometry.z) * dFactor;
    }
}

void CSectionProperties::Calculate_New_Section()
{
    for (node& entry : m_vecNode)
    {
        entry.y -= m_dYc;
        entry.z -= m_dZc;
    }
    m_vecNodeNoRota = m_vecNode;

    m_dIyy_NoRota = m_dIyy - m_dZc * m_dZc * m_dA;
    m_dIzz_NoRota = m_dIzz - m_dYc * m_dYc * m_dA;
    m_dIyz_NoRota = m_dIyz - m_dZc * m_dYc * m_dA;
    const double dIyy = m_dIyy_NoRota;
    const double dIzz = m_dIzz_NoRota;
    const double dIyz = m_dIyz_NoRota;

    // The tolerance follows the section's size: a fixed one in m^4 would give
    // every small section (a plate of a few centimetres) an angle of 0 or 45
    // degrees whatever its true axes.
    const double dTolerance = kPrincipalTolerance * (std::abs(dIyy) + std::abs(dIzz));
    if (std::abs(dIzz - dIyy) >= dTolerance)
        m_dAngle = std::atan(2.0 * dIyz / (dIzz - dIyy)) / 2.0;
    else if (std::abs(dIyz) > dTolerance)
        m_dAngle = kQuarterPi;
    else
        m_dAngle = 0.0;

    const double dCos = std::cos(m_dAngle);
    const double dSin = std::sin(m_dAngle);
    for (node& entry : m_vecNode)
    {
        const double dY = entry.y;
        const double dZ = entry.z;
        entry.y = dY * dCos + dZ * dSin;
        entry.z = dZ * dCos - dY * dSin;
    }
    const double dSin2 = std::sin(2.0 * m_dAngle);
    const double dCos2 = std::cos(2.0 * m_dAngle);
    m_dIYY = dIyy * dCos * dCos + dIzz * dSin * dSin - dIyz * dSin2;
    m_dIZZ = dIzz * dCos * dCos + dIyy * dSin * dSin + dIyz * dSin2;
    m_dIYZ = dIyz * dCos2 - (dIzz - dIyy) / 2.0 * dSin2;
}

bool CSectionProperties::IsOnRight(const double& dY1, const double& dZ1, const double& dY2, const double& dZ2,
                                   const double& dY3, const double& dZ3) const
{
    const double dCross = (dY2 - dY1) * (dZ3 - dZ1) - (dZ2 - dZ1) * (dY3 - dY1);
    return dCross < -kLocateTolerance * m_dSizeScale;
}

void CSectionProperties::Area(double& dA) const
{
    dA = m_dA * kAreaScale;
}

void CSectionProperties::Cent_Coor(double& dYc, double& dZc) const
{
    dYc = m_dYc * kMillimetre;
    dZc = m_dZc * kMillimetre;
}

void CSectionProperties::Iner_Moment_IYY(double& dI) const { dI = m_dIYY * kMomentScale; }
void CSectionProperties::Iner_Moment_IZZ(double& dI) const { dI = m_dIZZ * kMomentScale; }
void CSectionProperties::Iner_Moment_IYZ(double& dI) const { dI = m_dIYZ * kMomentScale; }
void CSectionProperties::Iner_Moment_IYY_NoRota(double& dI) const { dI = m_dIyy_NoRota * kMomentScale; }
void CSectionProperties::Iner_Moment_IZZ_NoRota(double& dI) const { dI = m_dIzz_NoRota * kMomentScale; }
void CSectionProperties::Iner_Moment_IYZ_NoRota(double& dI) const { dI = m_dIyz_NoRota * kMomentScale; }
void CSectionProperties::Iner_Moment_Iyy(double& dI) const { dI = m_dIyy * kMomentScale; }
void CSectionProperties::Iner_Moment_Izz(double& dI) const { dI = m_dIzz * kMomentScale; }
void CSectionProperties::Iner_Moment_Iyz(double& dI) const { dI = m_dIyz * kMomentScale; }

void CSectionProperties::Old_New_Sect_Relat(double& dYc, double& dZc, double& dAngle) const
{
    dYc = m_dYc * kMillimetre;
    dZc = m_dZc * kMillimetre;
    dAngle = m_dAngle * 1000.0;
}

void CSectionProperties::Rota2NoRota(double& dY, double& dZ) const
{
    const double dYp = dY;
    const double dZp = dZ;
    ToInputAxes(dYp, dZp, dY, dZ);
}

// ---------------------------------------------------------------------------
// Stiffness and solutions

bool CSectionProperties::AssembleStiffness(const std::vector<node>& vecNode, std::unique_ptr<CLinearES>& pSolver,
                                           const CString& strPath, int nSystemFlag) const
{
    // A node that no triangle uses (the triangulator keeps repeated outline
    // points listed) has no stiffness of its own; it is held at zero by a
    // one-node spring so that the system stays regular.
    const std::vector<int> vecUnusedNodes = UnusedNodes();
    pSolver.reset();
    const int nElementNum = static_cast<int>(m_vecEle.size() + vecUnusedNodes.size());
    if (m_nNodeNum <= kDenseNodeLimit)
        pSolver = std::make_unique<CLinearES_linalg>(nElementNum, m_nNodeNum - 1);
    else
        pSolver = std::make_unique<CLinearES_MVSS_CSFD_Parallel_N>(nElementNum, m_nNodeNum - 1, strPath, nSystemFlag,
                                                                    1, 4);
    if (!pSolver->initialize_LinSolver())
        return false;
    for (const ele& element : m_vecEle)
    {
        const int positions[3] = {element.node1 - 1, element.node2 - 1, element.node3 - 1};
        if (!pSolver->assemble_PosVec(3, positions, element.id))
            return false;
    }
    for (const int nNode : vecUnusedNodes)
    {
        const int position = nNode - 1;
        if (!pSolver->assemble_PosVec(1, &position, -nNode))
            return false;
    }
    if (!pSolver->confirm_PosVec())
        return false;
    double dDiagonalSum = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(vecNode, m_vecEle[e]);
        const double dFactor = m_vecEle[e].weight / (4.0 * m_vecDelta[e]);
        double ke[6];
        int nPacked = 0;
        for (int i = 0; i < 3; ++i)
        {
            for (int j = 0; j <= i; ++j)
                ke[nPacked++] = (geometry.b[i] * geometry.b[j] + geometry.c[i] * geometry.c[j]) * dFactor;
        }
        dDiagonalSum += ke[0] + ke[2] + ke[5];
        if (!pSolver->assemble_K(3, ke, m_vecEle[e].id, false))
            return false;
    }
    // The spring takes the mean diagonal stiffness, so the pivots keep their scale.
    const double dSpring = m_vecEle.empty() ? 1.0 : dDiagonalSum / (3.0 * static_cast<double>(m_vecEle.size()));
    for (const int nNode : vecUnusedNodes)
    {
        if (!pSolver->assemble_K(1, &dSpring, -nNode, false))
            return false;
    }
    return pSolver->confirm_K();
}

std::vector<int> CSectionProperties::UnusedNodes() const
{
    std::vector<bool> vecUsed(static_cast<size_t>(m_nNodeNum) + 1, false);
    for (const ele& element : m_vecEle)
    {
        for (const int nNode : {element.node1, element.node2, element.node3})
            vecUsed[static_cast<size_t>(nNode)] = true;
    }
    // Node 1 carries no equation: it is the fixed reference of every solution.
    std::vector<int> vecUnused;
    for (int nNode = 2; nNode <= m_nNodeNum; ++nNode)
    {
        if (!vecUsed[static_cast<size_t>(nNode)])
            vecUnused.push_back(nNode);
    }
    return vecUnused;
}

void CSectionProperties::Calculate_K()
{
    m_bK = true;
    m_bK_OK = AssembleStiffness(m_vecNode, m_pSolver, m_strFullPath, 0);
}

void CSectionProperties::Calculate_K_NoRota()
{
    m_bK_NoRota = true;
    m_bK_NoRota_OK = AssembleStiffness(m_vecNodeNoRota, m_pSolver_NoRota, m_strFullPath_NoRota, 1);
}

// Zeros the solution column and makes sure the principal stiffness exists.
bool CSectionProperties::PrepareLoad(Eigen::MatrixXd& matVector)
{
    matVector = Eigen::MatrixXd::Zero(m_nNodeNum, 1);
    return Calculated(m_bK, m_bK_OK, &CSectionProperties::Calculate_K);
}

// Runs calculate unless bDone says it has run since the last reset, and
// gives its outcome bOK; false with no mesh.
bool CSectionProperties::Calculated(bool bDone, const bool& bOK, void (CSectionProperties::*calculate)())
{
    if (!IsSet())
        return false;
    if (!bDone)
        (this->*calculate)();
    return bOK;
}

// Solves the load held in matVector (rows 1 to n - 1; node 1 carries no
// equation) and writes the solution back, node 1 at zero.
bool CSectionProperties::SolveLoad(CLinearES& solver, Eigen::MatrixXd& matVector)
{
    const Eigen::Index nEquations = matVector.rows() - 1;
    const Eigen::MatrixXd matF = matVector.bottomRows(nEquations);
    Eigen::MatrixXd matX;
    if (!solver.set_F(matF) || !solver.solve() || !solver.get_X(matX))
        return false;
    if (matX.rows() != nEquations || matX.cols() < 1)
        return false;
    matVector.bottomRows(nEquations) = matX.col(0);
    matVector(0, 0) = 0.0;
    return true;
}

void CSectionProperties::Calculate_QG_AsY_Zs()
{
    Calculate_QG_Shear(Axis::Y, m_matAsY_Zs, m_bAsY_Zs, m_bAsY_Zs_OK);
}

void CSectionProperties::Calculate_QG_AsZ_Ys()
{
    Calculate_QG_Shear(Axis::Z, m_matAsZ_Ys, m_bAsZ_Ys, m_bAsZ_Ys_OK);
}

// The flexural shear function of shear along one principal axis. Its flux
// along that axis carries the Poisson split of the squares, the flux across
// it the product of the coordinates.
void CSectionProperties::Calculate_QG_Shear(Axis axis, Eigen::MatrixXd& matShear, bool& bDone, bool& bOK)
{
    bDone = true;
    bOK = false;
    if (!PrepareLoad(matShear))
        return;
    const bool bAlongY = axis == Axis::Y;
    const double dNu = m_dPryz;
    for (const ele& element : m_vecEle)
    {
        const ElementGeometry geometry(m_vecNode, element);
        const QuadraticMeans mean(geometry);
        const double dArea = geometry.CornerArea();
        const double dSquareAlong = bAlongY ? mean.yy : mean.zz;
        const double dSquareAcross = bAlongY ? mean.zz : mean.yy;
        const double dFluxAlong = dSquareAcross + dNu * (dSquareAlong - dSquareAcross) / 2.0;
        const double dFluxAcross = (2.0 + dNu) * mean.yz;
        const double dFluxY = bAlongY ? dFluxAlong : dFluxAcross;
        const double dFluxZ = bAlongY ? dFluxAcross : dFluxAlong;
        const Linear& along = bAlongY ? geometry.y : geometry.z;
        double load[3];
        for (int i = 0; i < 3; ++i)
        {
            const double dN = Integrate(dArea, Corner(i), along);
            load[i] = -element.weight * (2.0 * (1.0 + dNu) * dN + (geometry.b[i] * dFluxY + geometry.c[i] * dFluxZ) / 2.0);
        }
        AddToRows(matShear, geometry, load);
    }
    bOK = SolveLoad(*m_pSolver, matShear);
}

bool CSectionProperties::HasShearFunction(Axis axis)
{
    if (axis == Axis::Y)
        return Calculated(m_bAsY_Zs, m_bAsY_Zs_OK, &CSectionProperties::Calculate_QG_AsY_Zs);
    return Calculated(m_bAsZ_Ys, m_bAsZ_Ys_OK, &CSectionProperties::Calculate_QG_AsZ_Ys);
}

void CSectionProperties::Calculate_QG_Ys2_Zs2()
{
    m_bYs2_Zs2 = true;
    m_bYs2_Zs2_OK = false;
    if (!PrepareLoad(m_matYs2))
        return;
    m_matZs2 = Eigen::MatrixXd::Zero(m_nNodeNum, 1);
    const double dNu = m_dPryz;
    for (const ele& element : m_vecEle)
    {
        const ElementGeometry geometry(m_vecNode, element);
        const QuadraticMeans mean(geometry);
        const double dArea = geometry.CornerArea();
        const double dFluxZ = (1.0 + dNu) * mean.zz - dNu * mean.yy;  // of the first function, along z
        const double dFluxY = (1.0 + dNu) * mean.yy - dNu * mean.zz;  // of the second function, along y
        // Corner load from the first moment of the corner's shape function
        // and the flux against that shape function's slope.
        auto load = [&](double dMoment, double dSlope, double dFlux) {
            return element.weight * (2.0 * (1.0 + dNu) * dMoment + dSlope * dFlux / 2.0);
        };
        double loadY[3];
        double loadZ[3];
        for (int i = 0; i < 3; ++i)
        {
            loadY[i] = load(Integrate(dArea, Corner(i), geometry.z), geometry.c[i], dFluxZ);
            loadZ[i] = load(Integrate(dArea, Corner(i), geometry.y), geometry.b[i], dFluxY);
        }
        AddToRows(m_matYs2, geometry, loadY);
        AddToRows(m_matZs2, geometry, loadZ);
    }
    if (!SolveLoad(*m_pSolver, m_matYs2))
        return;
    m_bYs2_Zs2_OK = SolveLoad(*m_pSolver, m_matZs2);
}

void CSectionProperties::AddTorsionLoad(Eigen::MatrixXd& matLoad) const
{
    for (const ele& element : m_vecEle)
    {
        const ElementGeometry geometry(m_vecNode, element);
        double load[3];
        for (int i = 0; i < 3; ++i)
            load[i] = element.weight * geometry.TorsionLoad(i);
        AddToRows(matLoad, geometry, load);
    }
}

void CSectionProperties::Calculate_QG_Torsion()
{
    m_bTorsion = true;
    m_bTorsion_OK = false;
    if (!PrepareLoad(m_matTorsion))
        return;
    AddTorsionLoad(m_matTorsion);
    m_bTorsion_OK = SolveLoad(*m_pSolver, m_matTorsion);
}

void CSectionProperties::Calculate_QG_Tao_3(const double& dP, const double& dQ, const double& dR)
{
    m_bTao_3 = true;
    m_bTao_3_OK = false;
    if (!PrepareLoad(m_matTao_3))
        return;
    if (!HasTorsion())
        return;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const Linear omega = geometry.Values(m_matTorsion);
        const Linear v = geometry.Sectorial(omega, dP, dQ, dR);
        double load[3];
        for (int i = 0; i < 3; ++i)
            load[i] = -m_vecEle[e].weight * Integrate(m_vecDelta[e], Corner(i), v);
        AddToRows(m_matTao_3, geometry, load);
    }
    m_bTao_3_OK = SolveLoad(*m_pSolver, m_matTao_3);
}

bool CSectionProperties::HasYs2_Zs2()
{
    return Calculated(m_bYs2_Zs2, m_bYs2_Zs2_OK, &CSectionProperties::Calculate_QG_Ys2_Zs2);
}

bool CSectionProperties::HasTorsion()
{
    return Calculated(m_bTorsion, m_bTorsion_OK, &CSectionProperties::Calculate_QG_Torsion);
}

// ---------------------------------------------------------------------------
// Shear areas and torsion constant in the principal axes

bool CSectionProperties::Shear_Area_AsY(double& dAsY)
{
    return ShearArea(Axis::Y, dAsY);
}

bool CSectionProperties::Shear_Area_AsZ(double& dAsZ)
{
    return ShearArea(Axis::Z, dAsZ);
}

// Shear along one principal axis bends the section about the other one.
bool CSectionProperties::ShearArea(Axis axis, double& dAs)
{
    if (!HasShearFunction(axis))
        return false;
    const bool bAlongY = axis == Axis::Y;
    const Eigen::MatrixXd& matShear = bAlongY ? m_matAsY_Zs : m_matAsZ_Ys;
    const double dIBending = bAlongY ? m_dIZZ : m_dIYY;
    const double dIOther = bAlongY ? m_dIYY : m_dIZZ;
    double dS = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const double dArea = m_vecDelta[e];
        const Linear x = geometry.Values(matShear);
        const Linear& along = bAlongY ? geometry.y : geometry.z;
        dS += m_vecEle[e].weight * (Integrate(dArea, x, along) +
                                    Integrate(dArea, geometry.y, geometry.y, geometry.z, geometry.z));
    }
    const double dNu = m_dPryz;
    if (std::abs((1.0 + dNu) * dIBending) < kMomentGuard * m_dSizeScale * m_dSizeScale)
        return false;
    const double dA = (dNu * (dIOther - dIBending) / 2.0 - (m_dA / dIBending) * dS) / (2.0 * (1.0 + dNu) * dIBending);
    if (std::abs(dA) < kCoefficientGuard)
        return false;
    dAs = m_dA / dA * kAreaScale;
    return true;
}

bool CSectionProperties::Torsion(double& dJ)
{
    if (!HasTorsion())
        return false;
    double dWork = 0.0;
    for (const ele& element : m_vecEle)
    {
        const ElementGeometry geometry(m_vecNode, element);
        const Linear omega = geometry.Values(m_matTorsion);
        for (int i = 0; i < 3; ++i)
            dWork += omega[i] * element.weight * geometry.TorsionLoad(i);
    }
    dJ = (m_dIYY + m_dIZZ - dWork) * kMomentScale;
    return true;
}

// ---------------------------------------------------------------------------
// Shear areas in the unrotated axes

bool CSectionProperties::Shear_Area_AsY_AsZ_AsYZ_NoRota(double& dAsY, double& dAsZ, double& dAsYZ)
{
    if (!Calculated(m_bK_NoRota, m_bK_NoRota_OK, &CSectionProperties::Calculate_K_NoRota))
        return false;

    const double dNu = m_dPryz;
    const double dIyy = m_dIyy_NoRota;
    const double dIzz = m_dIzz_NoRota;
    const double dIyz = m_dIyz_NoRota;

    // Mean values of d = (d1, d2) and h = (h1, h2) over an element.
    struct Fluxes
    {
        double d1, d2, h1, h2;
    };
    auto fluxes = [&](const ElementGeometry& geometry) {
        const QuadraticMeans mean(geometry);
        const double dR = mean.yy - mean.zz;
        const double dQ = 2.0 * mean.yz;
        return Fluxes{dIyy * dR - dIyz * dQ, dIyz * dR + dIyy * dQ, -dIyz * dR + dIzz * dQ, -dIzz * dR - dIyz * dQ};
    };

    Eigen::MatrixXd matFPsi = Eigen::MatrixXd::Zero(m_nNodeNum, 1);
    Eigen::MatrixXd matFPhi = Eigen::MatrixXd::Zero(m_nNodeNum, 1);
    for (const ele& element : m_vecEle)
    {
        const ElementGeometry geometry(m_vecNodeNoRota, element);
        const Fluxes flux = fluxes(geometry);
        const double dArea = geometry.CornerArea();
        double loadPsi[3];
        double loadPhi[3];
        for (int i = 0; i < 3; ++i)
        {
            // Corner load from the flux f against the shape function's
            // gradient and the moment of the shape function.
            auto load = [&](double dF1, double dF2, double dMoment) {
                return element.weight * (dNu / 2.0 * (geometry.b[i] * dF1 + geometry.c[i] * dF2) / 2.0 +
                                         2.0 * (1.0 + dNu) * dMoment);
            };
            const double dNy = Integrate(dArea, Corner(i), geometry.y);
            const double dNz = Integrate(dArea, Corner(i), geometry.z);
            loadPsi[i] = load(flux.d1, flux.d2, dIyy * dNy - dIyz * dNz);
            loadPhi[i] = load(flux.h1, flux.h2, dIzz * dNz - dIyz * dNy);
        }
        AddToRows(matFPsi, geometry, loadPsi);
        AddToRows(matFPhi, geometry, loadPhi);
    }

    Eigen::MatrixXd matPsi = matFPsi;
    Eigen::MatrixXd matPhi = matFPhi;
    if (!SolveLoad(*m_pSolver_NoRota, matPsi) || !SolveLoad(*m_pSolver_NoRota, matPhi))
        return false;

    double dSy = 0.0;
    double dSz = 0.0;
    double dSyz = 0.0;
    double dQuartic = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNodeNoRota, m_vecEle[e]);
        const Fluxes flux = fluxes(geometry);
        const double dWeight = m_vecEle[e].weight;
        const Linear psi = geometry.Values(matPsi);
        const Linear phi = geometry.Values(matPhi);
        // Integral of grad(u) . f: the gradient is constant, so the area of
        // the gradient and of the mean value cancel.
        auto gradientDot = [&](const Linear& u, double dF1, double dF2) {
            return (Dot(geometry.b, u) * dF1 + Dot(geometry.c, u) * dF2) / 2.0;
        };
        dSy += dWeight * dNu / 2.0 * gradientDot(psi, flux.d1, flux.d2);
        dSz += dWeight * dNu / 2.0 * gradientDot(phi, flux.h1, flux.h2);
        dSyz += dWeight * dNu / 2.0 * (gradientDot(psi, flux.h1, flux.h2) + gradientDot(phi, flux.d1, flux.d2));
        const double dArea = m_vecDelta[e];
        const Linear& y = geometry.y;
        const Linear& z = geometry.z;
        dQuartic += dWeight * (Integrate(dArea, y, y, y, y) + 2.0 * Integrate(dArea, y, y, z, z) +
                               Integrate(dArea, z, z, z, z));
    }

    const double dNu2 = dNu * dNu / 4.0;
    auto kappa = [&](const Eigen::MatrixXd& matSolution, const Eigen::MatrixXd& matLoad, double dS, double dI) {
        return (matSolution.transpose() * matLoad)(0, 0) - 2.0 * dS + dNu2 * (dI * dI + dIyz * dIyz) * dQuartic;
    };
    const double dKappaY = kappa(matPsi, matFPsi, dSy, dIyy);
    const double dKappaZ = kappa(matPhi, matFPhi, dSz, dIzz);
    double dKappaYZ = (matFPsi.transpose() * matPhi)(0, 0) - dSyz - dNu2 * dIyz * (dIyy + dIzz) * dQuartic;

    // The energy integrals scale with the seventh power of the area; so does
    // the guard, so that a small section is not refused for being small.
    const double dGuard = kShearEnergyGuard * std::pow(m_dSizeScale, 7);
    if (std::abs(dKappaY) < dGuard || std::abs(dKappaZ) < dGuard)
        return false;
    if (std::abs(dKappaYZ) < dGuard)
        dKappaYZ = dGuard;

    const double dDeltaS = 2.0 * (1.0 + dNu) * (dIyy * dIzz - dIyz * dIyz);
    dAsY = dDeltaS * dDeltaS / dKappaY * kAreaScale;
    dAsZ = dDeltaS * dDeltaS / dKappaZ * kAreaScale;
    dAsYZ = dDeltaS * dDeltaS / dKappaYZ * kAreaScale;
    return true;
}

// ---------------------------------------------------------------------------
// Shear centre and warping constants

bool CSectionProperties::Warp_Ys_Zs_Iww_wI_(double& dYs, double& dZs, double& dIww, double& dWI)
{
    if (!HasTorsion())
        return false;
    double dQw = 0.0;
    double dQy = 0.0;
    double dQz = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const Linear omega = geometry.Values(m_matTorsion);
        const double dFactor = m_vecEle[e].weight;
        const double dArea = m_vecDelta[e];
        dQw += dFactor * Integrate(dArea, omega);
        dQy += dFactor * Integrate(dArea, omega, geometry.y);
        dQz += dFactor * Integrate(dArea, omega, geometry.z);
    }
    const double dWMean = dQw / m_dA;
    const double dYsM = -dQz / m_dIYY;
    const double dZsM = dQy / m_dIZZ;
    double dWarping = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const Linear omega = geometry.Values(m_matTorsion);
        const Linear sectorial = geometry.Sectorial(omega, dYsM, dZsM, dWMean);
        dWarping += m_vecEle[e].weight * Integrate(m_vecDelta[e], sectorial, sectorial);
    }
    dYs = dYsM * kMillimetre;
    dZs = dZsM * kMillimetre;
    dIww = dWarping * kWarpingScale;
    dWI = dWMean;
    return true;
}

// The shear centre from a pair of flexural functions, s belonging to y and t
// to z. Each coordinate is a weighted sum over the mesh of the integrand,
// which is given the torsion load against its function (with dLoadSign in
// the y sum, with the opposite sign in the z sum), the element area and the
// coordinates along and across its axis; the sum is taken over 2 (1 + nu)
// times the second moment.
template <class Integrand>
bool CSectionProperties::ShearCentre(const Eigen::MatrixXd& matS, const Eigen::MatrixXd& matT, double dLoadSign,
                                     Integrand integrand, double& dYs, double& dZs) const
{
    const double dNu = m_dPryz;
    double dSy = 0.0;
    double dSz = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const Linear s = geometry.Values(matS);
        const Linear t = geometry.Values(matT);
        const Linear g = {geometry.TorsionLoad(0), geometry.TorsionLoad(1), geometry.TorsionLoad(2)};
        const double dArea = m_vecDelta[e];
        dSy += m_vecEle[e].weight * integrand(dLoadSign * Dot(g, s), dArea, geometry.y, geometry.z);
        dSz += m_vecEle[e].weight * integrand(-dLoadSign * Dot(g, t), dArea, geometry.z, geometry.y);
    }
    const double dGuard = kMomentGuard * m_dSizeScale * m_dSizeScale;
    if (std::abs((1.0 + dNu) * m_dIYY) < dGuard || std::abs((1.0 + dNu) * m_dIZZ) < dGuard)
        return false;
    dYs = dSy / (2.0 * (1.0 + dNu) * m_dIYY) * kMillimetre;
    dZs = dSz / (2.0 * (1.0 + dNu) * m_dIZZ) * kMillimetre;
    return true;
}

bool CSectionProperties::Shear_Cent2(double& dYs, double& dZs)
{
    if (!HasYs2_Zs2())
        return false;
    const double dNu = m_dPryz;
    auto integrand = [dNu](double dLoad, double dArea, const Linear& along, const Linear& across) {
        return dLoad + dNu * Integrate(dArea, along, along, along) -
               (1.0 + dNu) * Integrate(dArea, along, across, across);
    };
    return ShearCentre(m_matYs2, m_matZs2, -1.0, integrand, dYs, dZs);
}

bool CSectionProperties::Shear_Cent(double& dYs, double& dZs)
{
    if (!IsSet())
        return false;
    const bool bZ = HasShearFunction(Axis::Z);
    const bool bY = HasShearFunction(Axis::Y);
    if (!bZ || !bY)
        return false;
    const double dNu = m_dPryz;
    auto integrand = [dNu](double dLoad, double dArea, const Linear& along, const Linear& across) {
        return dLoad + ((dNu - 2.0) * Integrate(dArea, along, along, along) +
                        (4.0 + dNu) * Integrate(dArea, along, across, across)) /
                           2.0;
    };
    return ShearCentre(m_matAsZ_Ys, m_matAsY_Zs, 1.0, integrand, dYs, dZs);
}

// ---------------------------------------------------------------------------
// Values at points

void CSectionProperties::ToPrincipal(double dY, double dZ, double& dYp, double& dZp) const
{
    RotateToPrincipal(dY / kMillimetre - m_dYc, dZ / kMillimetre - m_dZc, dYp, dZp);
}

void CSectionProperties::RotateToPrincipal(double dY, double dZ, double& dYp, double& dZp) const
{
    const double dCos = std::cos(m_dAngle);
    const double dSin = std::sin(m_dAngle);
    dYp = dY * dCos + dZ * dSin;
    dZp = dZ * dCos - dY * dSin;
}

// Takes a point given in mm in the input axes into the principal axes and
// finds the element that holds it (-1 for none).
int CSectionProperties::LocatePoint(double dY, double dZ, double& dYp, double& dZp) const
{
    ToPrincipal(dY, dZ, dYp, dZp);
    return LocateElement(dYp, dZp);
}

void CSectionProperties::ToInputAxes(double dP, double dQ, double& dTaoxy, double& dTaoxz) const
{
    const double dCos = std::cos(m_dAngle);
    const double dSin = std::sin(m_dAngle);
    dTaoxy = dP * dCos - dQ * dSin;
    dTaoxz = dQ * dCos + dP * dSin;
}

// The first element in element order that holds the point, or -1.
int CSectionProperties::LocateElement(double dYp, double dZp) const
{
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const node& p1 = m_vecNode[m_vecEle[e].node1];
        const node& p2 = m_vecNode[m_vecEle[e].node2];
        const node& p3 = m_vecNode[m_vecEle[e].node3];
        if (IsOnRight(p1.y, p1.z, p2.y, p2.z, dYp, dZp) || IsOnRight(p2.y, p2.z, p3.y, p3.z, dYp, dZp) ||
            IsOnRight(p3.y, p3.z, p1.y, p1.z, dYp, dZp))
            continue;
        return static_cast<int>(e);
    }
    return -1;
}

void CSectionProperties::ElementGradient(int nElement, const Eigen::MatrixXd& matValues, double& dDy,
                                         double& dDz) const
{
    const ElementGeometry geometry(m_vecNode, m_vecEle[nElement]);
    const Linear u = geometry.Values(matValues);
    const double dTwiceArea = 2.0 * m_vecDelta[nElement];
    dDy = Dot(geometry.b, u) / dTwiceArea;
    dDz = Dot(geometry.c, u) / dTwiceArea;
}

// The shear stress of a unit rate of twist at a point (principal axes) of an
// element, in the principal axes.
void CSectionProperties::TwistStress(int nElement, double dYp, double dZp, double& dP, double& dQ) const
{
    double dWy = 0.0;
    double dWz = 0.0;
    ElementGradient(nElement, m_matTorsion, dWy, dWz);
    dP = dWy - dZp;
    dQ = dWz + dYp;
}

bool CSectionProperties::Taoxy_Taoxz(const double& dY, const double& dZ, const double& dJ, double& dTaoxy,
                                     double& dTaoxz)
{
    const double dJm = dJ / kMomentScale;
    if (!HasTorsion())
        return false;
    dTaoxy = dTaoxz = 0.0;
    if (!std::isfinite(dJm) || dJm == 0.0)
        return false;
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return false;
    double dP = 0.0;
    double dQ = 0.0;
    TwistStress(nElement, dYp, dZp, dP, dQ);
    ToInputAxes(dP / dJm, dQ / dJm, dTaoxy, dTaoxz);
    return true;
}

CSectionProperties::PointResult CSectionProperties::ShearStressAt(double dY, double dZ, double dVy, double dVz,
                                                                  double& dTaoxy, double& dTaoxz)
{
    if (!HasYs2_Zs2())
        return PointResult::NoSolution;
    dTaoxy = dTaoxz = 0.0;
    double dVyp = 0.0;
    double dVzp = 0.0;
    RotateToPrincipal(dVy, dVz, dVyp, dVzp);
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return PointResult::Outside;
    double dYy = 0.0;
    double dYz = 0.0;
    double dZy = 0.0;
    double dZz = 0.0;
    ElementGradient(nElement, m_matYs2, dYy, dYz);
    ElementGradient(nElement, m_matZs2, dZy, dZz);
    const double dNu = m_dPryz;
    const double dD = 1.0 + dNu;
    const double dP = dVyp / (2.0 * dD * m_dIZZ) * (dZy + dNu * dZp * dZp - dD * dYp * dYp) +
                      dVzp / (2.0 * dD * m_dIYY) * dYy;
    const double dQ = dVzp / (2.0 * dD * m_dIYY) * (dYz + dNu * dYp * dYp - dD * dZp * dZp) +
                      dVyp / (2.0 * dD * m_dIZZ) * dZz;
    ToInputAxes(dP, dQ, dTaoxy, dTaoxz);
    return PointResult::Found;
}

bool CSectionProperties::Shear_Taoxy_Taoxz(const double& dY, const double& dZ, const double& dVy, const double& dVz,
                                           double& dTaoxy, double& dTaoxz)
{
    return ShearStressAt(dY, dZ, dVy, dVz, dTaoxy, dTaoxz) == PointResult::Found;
}

bool CSectionProperties::w_yz(const double& dY, const double& dZ, const double& dYs, const double& dZs,
                              const double& dWI, double& dW)
{
    if (!HasTorsion())
        return false;
    dW = 0.0;
    const double dYsM = dYs / kMillimetre;
    const double dZsM = dZs / kMillimetre;
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return false;
    const ElementGeometry geometry(m_vecNode, m_vecEle[nElement]);
    const Linear sectorial = geometry.Sectorial(geometry.Values(m_matTorsion), dYsM, dZsM, dWI);
    double dValue = 0.0;
    for (int i = 0; i < 3; ++i)
    {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const double dShape = (geometry.y[j] * geometry.z[k] - geometry.y[k] * geometry.z[j]) + geometry.b[i] * dYp +
                              geometry.c[i] * dZp;
        dValue += sectorial[i] * dShape / (2.0 * m_vecDelta[nElement]);
    }
    dW = dValue;
    return true;
}

bool CSectionProperties::Warp_Taoxy_Taoxz(const double& dY, const double& dZ, const double& dYs, const double& dZs,
                                          const double& dWI, double& dT1, double& dT2, double& dT3, double& dT4)
{
    if (!HasTorsion())
        return false;
    if (!m_bTao_3)
    {
        const double dYsM = dYs / kMillimetre;
        const double dZsM = dZs / kMillimetre;
        Calculate_QG_Tao_3(dYsM, dZsM, dWI);
    }
    if (!m_bTao_3_OK)
        return false;
    dT1 = dT2 = dT3 = dT4 = 0.0;
    double dYp = 0.0;
    double dZp = 0.0;
    const int nElement = LocatePoint(dY, dZ, dYp, dZp);
    if (nElement < 0)
        return false;
    double dP = 0.0;
    double dQ = 0.0;
    double dOy = 0.0;
    double dOz = 0.0;
    TwistStress(nElement, dYp, dZp, dP, dQ);
    ElementGradient(nElement, m_matTao_3, dOy, dOz);
    ToInputAxes(dP, dQ, dT1, dT3);
    ToInputAxes(dOy, dOz, dT2, dT4);
    dT2 *= 2.0;
    dT4 *= 2.0;
    return true;
}

// Samples outside the mesh (in a cell of a box girder, or beyond the outline)
// are no zero points: they are skipped, and a sign change is only looked for
// between neighbouring samples inside the section.
bool CSectionProperties::Shear_Taoxy_Zero_Nodes(const std::vector<std::pair<double, double>>& vecLine,
                                                std::vector<std::pair<double, double>>& vecZeroNodes)
{
    vecZeroNodes.clear();
    if (vecLine.size() < 2)
        return false;

    bool bHavePrevious = false;
    double dPrevious = 0.0;
    std::pair<double, double> previousPoint;
    bool bFailed = false;
    auto sample = [&](const std::pair<double, double>& point) {
        double dTaoxy = 0.0;
        double dTaoxz = 0.0;
        const PointResult result = ShearStressAt(point.first, point.second, 0.0, 1.0, dTaoxy, dTaoxz);
        if (result == PointResult::NoSolution)
        {
            bFailed = true;
            return;
        }
        if (result == PointResult::Outside)
        {
            bHavePrevious = false;
            return;
        }
        if (bHavePrevious && std::abs(dPrevious) >= kZeroShear && std::abs(dTaoxy) >= kZeroShear &&
            (dPrevious > 0.0) != (dTaoxy > 0.0))
        {
            const double dRatio = dPrevious / (dPrevious - dTaoxy);
            vecZeroNodes.emplace_back(previousPoint.first + (point.first - previousPoint.first) * dRatio,
                                      previousPoint.second + (point.second - previousPoint.second) * dRatio);
        }
        if (std::abs(dTaoxy) < kZeroShear)
            vecZeroNodes.push_back(point);
        bHavePrevious = true;
        dPrevious = dTaoxy;
        previousPoint = point;
    };

    sample(vecLine.front());
    for (size_t k = 1; k < vecLine.size() && !bFailed; ++k)
    {
        const auto& start = vecLine[k - 1];
        const auto& end = vecLine[k];
        const double dLength = std::hypot(end.first - start.first, end.second - start.second);
        const int nSamples = static_cast<int>(dLength / kZeroNodeSpacing) + 1;
        for (int i = 1; i <= nSamples && !bFailed; ++i)
        {
            const double dT = static_cast<double>(i) / nSamples;
            sample({start.first + (end.first - start.first) * dT, start.second + (end.second - start.second) * dT});
        }
    }
    if (bFailed)
    {
        vecZeroNodes.clear();
        return false;
    }
    return true;
}

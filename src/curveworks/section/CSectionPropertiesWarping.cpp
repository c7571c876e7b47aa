#include "curveworks/section/CSectionProperties.h"

#include "curveworks/section/SectionEngineShared.h"

#include <cmath>

using namespace section_engine;
using triangle_integrals::Corner;
using triangle_integrals::MonomialMeans;

// ---------------------------------------------------------------------------
// Warping function of the shear-centre twist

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
    m_bTao_3_OK = SolveLoad(m_matTao_3);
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
// element means of the cube of the coordinate along its axis and of that
// coordinate times the square of the one across; the sum is taken over
// 2 (1 + nu) times the second moment.
template <class Integrand>
bool CSectionProperties::ShearCentre(const Eigen::MatrixXd& matS, const Eigen::MatrixXd& matT, double dLoadSign,
                                     Integrand integrand, double& dYs, double& dZs)
{
    IntegrateMeans();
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
        const MonomialMeans& mean = m_vecMeans[e];
        dSy += m_vecEle[e].weight * integrand(dLoadSign * Dot(g, s), dArea, mean.yyy, mean.yzz);
        dSz += m_vecEle[e].weight * integrand(-dLoadSign * Dot(g, t), dArea, mean.zzz, mean.yyz);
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
    auto integrand = [dNu](double dLoad, double dArea, double dCube, double dAlongAcross2) {
        return dLoad + dNu * dArea * dCube - (1.0 + dNu) * dArea * dAlongAcross2;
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
    auto integrand = [dNu](double dLoad, double dArea, double dCube, double dAlongAcross2) {
        return dLoad + ((dNu - 2.0) * dArea * dCube + (4.0 + dNu) * dArea * dAlongAcross2) / 2.0;
    };
    return ShearCentre(m_matAsZ_Ys, m_matAsY_Zs, 1.0, integrand, dYs, dZs);
}

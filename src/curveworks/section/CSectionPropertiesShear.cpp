/*
 * Solves the flexural shear and torsion functions of the section by finite elements and turns them
 * into shear areas and the torsion constant. In the principal axes a solve sets its flags,
 * prepares a load column, adds corner loads element by element and lets SolveLoad replace that
 * column with nodal values. The getters for these axes first ask whether their function is there,
 * which triggers the solve when needed. The shear areas in the unrotated axes keep both functions
 * in local columns and solve them again at each call. The getters write their outputs after the
 * last check that can fail, so a false return leaves the caller's values untouched.
 */
#include "curveworks/section/CSectionProperties.h"

#include "curveworks/section/SectionEngineShared.h"

#include <cmath>

using namespace section_engine;
using triangle_integrals::Corner;
using triangle_integrals::MonomialMeans;

// ---------------------------------------------------------------------------
// Flexural shear and torsion functions

void CSectionProperties::Calculate_QG_AsY_Zs()
{
    // The result column and its two flags are chosen together here, so the shared routine below
    // cannot mix the state of the two axes.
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
    // Done is set before any step can fail, so a failed solve leaves done true and OK false. That
    // state differs from a solve not yet tried, where both are false.
    bDone = true;
    bOK = false;
    if (!PrepareLoad(matShear))
        return;
    IntegrateMeans();
    const bool bAlongY = axis == Axis::Y;
    const double dNu = m_dPryz;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ele& element = m_vecEle[e];
        const ElementGeometry geometry(m_vecNode, element);
        const MonomialMeans& mean = m_vecMeans[e];
        const double dArea = geometry.CornerArea();
        const double dSquareAlong = bAlongY ? mean.yy : mean.zz;
        const double dSquareAcross = bAlongY ? mean.zz : mean.yy;
        // Example with dNu = 0.2 and mean squares of 4 along and 1 across the shear: 1 + 0.2 * (4
        // - 1) / 2 = 1.3. With a mean product yz of 0.5 the flux across is 2.2 * 0.5 = 1.1.
        const double dFluxAlong = dSquareAcross + dNu * (dSquareAlong - dSquareAcross) / 2.0;
        const double dFluxAcross = (2.0 + dNu) * mean.yz;
        const double dFluxY = bAlongY ? dFluxAlong : dFluxAcross;
        const double dFluxZ = bAlongY ? dFluxAcross : dFluxAlong;
        const Linear& along = bAlongY ? geometry.y : geometry.z;
        double load[3];
        for (int i = 0; i < 3; ++i)
        {
            const double dN = Integrate(dArea, Corner(i), along);
            // The slopes of a corner's shape function are b / (2A) and c / (2A), so a mean flux
            // integrated over the triangle gives (b * fluxY + c * fluxZ) / 2 and the area drops
            // out. The leading minus is part of the convention for this function: ShearArea
            // subtracts the integral built from it, so both signs must change together.
            load[i] = -element.weight * (2.0 * (1.0 + dNu) * dN + (geometry.b[i] * dFluxY + geometry.c[i] * dFluxZ) / 2.0);
        }
        AddToRows(matShear, geometry, load);
    }
    bOK = SolveLoad(matShear);
}

bool CSectionProperties::HasShearFunction(Axis axis)
{
    if (axis == Axis::Y)
        return Calculated(m_bAsY_Zs, m_bAsY_Zs_OK, &CSectionProperties::Calculate_QG_AsY_Zs);
    return Calculated(m_bAsZ_Ys, m_bAsZ_Ys_OK, &CSectionProperties::Calculate_QG_AsZ_Ys);
}

// Solves the pair of functions from which ShearStressAt builds the stress. m_matYs2 is driven by
// the z coordinate and goes with the force along z, m_matZs2 is driven by y and goes with the
// force along y. One pair of flags covers both.
void CSectionProperties::Calculate_QG_Ys2_Zs2()
{
    m_bYs2_Zs2 = true;
    m_bYs2_Zs2_OK = false;
    if (!PrepareLoad(m_matYs2))
        return;
    // PrepareLoad was given the first column alone, so the second is sized and zeroed here before
    // corner loads are added to it.
    m_matZs2 = Eigen::MatrixXd::Zero(m_nNodeNum, 1);
    IntegrateMeans();
    const double dNu = m_dPryz;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ele& element = m_vecEle[e];
        const ElementGeometry geometry(m_vecNode, element);
        const MonomialMeans& mean = m_vecMeans[e];
        const double dArea = geometry.CornerArea();
        // These are the mean values of the square terms that ShearStressAt adds to the gradients,
        // with the opposite sign. The two must stay matched, or the stress no longer balances the
        // load in the weak form. For dNu = 0.2, zz = 4 and yy = 1 the flux is 1.2 * 4 - 0.2 * 1 =
        // 4.6.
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
    if (!SolveLoad(m_matYs2))
        return;
    // OK becomes true when both columns are solved; after a failure of either, neither may be
    // used.
    m_bYs2_Zs2_OK = SolveLoad(m_matZs2);
}

// Adds to the column without clearing it, so the caller must hand over one that already has a row
// per node and holds zeros or loads meant to be summed.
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
    m_bTorsion_OK = SolveLoad(m_matTorsion);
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
    // For shear along y the bending moment of inertia is the one about z, the integral of y
    // squared, and the other way round for shear along z.
    const double dIBending = bAlongY ? m_dIZZ : m_dIYY;
    const double dIOther = bAlongY ? m_dIYY : m_dIZZ;
    IntegrateMeans();
    double dS = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNode, m_vecEle[e]);
        const double dArea = m_vecDelta[e];
        const Linear x = geometry.Values(matShear);
        const Linear& along = bAlongY ? geometry.y : geometry.z;
        // Both parts are of length to the sixth power: the function (length cubed) times the
        // coordinate, and the mean of y²z² times the element area.
        dS += m_vecEle[e].weight * (Integrate(dArea, x, along) + dArea * m_vecMeans[e].yyzz);
    }
    const double dNu = m_dPryz;
    // A second moment is a length to the fourth power, so the limit grows with the square of the
    // mesh area. The test has to come before the next statement, which divides by dIBending.
    if (std::abs((1.0 + dNu) * dIBending) < kMomentGuard * m_dSizeScale * m_dSizeScale)
        return false;
    // The result is a pure number, the area divided by the shear area. When both second moments
    // are equal the Poisson term in front vanishes and the value rests on dS alone.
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
    // The torsion constant is the polar second moment less the work of the torsion loads on the
    // warping function. The loads are formed again here because m_matTorsion holds the solution by
    // now. If the function is zero at every node, nothing is taken off and the polar moment
    // remains.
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
    // The stiffness of the principal system is that of these axes too.
    if (!Calculated(m_bK, m_bK_OK, &CSectionProperties::Calculate_K))
        return false;
    IntegrateMeans();

    const double dNu = m_dPryz;
    const double dIyy = m_dIyy_NoRota;
    const double dIzz = m_dIzz_NoRota;
    const double dIyz = m_dIyz_NoRota;

    // Mean values of d = (d1, d2) and h = (h1, h2) over an element.
    struct Fluxes
    {
        double d1, d2, h1, h2;
    };
    // With R = y² - z² and Q = 2yz, both vectors are linear in R and Q. When dIyz is zero they
    // reduce to d = Iyy * (R, Q) and h = Izz * (Q, -R). The same lambda serves the loads and the
    // energy terms, which keeps the two consistent.
    auto fluxes = [&](size_t e) {
        const MonomialMeans& mean = m_vecMeansNoRota[e];
        const double dR = mean.yy - mean.zz;
        const double dQ = 2.0 * mean.yz;
        return Fluxes{dIyy * dR - dIyz * dQ, dIyz * dR + dIyy * dQ, -dIyz * dR + dIzz * dQ, -dIzz * dR - dIyz * dQ};
    };

    Eigen::MatrixXd matFPsi = Eigen::MatrixXd::Zero(m_nNodeNum, 1);
    Eigen::MatrixXd matFPhi = Eigen::MatrixXd::Zero(m_nNodeNum, 1);
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ele& element = m_vecEle[e];
        const ElementGeometry geometry(m_vecNodeNoRota, element);
        const Fluxes flux = fluxes(e);
        const double dArea = geometry.CornerArea();
        double loadPsi[3];
        double loadPhi[3];
        for (int i = 0; i < 3; ++i)
        {
            // Corner load from the flux f against the shape function's
            // gradient and the moment of the shape function.
            auto load = [&](double dF1, double dF2, double dMoment) {
                // One division by 2 belongs to the factor dNu / 2 of the flux, the other comes
                // from integrating a constant slope over the triangle.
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

    // SolveLoad overwrites its argument with the solution, while the energies below need the loads
    // as well, so copies are solved.
    Eigen::MatrixXd matPsi = matFPsi;
    Eigen::MatrixXd matPhi = matFPhi;
    if (!SolveLoad(matPsi) || !SolveLoad(matPhi))
        return false;

    double dSy = 0.0;
    double dSz = 0.0;
    double dSyz = 0.0;
    double dQuartic = 0.0;
    for (size_t e = 0; e < m_vecEle.size(); ++e)
    {
        const ElementGeometry geometry(m_vecNodeNoRota, m_vecEle[e]);
        const Fluxes flux = fluxes(e);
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
        // The coupling term takes each function against the flux of the other one, hence two
        // products where dSy and dSz have one.
        dSyz += dWeight * dNu / 2.0 * (gradientDot(psi, flux.h1, flux.h2) + gradientDot(phi, flux.d1, flux.d2));
        const MonomialMeans& mean = m_vecMeansNoRota[e];
        // The sum y⁴ + 2y²z² + z⁴ is (y² + z²)², which equals R² + Q². The squared length of d is
        // therefore (Iyy² + Iyz²) times it, and that of h is (Izz² + Iyz²) times it.
        dQuartic += dWeight * m_vecDelta[e] * (mean.yyyy + 2.0 * mean.yyzz + mean.zzzz);
    }

    const double dNu2 = dNu * dNu / 4.0;
    auto kappa = [&](const Eigen::MatrixXd& matSolution, const Eigen::MatrixXd& matLoad, double dS, double dI) {
        // Expands the integral of |grad(u) - dNu / 2 * f|². The solution times its load stands for
        // the squared gradient, dS for the mixed term, and the quartic for the squared flux, with
        // dNu² / 4 from squaring dNu / 2.
        return (matSolution.transpose() * matLoad)(0, 0) - 2.0 * dS + dNu2 * (dI * dI + dIyz * dIyz) * dQuartic;
    };
    const double dKappaY = kappa(matPsi, matFPsi, dSy, dIyy);
    const double dKappaZ = kappa(matPhi, matFPhi, dSz, dIzz);
    // In the product of d and h the RQ terms cancel, which leaves -Iyz * (Iyy + Izz) * (R² + Q²).
    double dKappaYZ = (matFPsi.transpose() * matPhi)(0, 0) - dSyz - dNu2 * dIyz * (dIyy + dIzz) * dQuartic;

    // The energy integrals scale with the seventh power of the area; so does
    // the guard, so that a small section is not refused for being small.
    const double dGuard = kShearEnergyGuard * std::pow(m_dSizeScale, 7);
    if (std::abs(dKappaY) < dGuard || std::abs(dKappaZ) < dGuard)
        return false;
    // A section without coupling, such as a symmetric one, would divide by about zero. The guard
    // value makes the coupling area very large but finite instead of failing the call.
    if (std::abs(dKappaYZ) < dGuard)
        dKappaYZ = dGuard;

    // The square of this term is of length to the sixteenth power and the energies of the
    // fourteenth, so each quotient is an area.
    const double dDeltaS = 2.0 * (1.0 + dNu) * (dIyy * dIzz - dIyz * dIyz);
    dAsY = dDeltaS * dDeltaS / dKappaY * kAreaScale;
    dAsZ = dDeltaS * dDeltaS / dKappaZ * kAreaScale;
    dAsYZ = dDeltaS * dDeltaS / dKappaYZ * kAreaScale;
    return true;
}

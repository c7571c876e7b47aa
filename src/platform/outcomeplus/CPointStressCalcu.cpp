#include "platform/outcomeplus/CPointStressCalcu.h"

#include <cmath>

namespace {

constexpr double PointStressCalcuZero = 1e-30;

bool PointStressCalcuIsZero(double value) { return std::fabs(value) < PointStressCalcuZero; }

// M·lever / I; false when the term is needed and I is zero.
bool PointStressCalcuBending(double moment, double lever, double inertia, double& out) {
    out = 0.0;
    if (PointStressCalcuIsZero(moment) || PointStressCalcuIsZero(lever)) return true;
    if (PointStressCalcuIsZero(inertia)) return false;
    out = moment * lever / inertia;
    return true;
}

// V·S / (I·b); false when the term is needed and I·b is zero.
bool PointStressCalcuShear(double shear, double moment, double inertia, double width, double& out) {
    out = 0.0;
    if (PointStressCalcuIsZero(shear) || PointStressCalcuIsZero(moment)) return true;
    if (PointStressCalcuIsZero(inertia * width)) return false;
    out = shear * moment / (inertia * width);
    return true;
}

double PointStressCalcuVertical(const CPointStressCalcu::Sigmacyz& prestress) {
    const double spread = prestress.b * prestress.sv;
    if (PointStressCalcuIsZero(spread)) return 0.0;
    return prestress.alpha * prestress.n * prestress.sigmape * prestress.Apy / spread;
}

// B·ω / Iω (Pa from N·m², m², m⁶); false when the term is needed and Iω is
// zero.
bool PointStressCalcuWarping(const CPointStressCalcu::EleWarpPara& warping, double& out) {
    out = 0.0;
    const double bimoment = warping.vecPara.empty() ? 0.0 : warping.vecPara.front();
    return PointStressCalcuBending(bimoment, warping.w, warping.Iww, out);
}

}  // namespace

bool CPointStressCalcu::GetPointStress(const EleF& forces, const Sigmacyz& kind0, const Sigmacyz& kind1,
                                       const SectionPara& section, PointStress& result, int pointFlag,
                                       const EleWarpPara& warping, const EleF&) {
    const CSecPara& whole = section.SecP;
    if (PointStressCalcuIsZero(whole.m_dArea) || PointStressCalcuIsZero(section.EleMatE)) return false;
    double byMy = 0.0;
    double byMz = 0.0;
    if (!PointStressCalcuBending(forces.MY, section.z, whole.m_dIy, byMy) ||
        !PointStressCalcuBending(forces.MZ, section.y, whole.m_dIz, byMz)) {
        return false;
    }
    double warpingStress = 0.0;
    if (!PointStressCalcuWarping(warping, warpingStress)) return false;
    PointStress out;
    const double ratio = section.SecMatE / section.EleMatE;
    out.warpSigmaX = ratio * warpingStress;
    out.selfSigmaX = section.SecMatE * section.SelfStrain;
    out.sigmaX = ratio * (forces.FX / whole.m_dArea + byMy + byMz) + out.selfSigmaX;
    if (pointFlag == 0) {
        if (!PointStressCalcuShear(forces.FZ, section.Sy, whole.m_dIz, section.by, out.tauz) ||
            !PointStressCalcuShear(forces.FY, section.Sz, whole.m_dIz, section.bz, out.tauy)) {
            return false;
        }
        out.torsionTaux = section.Kty * forces.MX;
        out.torsionTauy = section.Ktz * forces.MX;
        out.sigmaZ = PointStressCalcuVertical(kind0) + PointStressCalcuVertical(kind1);
    }
    result = out;
    return true;
}

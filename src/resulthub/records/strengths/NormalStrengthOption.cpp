#include "resulthub/records/strengths/NormalStrengthOption.h"

#include <algorithm>
#include <cmath>

#include "resulthub/permit/SafetyFactors.h"
#include "resulthub/records/strengths/NormalStrength.h"

namespace {

constexpr double NormalStrengthOptionTiny = 1e-30;
// A design moment this small (N·m) has no side: the check's stand-in for a
// zero force, 0.0011 N·m, is one.
constexpr double NormalStrengthOptionNoMoment = 0.01;
// No safety factor is reported above this.
constexpr double NormalStrengthOptionMaxFactor = 100.0;
// The mortar strength from which the masonry factor alpha stays at its
// least value, and alpha at none and at that strength.
constexpr double NormalStrengthOptionMortarLimit = 5.0;
constexpr double NormalStrengthOptionAlphaAtNone = 0.013;
constexpr double NormalStrengthOptionAlphaAtLimit = 0.002;

}  // namespace

namespace VnData {

double NormalStrengthOption::CalcRangeSafeFactor(double a, double b, double c) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    double factor = NormalStrengthOptionMaxFactor;
    if (lo * hi <= 0.0) {
        // The range holds zero: the factor to the nearer end on the side of
        // the design value.
        if (std::fabs(c) < NormalStrengthOptionTiny) c = c >= 0.0 ? NormalStrengthOptionTiny : -NormalStrengthOptionTiny;
        factor = lo * c > 0.0 ? lo / c : NormalStrengthOptionMaxFactor;
        factor = hi * c > 0.0 ? std::min(factor, hi / c) : std::min(NormalStrengthOptionMaxFactor, factor);
    } else if (std::fabs(hi - lo) < NormalStrengthOptionTiny && std::fabs(hi) < NormalStrengthOptionTiny) {
        factor = NormalStrengthOptionMaxFactor;
    } else if (std::fabs(hi - lo) < NormalStrengthOptionTiny) {
        // Equal resistances of one sign: the ratio on their side, else
        // nothing resists.
        factor = hi * c > 0.0 ? std::fabs(hi / c) : 0.0;
    } else {
        const double upper =
            std::fabs(hi - c) < NormalStrengthOptionTiny ? NormalStrengthOptionMaxFactor : 1.0 + (hi - c) / (hi - lo);
        const double lower =
            std::fabs(c - lo) < NormalStrengthOptionTiny ? NormalStrengthOptionMaxFactor : 1.0 + (c - lo) / (hi - lo);
        factor = std::min(upper, lower);
    }
    return std::min(factor, NormalStrengthOptionMaxFactor);
}

void NormalStrengthOption::CalcSafeFactor(NormalStrength& strength, bool first) const {
    if (m_bMomentForm) {
        // The resistance is compared with the moment the check held: the
        // amplified one where the check found one, so that the factor and
        // the verdict come from the same comparison.
        const double design = first ? m_dDesignMy : m_dDesignMz;
        const double amplified = first ? strength.m_MyMagnified : strength.m_MzMagnified;
        const double moment = std::fabs(amplified) >= NormalStrengthOptionTiny ? amplified : design;
        const double a = first ? strength.m_My1 : strength.m_Mz1;
        const double b = first ? strength.m_My2 : strength.m_Mz2;
        double& factor = first ? strength.m_dSafetyX : strength.m_dSafetyY;
        if (std::fabs(moment) < NormalStrengthOptionTiny) {
            // An axial member (no moment in the plane) is judged on its
            // axial force, 5.3.1: its factor is that of N, never the
            // placeholder of a moment it does not carry.
            factor = std::fabs(m_dDesignN) < NormalStrengthOptionTiny
                         ? NormalStrengthOptionMaxFactor
                         : CalcRangeSafeFactor(first ? strength.m_N1 : strength.m_N1_90,
                                               first ? strength.m_N2 : strength.m_N2_90, m_dDesignN);
            return;
        }
        factor = CalcRangeSafeFactor(a, b, moment);
        // A moment rounded to none may lie on either side: the weaker side
        // governs.
        if (std::fabs(design) <= NormalStrengthOptionNoMoment)
            factor = std::min(factor, CalcRangeSafeFactor(a, b, -moment));
        return;
    }
    if (std::fabs(m_dDesignN) < NormalStrengthOptionTiny) {
        strength.m_dSafetyX = NormalStrengthOptionMaxFactor;
        return;
    }
    strength.m_dSafetyX = CalcRangeSafeFactor(strength.m_N1, strength.m_N2, m_dDesignN);
    strength.m_dSafetyY = CalcRangeSafeFactor(strength.m_N1_90, strength.m_N2_90, m_dDesignN);
}

void NormalStrengthOption::CalcSafeFactor(NormalStrength& strength) const {
    CalcSafeFactor(strength, true);
    CalcSafeFactor(strength, false);
}

void NormalStrengthOption::CalcSurplusFactor(NormalStrength& strength, bool first) const {
    double& factor = first ? strength.m_dSafetyX : strength.m_dSafetyY;
    if (m_bMomentForm) {
        const double moment = first ? m_dDesignMy : m_dDesignMz;
        factor = std::fabs(moment) < NormalStrengthOptionTiny
                     ? NormalStrengthOptionMaxFactor
                     : (first ? _CalcStressSafeFactor1(strength.m_My1, strength.m_My2, moment)
                              : _CalcStressSafeFactor1(strength.m_Mz1, strength.m_Mz2, moment));
        return;
    }
    factor = std::fabs(m_dDesignN) < NormalStrengthOptionTiny
                 ? NormalStrengthOptionMaxFactor
                 : (first ? _CalcStressSafeFactor1(strength.m_N1, strength.m_N2, m_dDesignN)
                          : _CalcStressSafeFactor1(strength.m_N1_90, strength.m_N2_90, m_dDesignN));
}

unsigned NormalStrengthOption::GetOption() const {
    unsigned option = 0;
    for (int i = 0; i < 3; ++i) {
        if (m_nSwitch[i] == 0) option |= 1u << i;
    }
    return option;
}

double NormalStrengthOption::GetAlpha() const {
    const double mortar = m_dAlphaInput;
    if (std::fabs(mortar) < NormalStrengthOptionTiny) return NormalStrengthOptionAlphaAtNone;
    if (mortar >= NormalStrengthOptionMortarLimit) return NormalStrengthOptionAlphaAtLimit;
    return NormalStrengthOptionAlphaAtNone +
           (NormalStrengthOptionAlphaAtLimit - NormalStrengthOptionAlphaAtNone) * mortar / NormalStrengthOptionMortarLimit;
}

double NormalStrengthOption::GetSlenderRation() const {
    return m_bSlenderness ? m_dSpan * 1000.0 / m_dSectionHeight : 0.0;
}

bool NormalStrengthOption::IsVarySection(double tolerance) const {
    return std::fabs(std::cbrt(m_dEndValue[1] / m_dEndValue[0]) - 1.0) > tolerance;
}

void NormalStrengthOption::SetShapeFactor(int shape) {
    if (shape == 3 || shape == 4) {
        m_dShapeFactor = 3.5;
    } else if (shape == 6) {
        m_dShapeFactor = 2.5;
    } else {
        m_dShapeFactor = 8.0;
    }
}

void NormalStrengthOption::SetgamaBeta(int masonryKind) {
    switch (masonryKind) {
        case 0: m_dGammaBeta = 1.1; break;
        case 1:
        case 2: m_dGammaBeta = 1.3; break;
        case 3:
        case 4: m_dGammaBeta = 1.0; break;
        default: break;
    }
}

void NormalStrengthOption::FillFixedFlag(int mode, int& fixN, int& fixMy, int& fixMz) {
    switch (mode) {
        case 0: fixN = 1, fixMy = 0, fixMz = 0; break;
        case 1: fixN = 0, fixMy = 0, fixMz = 0; break;
        case 2: fixN = 0, fixMy = 1, fixMz = 1; break;
        default: fixN = 1, fixMy = 1, fixMz = 1; break;
    }
}

void NormalStrengthOption::FillFixedFlag(bool fixAxial) {
    FillFixedFlag(fixAxial ? 0 : 1, m_nSwitch[0], m_nSwitch[1], m_nSwitch[2]);
}

}  // namespace VnData

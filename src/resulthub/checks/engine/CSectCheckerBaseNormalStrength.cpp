// The extraction of the section engines' ultimate results into the
// normal-strength record. The engines count forces with the opposite sign
// and lengths in metres: every force and resistance changes sign on the
// way back and every height is scaled to millimetres.
#include <algorithm>
#include <cmath>
#include <utility>

#include "modelkeeper/cases/VnMessage.h"
#include "codes/profiles/CSectionBase.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/records/strengths/NormalStrengthOption.h"
#include "resulthub/checks/engine/CSectCheckerBase.h"

namespace {

// Key components closer than this are equal.
constexpr double NormalStrengthExtractKeyTolerance = 1e-6;
constexpr double NormalStrengthExtractMillimetres = 1000.0;
// Two resistance points of N, My, Mz.
constexpr std::size_t NormalStrengthExtractCapacitySize = 6;

// The two resistance points of one plane in the program's sign.
struct NormalStrengthExtractPlane {
    double n1 = 0.0;
    double m1 = 0.0;
    double n2 = 0.0;
    double m2 = 0.0;
};

struct NormalStrengthExtractPoint {
    double n = 0.0;
    double my = 0.0;
    double mz = 0.0;
};

NormalStrengthExtractPlane NormalStrengthExtractPlanePoints(const std::vector<double>& capacity) {
    return {-capacity[0], -capacity[1], -capacity[3], -capacity[4]};
}

bool NormalStrengthExtractKeepOrder(const std::vector<double>& key1, const std::vector<double>& key2) {
    return key2.empty() || CSectCheckerBase::IsStrengthKeyGreater(key1, key2);
}

// The plane key of a point: its moment when the strength is a moment, else
// its axial force; the railway editions order by the other one next.
std::vector<double> NormalStrengthExtractPlaneKey(const VnData::NormalStrengthOption& option, double n, double m,
                                                  bool railway) {
    const int fixN = option.m_nSwitch[0];
    const int fixM = option.m_nSwitch[1];
    std::vector<double> key;
    if (option.m_bMomentForm)
        CSectCheckerBase::BuildStrengthKey(fixM, railway ? fixN : 1, 1, m, n, 0.0, key);
    else
        CSectCheckerBase::BuildStrengthKey(fixN, railway ? fixM : 1, 1, n, m, 0.0, key);
    return key;
}

std::vector<double> NormalStrengthExtractSpaceKey(const VnData::NormalStrengthOption& option,
                                                  const NormalStrengthExtractPoint& point) {
    const int* fix = option.m_nSwitch;
    std::vector<double> key;
    if (option.m_bMomentForm)
        CSectCheckerBase::BuildStrengthKey(fix[1], fix[2], fix[0], point.my, point.mz, point.n, key);
    else
        CSectCheckerBase::BuildStrengthKey(fix[0], fix[1], fix[2], point.n, point.my, point.mz, key);
    return key;
}

bool NormalStrengthExtractPlaneSwaps(const VnData::NormalStrengthOption& option,
                                     const NormalStrengthExtractPlane& plane, bool railway) {
    return !NormalStrengthExtractKeepOrder(NormalStrengthExtractPlaneKey(option, plane.n1, plane.m1, railway),
                                           NormalStrengthExtractPlaneKey(option, plane.n2, plane.m2, railway));
}

// Stores a plane's points, point 1 first unless they change places.
void NormalStrengthExtractStorePlane(VnData::NormalStrength& strength, int angle,
                                     const NormalStrengthExtractPlane& plane, bool swap) {
    double& n1 = angle == 0 ? strength.m_N1 : strength.m_N1_90;
    double& n2 = angle == 0 ? strength.m_N2 : strength.m_N2_90;
    double& m1 = angle == 0 ? strength.m_My1 : strength.m_Mz1;
    double& m2 = angle == 0 ? strength.m_My2 : strength.m_Mz2;
    n1 = swap ? plane.n2 : plane.n1;
    m1 = swap ? plane.m2 : plane.m1;
    n2 = swap ? plane.n1 : plane.n2;
    m2 = swap ? plane.m1 : plane.m2;
}

// Both points of a biaxial result; whether they changed places.
bool NormalStrengthExtractStoreSpace(const VnData::NormalStrengthOption& option, const std::vector<double>& capacity,
                                     VnData::NormalStrength& strength) {
    const NormalStrengthExtractPoint p1{-capacity[0], -capacity[1], -capacity[2]};
    const NormalStrengthExtractPoint p2{-capacity[3], -capacity[4], -capacity[5]};
    const bool swap = !NormalStrengthExtractKeepOrder(NormalStrengthExtractSpaceKey(option, p1),
                                                      NormalStrengthExtractSpaceKey(option, p2));
    const NormalStrengthExtractPoint& first = swap ? p2 : p1;
    const NormalStrengthExtractPoint& second = swap ? p1 : p2;
    strength.m_N1 = first.n;
    strength.m_My1 = first.my;
    strength.m_Mz1 = first.mz;
    strength.m_N2 = second.n;
    strength.m_My2 = second.my;
    strength.m_Mz2 = second.mz;
    return swap;
}

// The reduction factors, the force-state kinds and the amplification
// factors of both directions, whatever the plane.
template <typename Record>
void NormalStrengthExtractStates(const Record& record, VnData::NormalStrength& strength) {
    if (record.phi.size() == 2) {
        strength.m_dAxialReduction[0] = record.phi[0];
        strength.m_dAxialReduction[1] = record.phi[1];
    }
    strength.m_nForceTypeX = record.ytype;
    strength.m_nForceTypeY = record.ztype;
    strength.m_dMomentFactor[0] = record.etay;
    strength.m_dMomentFactor[1] = record.etaz;
}

// The e0 and h (mm) the plane's η was worked with (5.3.9), where it was;
// a plane without η keeps them at 0, which the reports leave out.
template <typename Record>
void NormalStrengthExtractEtaFigures(const Record& record, VnData::NormalStrength& strength, int angle) {
    if constexpr (requires { record.etaE0; }) {
        if (record.etaE0 <= 0.0) return;
        const int direction = angle == 0 ? 0 : 1;
        strength.m_dInitEccentricity[direction] = record.etaE0 * NormalStrengthExtractMillimetres;
        strength.m_dHeight[direction] = record.etaH * NormalStrengthExtractMillimetres;
    }
}

// The compression-zone heights of both directions from the first two
// heights, fewer when the list is shorter.
void NormalStrengthExtractZoneHeights(const std::vector<double>& heights, VnData::NormalStrength& strength) {
    const std::size_t count = std::min<std::size_t>(heights.size(), 2);
    for (std::size_t i = 0; i < count; ++i)
        strength.m_dCompressHeight[i] = heights[i] * NormalStrengthExtractMillimetres;
}

// The railway editions' total heights, from a list of exactly two.
void NormalStrengthExtractTotalHeights(const std::vector<double>& heights, VnData::NormalStrength& strength) {
    if (heights.size() != 2) return;
    strength.m_dHeight[0] = heights[0] * NormalStrengthExtractMillimetres;
    strength.m_dHeight[1] = heights[1] * NormalStrengthExtractMillimetres;
}

template <typename Record>
void NormalStrengthExtractPlaneFlags(const Record& record, VnData::NormalStrength& strength, int angle) {
    (angle == 0 ? strength.m_bOK : strength.m_bOK_90) = record.isfailure ? 0 : 1;
    (angle == 0 ? strength.m_bCalculated : strength.m_bCalculated90) = record.status != 1 ? 1 : 0;
}

template <typename Record>
void NormalStrengthExtractSpaceFlags(const Record& record, VnData::NormalStrength& strength) {
    strength.m_bOK = record.isfailure ? 0 : 1;
    strength.m_bCalculated = strength.m_bCalculated90 = record.status != 1 ? 1 : 0;
}

// The design forces a plane was checked under; the moment's amplified
// form starts as the moment itself until the amplification analysis
// replaces it.
void NormalStrengthExtractPlaneForces(const VnData::NormalStrengthOption& option, VnData::NormalStrength& strength,
                                      int angle) {
    if (angle == 0) {
        strength.m_N0 = option.m_dDesignN;
        strength.m_My = strength.m_MyMagnified = option.m_dDesignMy;
    } else {
        strength.m_N90 = option.m_dDesignN;
        strength.m_Mz = strength.m_MzMagnified = option.m_dDesignMz;
    }
}

// The 1985 and 2004 highway plane extraction; whether the points changed
// places.
template <typename Record>
bool NormalStrengthExtractHighwayPlane(Record& record, const VnData::NormalStrengthOption& option,
                                       VnData::NormalStrength& strength, int angle) {
    bool swap = false;
    if (record.capacity.size() == NormalStrengthExtractCapacitySize) {
        const NormalStrengthExtractPlane plane = NormalStrengthExtractPlanePoints(record.capacity);
        swap = NormalStrengthExtractPlaneSwaps(option, plane, false);
        NormalStrengthExtractStorePlane(strength, angle, plane, swap);
        option.CalcSafeFactor(strength, angle == 0);
        NormalStrengthExtractPlaneForces(option, strength, angle);
    }
    NormalStrengthExtractStates(record, strength);
    strength.m_dH0[0] = strength.m_dH0[1] = record.h0 * NormalStrengthExtractMillimetres;
    NormalStrengthExtractEtaFigures(record, strength, angle);
    if (angle == 0) NormalStrengthExtractZoneHeights(record.height, strength);
    NormalStrengthExtractPlaneFlags(record, strength, angle);
    return swap;
}

template <typename Record>
void NormalStrengthExtractRailwayPlane(Record& record, const VnData::NormalStrengthOption& option,
                                       VnData::NormalStrength& strength, int angle) {
    if (record.capacity.size() == NormalStrengthExtractCapacitySize) {
        const NormalStrengthExtractPlane plane = NormalStrengthExtractPlanePoints(record.capacity);
        NormalStrengthExtractStorePlane(strength, angle, plane, NormalStrengthExtractPlaneSwaps(option, plane, true));
        option.CalcSafeFactor(strength, angle == 0);
    }
    NormalStrengthExtractStates(record, strength);
    NormalStrengthExtractTotalHeights(record.height, strength);
    const int direction = angle == 0 ? 0 : 1;
    strength.m_dHs[direction] = record.hs * NormalStrengthExtractMillimetres;
    strength.m_dHp[direction] = record.hp * NormalStrengthExtractMillimetres;
    if (angle == 0) NormalStrengthExtractZoneHeights(record.height, strength);
    NormalStrengthExtractPlaneFlags(record, strength, angle);
}

// The highway biaxial extraction; whether the points changed places.
template <typename Record>
bool NormalStrengthExtractHighwaySpace(Record& record, const VnData::NormalStrengthOption& option,
                                       VnData::NormalStrength& strength) {
    bool swap = false;
    if (record.capacity.size() == NormalStrengthExtractCapacitySize) {
        swap = NormalStrengthExtractStoreSpace(option, record.capacity, strength);
        strength.m_N0 = option.m_dDesignN;
        strength.m_My = option.m_dDesignMy;
        strength.m_Mz = option.m_dDesignMz;
        strength.m_nStrengthType = option.m_bMomentForm;
        option.CalcSafeFactor(strength);
    }
    NormalStrengthExtractStates(record, strength);
    // The effective height (m like every engine length) is h0, not the
    // section's height h.
    strength.m_dH0[0] = strength.m_dH0[1] = record.h0 * NormalStrengthExtractMillimetres;
    NormalStrengthExtractZoneHeights(record.height, strength);
    NormalStrengthExtractSpaceFlags(record, strength);
    return swap;
}

template <typename Record>
void NormalStrengthExtractRailwaySpace(Record& record, const VnData::NormalStrengthOption& option,
                                       VnData::NormalStrength& strength) {
    strength.m_nStrengthType = option.m_bMomentForm;
    if (record.capacity.size() == NormalStrengthExtractCapacitySize) {
        NormalStrengthExtractStoreSpace(option, record.capacity, strength);
        option.CalcSafeFactor(strength);
    }
    NormalStrengthExtractStates(record, strength);
    NormalStrengthExtractTotalHeights(record.height, strength);
    NormalStrengthExtractZoneHeights(record.height, strength);
    NormalStrengthExtractSpaceFlags(record, strength);
}

// Whether the design value lies between the two resistances.
bool NormalStrengthExtractWithin(double design, double a, double b) {
    const double tolerance = NormalStrengthExtractKeyTolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
    return design >= std::min(a, b) - tolerance && design <= std::max(a, b) + tolerance;
}

}  // namespace

void CSectCheckerBase::BuildStrengthKey(int skip1, int skip2, int skip3, double value1, double value2, double value3,
                                        std::vector<double>& key) {
    key.clear();
    if (skip1 == 0) key.push_back(value1);
    if (skip2 == 0) key.push_back(value2);
    if (skip3 == 0) key.push_back(value3);
}

bool CSectCheckerBase::IsStrengthKeyGreater(const std::vector<double>& key1, const std::vector<double>& key2) {
    if (key1.empty() || key2.empty()) return false;
    const std::size_t count = std::min(key1.size(), key2.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!VnMath::IsNearZero(key1[i] - key2[i], NormalStrengthExtractKeyTolerance)) return key1[i] > key2[i];
    }
    return false;
}

bool CSectCheckerBase::ExtractStrengthRes2D_JTG_85(Jtj0231985res_ultimate& ultimate,
                                                   const VnData::NormalStrengthOption& option,
                                                   VnData::NormalStrength& strength, int angle) const {
    return NormalStrengthExtractHighwayPlane(ultimate, option, strength, angle);
}

bool CSectCheckerBase::ExtractStrengthRes2D_JTG(JTGD622004res_ultimate& ultimate,
                                                const VnData::NormalStrengthOption& option,
                                                VnData::NormalStrength& strength, int angle) const {
    return NormalStrengthExtractHighwayPlane(ultimate, option, strength, angle);
}

void CSectCheckerBase::ExtractStrengthRes2D_JTG_2018(JTG33622018res_ultimate& ultimate,
                                                     JTG33622018res_crackMoment& crack,
                                                     const VnData::NormalStrengthOption& option,
                                                     VnData::NormalStrength& strength, int angle) const {
    if (ultimate.capacity.size() == NormalStrengthExtractCapacitySize) {
        const NormalStrengthExtractPlane plane = NormalStrengthExtractPlanePoints(ultimate.capacity);
        const bool swap = NormalStrengthExtractPlaneSwaps(option, plane, false);
        NormalStrengthExtractStorePlane(strength, angle, plane, swap);
        // The report prints the forces of the check beside its resistances,
        // whatever the edition.
        NormalStrengthExtractPlaneForces(option, strength, angle);
        double mcr1 = 0.0;
        double mcr2 = 0.0;
        if (crack.moments.size() == 2) {
            mcr1 = -crack.moments[0];
            mcr2 = -crack.moments[1];
        }
        if (!m_strOutFolder.IsEmpty()) {
            VnPrint("N1=%G, My1=%G, Mcr1=%G\n", plane.n1, plane.m1, mcr1);
            VnPrint("N2=%G, My2=%G, Mcr2=%G\n", plane.n2, plane.m2, mcr2);
        }
        // A crack analysis that failed leaves the crack moments as they were.
        if (crack.status == analyzeSuccess) {
            if (swap) std::swap(mcr1, mcr2);
            (angle == 0 ? strength.m_Mcr1 : strength.m_Mcr1_90) = mcr1;
            (angle == 0 ? strength.m_Mcr2 : strength.m_Mcr2_90) = mcr2;
        }
    }
    NormalStrengthExtractStates(ultimate, strength);
    NormalStrengthExtractEtaFigures(ultimate, strength, angle);
    if (angle == 0) NormalStrengthExtractZoneHeights(ultimate.height, strength);
    NormalStrengthExtractPlaneFlags(ultimate, strength, angle);
}

void CSectCheckerBase::ExtractStrengthRes2D_TB(TB1000232005res_PCUltimate& ultimate,
                                               const VnData::NormalStrengthOption& option,
                                               VnData::NormalStrength& strength, int angle) const {
    NormalStrengthExtractRailwayPlane(ultimate, option, strength, angle);
}

void CSectCheckerBase::ExtractStrengthRes2D_TB2018(CR93002018res_Ultimate& ultimate,
                                                   const VnData::NormalStrengthOption& option,
                                                   VnData::NormalStrength& strength, int angle) const {
    NormalStrengthExtractRailwayPlane(ultimate, option, strength, angle);
}

bool CSectCheckerBase::ExtractStrengthRes3D_JTG_85(Jtj0231985res_ultimate& ultimate,
                                                   const VnData::NormalStrengthOption& option,
                                                   VnData::NormalStrength& strength) const {
    return NormalStrengthExtractHighwaySpace(ultimate, option, strength);
}

bool CSectCheckerBase::ExtractStrengthRes3D_JTG(JTGD622004res_ultimate& ultimate,
                                                const VnData::NormalStrengthOption& option,
                                                VnData::NormalStrength& strength) const {
    return NormalStrengthExtractHighwaySpace(ultimate, option, strength);
}

void CSectCheckerBase::ExtractStrengthRes3D_JTG_2018(JTG33622018res_ultimate& ultimate,
                                                     const VnData::NormalStrengthOption& option,
                                                     VnData::NormalStrength& strength) const {
    NormalStrengthExtractHighwaySpace(ultimate, option, strength);
}

void CSectCheckerBase::ExtractStrengthRes3D_TB(TB1000232005res_PCUltimate& ultimate,
                                               const VnData::NormalStrengthOption& option,
                                               VnData::NormalStrength& strength) const {
    NormalStrengthExtractRailwaySpace(ultimate, option, strength);
}

void CSectCheckerBase::ExtractStrengthRes3D_TB2018(CR93002018res_Ultimate& ultimate,
                                                   const VnData::NormalStrengthOption& option,
                                                   VnData::NormalStrength& strength) const {
    NormalStrengthExtractRailwaySpace(ultimate, option, strength);
}

// The seismic record says nothing of failure: the design force passes when
// each of its free components lies between the two resistance points.
void CSectCheckerBase::ExtractStrengthRes2D_B0201_2008(JTGTB02012008res_ultimate& ultimate,
                                                       const VnData::NormalStrengthOption& option,
                                                       VnData::NormalStrength& strength, int angle) const {
    bool within = false;
    if (ultimate.capacity.size() == NormalStrengthExtractCapacitySize) {
        const NormalStrengthExtractPlane plane = NormalStrengthExtractPlanePoints(ultimate.capacity);
        NormalStrengthExtractStorePlane(strength, angle, plane, NormalStrengthExtractPlaneSwaps(option, plane, false));
        const double moment = angle == 0 ? option.m_dDesignMy : option.m_dDesignMz;
        within = (option.m_nSwitch[0] || NormalStrengthExtractWithin(option.m_dDesignN, plane.n1, plane.n2)) &&
                 (option.m_nSwitch[1] || NormalStrengthExtractWithin(moment, plane.m1, plane.m2));
    }
    const bool computed = ultimate.status != 1;
    const bool passes = ultimate.status == analyzeSuccess && within;
    (angle == 0 ? strength.m_bOK : strength.m_bOK_90) = passes ? 1 : 0;
    (angle == 0 ? strength.m_bCalculated : strength.m_bCalculated90) = computed ? 1 : 0;
}

void CSectCheckerBase::ExtractStrengthRes3D_B0201_2008(JTGTB02012008res_ultimate& ultimate,
                                                       const VnData::NormalStrengthOption& option,
                                                       VnData::NormalStrength& strength) const {
    bool within = false;
    if (ultimate.capacity.size() == NormalStrengthExtractCapacitySize) {
        NormalStrengthExtractStoreSpace(option, ultimate.capacity, strength);
        strength.m_nStrengthType = option.m_bMomentForm;
        const int* fix = option.m_nSwitch;
        within = (fix[0] || NormalStrengthExtractWithin(option.m_dDesignN, strength.m_N1, strength.m_N2)) &&
                 (fix[1] || NormalStrengthExtractWithin(option.m_dDesignMy, strength.m_My1, strength.m_My2)) &&
                 (fix[2] || NormalStrengthExtractWithin(option.m_dDesignMz, strength.m_Mz1, strength.m_Mz2));
    }
    strength.m_bOK = ultimate.status == analyzeSuccess && within ? 1 : 0;
    strength.m_bCalculated = ultimate.status != 1 ? 1 : 0;
}

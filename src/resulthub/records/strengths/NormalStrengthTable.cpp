// The table form of a normal-strength result that the host reads: the
// resistances, compression-zone heights and safety factors of one end, and
// the values of one tube of a concrete-filled tube section.
#include <algorithm>

#include "resulthub/permit/SafetyFactors.h"
#include "resulthub/records/strengths/NormalStrength.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"

namespace VnData {

namespace {

constexpr int kColumnCount = 27;
constexpr int kValueRow = 0;
constexpr int kPermitRow = 2;
constexpr int kSafetyRow = 3;
constexpr int kPassRow = 4;
// A compression zone that is not judged: no value, and a permitted height
// of 0.1 m that the table shows in its place.
constexpr double kNoZoneValue = -1e30;
constexpr double kNoZonePermit = 0.1;
constexpr double kMillimetresPerMetre = 1000.0;

// The lesser of a pair of which a zero stands for a missing one.
double SmallerNonZero(double a, double b) {
    if (a == 0.0) return b;
    if (b == 0.0) return a;
    return std::min(a, b);
}

double LargerNonZero(double a, double b) {
    if (a == 0.0) return b;
    if (b == 0.0) return a;
    return std::max(a, b);
}

double Flag(bool pass) { return pass ? 1.0 : 0.0; }

void SetColumn(NodeSimpleEffect& effect, int column, double value, int pass) {
    effect.SetData(kValueRow, column, value);
    effect.SetData(kPassRow, column, Flag(pass != 0));
}

// The compression zone of one direction, judged only in pure bending.
void SetZone(NodeSimpleEffect& effect, int column, int forceKind, double height, double permitted) {
    const bool bending = forceKind == FORCE_PURE_BENDING;
    effect.SetData(kValueRow, column, bending ? height / kMillimetresPerMetre : kNoZoneValue);
    effect.SetData(kPermitRow, column, bending ? permitted / kMillimetresPerMetre : kNoZonePermit);
    effect.SetData(kPassRow, column, bending ? Flag(permitted > height) : 1.0);
}

// The lesser ratio of the resistances to the cracking moments at both
// resisting points.
double CrackingRatio(const NodeSimpleEffect& effect, int first, int firstCrack, int second, int secondCrack) {
    const double r1 = _CalcStrengthSafeFactor(effect.GetData(kValueRow, first), effect.GetData(kValueRow, firstCrack),
                                              0.0, false);
    const double r2 = _CalcStrengthSafeFactor(effect.GetData(kValueRow, second),
                                              effect.GetData(kValueRow, secondCrack), 0.0, false);
    return r2 <= r1 ? r2 : r1;
}

template <class Map>
bool Lookup(const Map& map, int tube, typename Map::mapped_type& out) {
    const auto found = map.find(tube);
    if (found == map.end()) return false;
    out = found->second;
    return true;
}

void SetIfFound(NodeSimpleEffect& effect, int column, const std::map<int, double>& map, int tube) {
    double value = 0.0;
    if (Lookup(map, tube, value)) effect.SetData(kValueRow, column, value);
}

void SetPassIfFound(NodeSimpleEffect& effect, int column, const std::map<int, int>& map, int tube) {
    int pass = 0;
    if (Lookup(map, tube, pass)) effect.SetData(kPassRow, column, Flag(pass != 0));
}

// reachedPasses: the permitted eccentricity itself counts as within.
void FillTube(const NormalStrength& strength, NodeSimpleEffect& effect, int tube, bool reachedPasses) {
    NormalStrength::Eccentricity eccentricity;
    if (Lookup(strength.m_mapEccentricity, tube, eccentricity)) {
        const double permit = eccentricity.m_dPermit;
        const auto within = [&](double e) { return reachedPasses ? permit >= e : permit > e; };
        effect.SetData(kValueRow, 14, eccentricity.m_dX);
        effect.SetData(kValueRow, 15, eccentricity.m_dY);
        effect.SetData(kPermitRow, 14, permit);
        effect.SetData(kPermitRow, 15, permit);
        effect.SetData(kPassRow, 14, Flag(within(eccentricity.m_dX)));
        effect.SetData(kPassRow, 15, Flag(within(eccentricity.m_dY)));
    }
    SetIfFound(effect, 16, strength.m_mapStableCapacityNy, tube);
    SetIfFound(effect, 17, strength.m_mapStableCapacityNz, tube);
    SetIfFound(effect, 18, strength.m_mapInitStress, tube);
    SetIfFound(effect, 19, strength.m_mapCapacityNy, tube);
    SetIfFound(effect, 20, strength.m_mapCapacityNz, tube);
    SetPassIfFound(effect, 16, strength.m_mapSNyOK, tube);
    SetPassIfFound(effect, 17, strength.m_mapSNzOK, tube);
    SetPassIfFound(effect, 19, strength.m_mapNyOK, tube);
    SetPassIfFound(effect, 20, strength.m_mapNzOK, tube);
}

}  // namespace

void NormalStrength::FillSimpleEffect(NodeSimpleEffect& effect) const {
    effect.Resize(kColumnCount, true);
    SetColumn(effect, 0, SmallerNonZero(m_N1, m_N2), m_bOK);
    SetColumn(effect, 1, SmallerNonZero(m_My1, m_My2), m_bOK);
    SetColumn(effect, 2, SmallerNonZero(m_Mz1, m_Mz2), m_bOK_90);
    SetColumn(effect, 3, SmallerNonZero(m_Mcr1, m_Mcr2), m_bMcrOK);
    SetColumn(effect, 6, LargerNonZero(m_N1, m_N2), m_bOK);
    SetColumn(effect, 7, LargerNonZero(m_My1, m_My2), m_bOK);
    SetColumn(effect, 8, LargerNonZero(m_Mz1, m_Mz2), m_bOK_90);
    SetColumn(effect, 9, LargerNonZero(m_Mcr1, m_Mcr2), m_bMcrOK);
    SetZone(effect, 12, m_nForceTypeX, m_dCompressHeight[0], m_dPermitCompressHeight[0]);
    SetZone(effect, 13, m_nForceTypeY, m_dCompressHeight[1], m_dPermitCompressHeight[1]);
    effect.SetData(kValueRow, 21, m_dSafetyX);
    SetColumn(effect, 22, SmallerNonZero(m_N1_90, m_N2_90), m_bOK_90);
    SetColumn(effect, 23, LargerNonZero(m_N1_90, m_N2_90), m_bOK_90);
    SetColumn(effect, 24, SmallerNonZero(m_Mcr1_90, m_Mcr2_90), m_bMcrOK);
    SetColumn(effect, 25, LargerNonZero(m_Mcr1_90, m_Mcr2_90), m_bMcrOK);
    effect.SetData(kValueRow, 26, m_dSafetyY);
    effect.SetData(kSafetyRow, 3, CrackingRatio(effect, 1, 3, 7, 9));
    effect.SetData(kSafetyRow, 24, CrackingRatio(effect, 2, 24, 8, 25));
}

void NormalStrength::FillSNandEC(NodeSimpleEffect& effect) const { FillTube(*this, effect, 1, false); }

void NormalStrength::FillSNandEC(NodeSimpleEffect& effect, int tube) const { FillTube(*this, effect, tube, true); }

void ElementNormalStrength::FillSimpleEffect(ElementSimpleEffect& effect) const {
    m_Left.FillSimpleEffect(effect.m_Left);
    m_Right.FillSimpleEffect(effect.m_Right);
}

void ElementNormalStrength::FillSNandEC(ElementSimpleEffect& effect) const {
    m_Left.FillSNandEC(effect.m_Left);
    m_Right.FillSNandEC(effect.m_Right);
}

void ElementNormalStrength::FillSNandEC(ElementSimpleEffect& effect, int tube) const {
    m_Left.FillSNandEC(effect.m_Left, tube);
    m_Right.FillSNandEC(effect.m_Right, tube);
}

}  // namespace VnData

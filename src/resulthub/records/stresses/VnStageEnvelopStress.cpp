#include "resulthub/records/stresses/VnStageEnvelopStress.h"

#include <algorithm>
#include <cmath>

#include "resulthub/records/containers/UnbuiltForm.h"
#include "resulthub/stress/CVnStressPointSection.h"
#include "resulthub/stress/SteelBarElasticStress.h"

namespace VnData {

void VnStageEnvelopStress::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStageEnvelopStress::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

namespace {

const VnSubSectEnvelopStress* FindSubSection(const std::map<CString, VnStructEnvelopStress>& combs,
                                             unsigned element, const CString& comb, bool left, int subSection) {
    const auto structure = combs.find(comb);
    if (structure == combs.end()) return nullptr;
    const auto found = structure->second.m_mapElement.find(static_cast<int>(element));
    if (found == structure->second.m_mapElement.end()) return nullptr;
    const VnSectEnvelopStress& end = left ? found->second.m_Left : found->second.m_Right;
    const auto sub = end.m_mapSubSect.find(subSection);
    return sub == end.m_mapSubSect.end() ? nullptr : &sub->second;
}

// A governing entry counts when its point lies in the section.
bool TakeCharacterPoint(const VnCharacterPoint& entry, const CVnStressPointSection* section, CString& point,
                        VnPointEnvelopStress& out) {
    if (!section || entry.first <= 0 || entry.first > static_cast<int>(section->m_vecPoint.size())) return false;
    section->GetPointName(entry.first, point);
    out = entry.second;
    return true;
}

}  // namespace

bool VnStageEnvelopStress::Find(const CVnStressPointSection* section, unsigned element, const CString& comb,
                                bool left, bool max, int subSection, CString& point,
                                VnPointEnvelopStress& out) const {
    const VnSubSectEnvelopStress* sub = FindSubSection(m_mapComb, element, comb, left, subSection);
    if (!sub) return false;
    using Edge = VnSubSectEnvelopStress;
    if (point == "TOP") return TakeCharacterPoint(sub->m_CharacterPoint[max ? Edge::kTopMax : Edge::kTopMin],
                                                  section, point, out);
    if (point == "BOT") return TakeCharacterPoint(sub->m_CharacterPoint[max ? Edge::kBottomMax : Edge::kBottomMin],
                                                  section, point, out);
    if (point.IsEmpty() || point == "ALL") {
        return TakeCharacterPoint(sub->m_CharacterPoint[max ? Edge::kWholeMax : Edge::kWholeMin], section, point, out);
    }
    if (!section) return false;
    const std::map<int, VnPointEnvelopStress>& entries = max ? sub->m_mapMaxSigmaX : sub->m_mapMinSigmaX;
    const auto found = entries.find(section->FindPointID(point, subSection));
    if (found == entries.end()) return false;
    out = found->second;
    return true;
}

bool VnStageEnvelopStress::FindSteelStress(unsigned element, const CString& comb, bool left, int subSection,
                                           Vn::STEEL_POSITION position, SteelBarElasticStress& out) const {
    const VnSubSectEnvelopStress* sub = FindSubSection(m_mapComb, element, comb, left, subSection);
    if (!sub || sub->m_mapSteel.empty()) return false;
    auto found = sub->m_mapSteel.end();
    if (position == Vn::STEEL_POSITION_ANY) {
        // The lowest entry; of equal ones the first position.
        found = std::min_element(sub->m_mapSteel.begin(), sub->m_mapSteel.end(), [](const auto& a, const auto& b) {
            return a.second.m_dValue < b.second.m_dValue;
        });
    } else {
        found = sub->m_mapSteel.find(static_cast<int>(position));
        if (found == sub->m_mapSteel.end()) return false;
    }
    out.m_dStress = found->second.m_dValue;
    out.m_nStage = found->second.m_nStage;
    out.m_ePosition = static_cast<Vn::STEEL_POSITION>(found->first);
    return true;
}

}  // namespace VnData

namespace VnData {

namespace {

// Smaller by more than this the minimum of a later end replaces the one held.
constexpr double kTendonStressMargin = 0.01;
constexpr double kSameStress = 1e-30;

struct TendonCandidate {
    int stage = 0;
    int element = 0;  // signed: negative for a left end; 0 while none is held
    double value = 0.0;
};

bool Replaces(const TendonCandidate& candidate, const TendonCandidate& best) {
    if (best.element == 0) return true;
    if (best.value - candidate.value > kTendonStressMargin) return true;
    return std::abs(best.value - candidate.value) <= kSameStress &&
           std::abs(candidate.element) < std::abs(best.element);
}

}  // namespace

bool VnStructEnvelopStress::GetTendonStressMax(unsigned tendon, int& stage, int& element, double& value) const {
    TendonCandidate best;
    for (const auto& [id, ends] : m_mapElement) {
        for (bool left : {true, false}) {
            const std::map<int, VnPointEnvelopStress>& minima = (left ? ends.m_Left : ends.m_Right).m_mapMinTendon;
            const auto found = minima.find(static_cast<int>(tendon));
            if (found == minima.end()) continue;
            const TendonCandidate candidate{found->second.m_nStage, left ? -id : id, found->second.m_dValue};
            if (Replaces(candidate, best)) best = candidate;
        }
    }
    stage = best.stage;
    element = best.element;
    value = best.value;
    return true;
}

bool VnStageEnvelopStress::GetTendonStressMax(unsigned tendon, int& stage, int& element, double& value,
                                              const CString& comb) const {
    const auto found = m_mapComb.find(comb);
    return found != m_mapComb.end() && found->second.GetTendonStressMax(tendon, stage, element, value);
}

}  // namespace VnData

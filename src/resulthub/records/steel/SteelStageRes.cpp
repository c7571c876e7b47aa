#include "resulthub/records/steel/SteelStageRes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "resulthub/records/stresses/SteelPlateEnvelopStress.h"

namespace VnData {

namespace {

// The web maps of the stability check: the factor or permitted spacing,
// the normal stress or diaphragm spacing, the shear stress and whether the
// shear counts.
constexpr int kWebFirst = 0;
constexpr int kWebSecond = 1;
constexpr int kWebShear = 2;
constexpr int kWebShearEffective = 3;
// A stored shear flag above this marks the web's shear as effective.
constexpr double kShearEffectiveFlag = 0.1;
// The companion values an envelope of the web stability keeps room for.
constexpr std::size_t kWebExtraCount = 5;

struct Candidate {
    CString name;
    double value = 0.0;
    double normalPart = 0.0;
    double shearPart = 0.0;
};

double WebValue(const std::map<CString, double>& map, const CString& web) {
    const auto entry = map.find(web);
    return entry != map.end() ? entry->second : 0.0;
}

bool IsMaximum(int selector) { return selector % 2 != 0; }

}  // namespace

bool SteelSectRes::Find(const CString& point, int kind, double& value) const {
    const auto entry = m_mapPointStress.find(point);
    if (entry == m_mapPointStress.end()) return false;
    value = entry->second.GetValue(kind, true);
    return true;
}

bool SteelSectRes::FindEnvelop(bool max, const CString& point, int kind, SteelPlateEnvelopStress& env) const {
    if (kind == STEEL_WEB_STABILITY) {
        env.m_vecExtra.resize(kWebExtraCount, 0.0);
        bool first = true;
        for (const auto& [web, value] : m_mapWebCheck[kWebFirst]) {
            if (!first && !(max ? value > env.m_dValue : value < env.m_dValue)) continue;
            first = false;
            env.m_dValue = value;
            env.m_strName = web;
            const auto normal = m_mapWebCheck[kWebSecond].find(web);
            if (normal != m_mapWebCheck[kWebSecond].end()) env.m_vecExtra[0] = normal->second;
            const auto shear = m_mapWebCheck[kWebShear].find(web);
            if (shear != m_mapWebCheck[kWebShear].end()) env.m_vecExtra[1] = shear->second;
        }
        return true;
    }
    std::vector<Candidate> candidates;
    for (const auto& [name, stress] : m_mapPointStress) {
        Candidate candidate;
        candidate.name = name;
        if (env.m_nSide == -1) {
            if (!env.IsBelowAxis(name)) continue;
            candidate.value = stress.GetValue(kind, true);
            if (kind == STEEL_STABILITY) {
                const double governing = stress.GetValue(kind, max);
                candidate.value =
                    std::fabs(governing) > std::fabs(stress.m_dStabilityY) ? governing : stress.m_dStabilityY;
            }
        } else if (env.m_nSide == 1) {
            if (!env.IsAboveAxis(name)) continue;
            candidate.value = stress.GetValue(kind, true);
        } else {
            if (!point.IsEmpty() && name != point) continue;
            if (name.IsEmpty() && kind != STEEL_STABILITY) continue;
            candidate.value = stress.GetValue(kind, max);
        }
        if (kind == STEEL_EQUIVALENT) {
            candidate.normalPart = stress.GetValue(STEEL_EQUIV_NORMAL, true);
            candidate.shearPart = stress.GetValue(STEEL_EQUIV_SHEAR, true);
        }
        candidates.push_back(candidate);
    }
    if (candidates.empty()) return false;
    const auto key = [kind](const Candidate& candidate) {
        return kind == STEEL_STABILITY ? std::fabs(candidate.value) : candidate.value;
    };
    const auto before = [&key](const Candidate& a, const Candidate& b) { return key(a) < key(b); };
    const Candidate& chosen = max ? *std::max_element(candidates.begin(), candidates.end(), before)
                                  : *std::min_element(candidates.begin(), candidates.end(), before);
    env.m_strName = chosen.name;
    env.m_dValue = chosen.value;
    if (kind == STEEL_EQUIVALENT) env.m_vecExtra = {chosen.normalPart, chosen.shearPart};
    return true;
}

double SteelSectRes::GetCompStability() const {
    const auto entry = m_mapPointStress.find(CString());
    return entry != m_mapPointStress.end() ? entry->second.m_dStabilityZ : 0.0;
}

bool SteelSectRes::GetMinWebThicknessCheck(CString& web, WebThickness& check) const {
    const auto smallest = std::min_element(m_mapWebThickness.begin(), m_mapWebThickness.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
    if (smallest == m_mapWebThickness.end()) return false;
    web = smallest->first;
    check = smallest->second;
    return true;
}

bool SteelSectRes::GetMaxTransRibGapCheck(CString& web, TransRibGap& check) const {
    // TransRibGap orders the larger scale first.
    const auto largest = std::min_element(m_mapTransRibGap.begin(), m_mapTransRibGap.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (largest == m_mapTransRibGap.end()) return false;
    web = largest->first;
    check = largest->second;
    return true;
}

void SteelSectRes::GetSteelPlateWebMaxCheck(CString& web, double& first, double& second, double& shear,
                                            double& fourth, bool& effective) const {
    first = second = shear = fourth = 0.0;
    effective = true;
    std::set<CString> webs;
    for (int map = kWebFirst; map <= kWebShear; ++map) {
        for (const auto& entry : m_mapWebCheck[map]) webs.insert(entry.first);
    }
    if (webs.empty()) return;
    const auto value = [this](int map, const CString& name) { return WebValue(m_mapWebCheck[map], name); };
    const auto spacingRatio = [&value](const CString& name) {
        return OrderingRatio(value(kWebFirst, name), value(kWebSecond, name));
    };
    const bool factorForm = m_nWebCheckForm == 1;
    // The factor form governs by the largest factor, the spacing form by the
    // smallest ratio; a web whose ratio is not a number never governs.
    auto governing = webs.begin();
    for (auto candidate = webs.begin(); candidate != webs.end(); ++candidate) {
        if (factorForm) {
            if (value(kWebFirst, *candidate) >= value(kWebFirst, *governing)) governing = candidate;
        } else if (std::isnan(spacingRatio(*governing)) || spacingRatio(*candidate) < spacingRatio(*governing)) {
            governing = candidate;
        }
    }
    web = *governing;
    first = value(kWebFirst, web);
    second = value(kWebSecond, web);
    shear = value(kWebShear, web);
    if (!factorForm) {
        const auto flag = m_mapWebCheck[kWebShearEffective].find(web);
        effective = flag != m_mapWebCheck[kWebShearEffective].end() && flag->second > kShearEffectiveFlag;
    }
}

double SteelSectRes::GetBarStress(int slab, int position, bool& found) const {
    found = false;
    const auto entry = m_mapBarStress.find(slab);
    return entry != m_mapBarStress.end() ? entry->second.GetStress(position, found) : 0.0;
}

bool SteelSectRes::GetConStress(int slab, int point, double& value) const {
    const auto entry = m_mapConcreteStress.find(slab);
    return entry != m_mapConcreteStress.end() && entry->second.GetStress(point, value);
}

bool SteelElementRes::Find(const CString& point, int kind, double& left, double& right) const {
    const bool foundLeft = m_resLeft.Find(point, kind, left);
    const bool foundRight = m_resRight.Find(point, kind, right);
    return foundLeft || foundRight;
}

bool SteelElementRes::FindEnvelop(bool left, bool max, const CString& point, int kind,
                                  SteelPlateEnvelopStress& env) const {
    const SteelSectRes& section = GetSection(left);
    SteelPlateEnvelopStress found = env;
    if (section.FindEnvelop(max, point, kind, found) &&
        (env.m_nIndex == -1 || (max ? found.m_dValue > env.m_dValue : found.m_dValue < env.m_dValue))) {
        env = found;
    }
    env.m_bByValue = section.m_nWebCheckForm == 1;
    return true;
}

bool SteelStructRes::IsValid() const {
    return std::any_of(m_mapElement.begin(), m_mapElement.end(),
                       [](const auto& entry) { return entry.second.IsValid(); });
}

bool SteelStructRes::Find(unsigned element, const CString& point, int kind, double& left, double& right) const {
    const auto entry = m_mapElement.find(element);
    return entry != m_mapElement.end() && entry->second.Find(point, kind, left, right);
}

bool SteelStructRes::FindEnvelop(unsigned element, bool left, bool max, const CString& point,
                                 SteelPlateEnvelopStress& env) const {
    const auto entry = m_mapElement.find(element);
    return entry != m_mapElement.end() && entry->second.FindEnvelop(left, max, point, env.m_nStressType, env);
}

double SteelStructRes::GetCompStability(unsigned element, bool left) const {
    const auto entry = m_mapElement.find(element);
    return entry != m_mapElement.end() ? entry->second.GetSection(left).GetCompStability() : 0.0;
}

const SteelSectRes* SteelStructRes::GetSteelPlateCheck(unsigned element, bool left) const {
    const auto entry = m_mapElement.find(element);
    return entry != m_mapElement.end() ? &entry->second.GetSection(left) : nullptr;
}

bool SteelStageRes::IsDataValid() const {
    return std::any_of(m_mapStruct.begin(), m_mapStruct.end(),
                       [](const auto& entry) { return entry.second.IsValid(); });
}

const SteelStructRes* SteelStageRes::Find(int key) const {
    const auto entry = m_mapStruct.find(static_cast<unsigned char>(key));
    return entry != m_mapStruct.end() ? &entry->second : nullptr;
}

bool SteelStageRes::Find(unsigned element, int key, const CString& point, bool left, SteelPlateStress& out) const {
    const SteelStructRes* structure = Find(key);
    if (!structure) return false;
    bool found = false;
    const auto ask = [&](int kind, double& value) {
        double leftValue = 0.0;
        double rightValue = 0.0;
        if (!structure->Find(element, point, kind, leftValue, rightValue)) return;
        value = left ? leftValue : rightValue;
        found = true;
    };
    ask(STEEL_NORMAL, out.m_dNormal);
    ask(STEEL_SHEAR, out.m_dShear);
    ask(STEEL_EQUIVALENT, out.m_dEquivalent[0]);
    ask(STEEL_STABILITY, out.m_dStability);
    ask(STEEL_INIT_NORMAL, out.m_dInitNormal);
    ask(STEEL_INIT_SHEAR, out.m_dInitShear);
    return found;
}

bool SteelStageRes::FindEnvelop(unsigned element, bool left, int selector, const CString& point,
                                SteelPlateEnvelopStress& env) const {
    const bool maximum = IsMaximum(selector);
    if (!point.IsEmpty()) {
        const SteelStructRes* structure = Find(selector);
        return structure && structure->FindEnvelop(element, left, maximum, point, env);
    }
    std::vector<SteelPlateEnvelopStress> found;
    for (const auto& entry : m_mapStruct) {
        if (!entry.second.FindEnvelop(element, left, maximum, point, env)) continue;
        env.m_bByValue = true;
        found.push_back(env);
    }
    if (found.empty()) return false;
    std::stable_sort(found.begin(), found.end());
    env = maximum ? found.back() : found.front();
    return true;
}

const SteelSectRes* SteelStageRes::GetSteelCheck(int key, unsigned element, bool left) const {
    const SteelStructRes* structure = Find(key);
    return structure ? structure->GetSteelPlateCheck(element, left) : nullptr;
}

double SteelStageRes::GetCompStability(unsigned element, bool left) const {
    bool any = false;
    double smallest = 0.0;
    for (const auto& entry : m_mapStruct) {
        const double value = entry.second.GetCompStability(element, left);
        smallest = any ? std::min(smallest, value) : value;
        any = true;
    }
    return smallest;
}

}  // namespace VnData

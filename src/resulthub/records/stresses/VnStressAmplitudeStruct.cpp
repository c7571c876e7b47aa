#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

// Fatigue ranges reaching into a section in tension count half again.
constexpr double kTensionFactor = 1.5;

// The end of the element in every selector that holds it.
std::vector<const VnStressAmplitudeSect*> EndsOf(
    const std::array<std::map<int, VnStressAmplitudeElement>, VnStressAmplitudeStruct::kSelectorCount>& selectors,
    unsigned element, bool left) {
    std::vector<const VnStressAmplitudeSect*> ends;
    for (const auto& elements : selectors) {
        const auto found = elements.find(static_cast<int>(element));
        if (found != elements.end()) ends.push_back(left ? &found->second.m_Left : &found->second.m_Right);
    }
    return ends;
}

}  // namespace

bool VnStressAmplitudeSect::GetAmplitude(int point, double& stress) const {
    for (const auto& [id, value] : m_mapAmplitude) {
        if (id != point && id != -point) continue;
        stress = value;
        return true;
    }
    stress = 0.0;
    return false;
}

void VnStressAmplitudeStruct::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStressAmplitudeStruct::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool VnStressAmplitudeStruct::GetPointAmplitude(unsigned element, bool left, int point, double& amplitude) const {
    amplitude = 0.0;
    // (stress, in tension) of every selector holding the element.
    std::vector<std::pair<double, bool>> stresses;
    bool found = false;
    for (const VnStressAmplitudeSect* end : EndsOf(m_mapElement, element, left)) {
        double stress = 0.0;
        if (end->GetAmplitude(point, stress)) found = true;
        stresses.emplace_back(stress, end->m_nTension == 1);
    }
    if (!found) return false;
    std::stable_sort(stresses.begin(), stresses.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    amplitude = stresses.back().first - stresses.front().first;
    if (stresses.front().second || stresses.back().second) amplitude *= kTensionFactor;
    return true;
}

double VnStressAmplitudeStruct::GetMaxAmplitude(unsigned element, bool left) const {
    std::set<int> points;
    for (const VnStressAmplitudeSect* end : EndsOf(m_mapElement, element, left)) {
        for (const auto& entry : end->m_mapAmplitude) {
            if (entry.first > 0) points.insert(entry.first);
        }
    }
    double largest = 0.0;
    bool any = false;
    for (int point : points) {
        double amplitude = 0.0;
        if (!GetPointAmplitude(element, left, point, amplitude)) continue;
        if (!any || amplitude > largest) largest = amplitude;
        any = true;
    }
    return largest;
}

}  // namespace VnData

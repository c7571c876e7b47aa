#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/SlotMaps.h"
#include "resulthub/records/containers/TwoSidedRecord.h"

namespace VnData {

namespace {

// Fatigue ranges reaching into a section in tension count half again.
constexpr double kTensionFactor = 1.5;
constexpr double kZeroDivisor = 1e-30;
// The least stored size of a section and of an element.
constexpr std::size_t kSectionBytes = sizeof(unsigned long long) + 2 * sizeof(double) + sizeof(int);
constexpr std::size_t kAmplitudeElementBytes = sizeof(int) + 2 * kSectionBytes;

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

const auto& AmplitudeSectFields() {
    using record_fields::Field;
    using Sect = VnStressAmplitudeSect;
    static const auto table =
        record_fields::Fields(Field("m_mapAmplitude", &Sect::m_mapAmplitude), Field("m_dFirst", &Sect::m_dFirst),
                              Field("m_dSecond", &Sect::m_dSecond), Field("m_nTension", &Sect::m_nTension));
    return table;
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

void VnStressAmplitudeSect::GetTendonIDList(std::set<int>& ids) const {
    for (const auto& entry : m_mapAmplitude) {
        if (entry.first > 0) ids.insert(entry.first);
    }
}

double VnStressAmplitudeSect::GetMaxAmplitude(int /*flag*/) const {
    double largest = 0.0;
    for (const auto& entry : m_mapAmplitude) largest = std::max(largest, std::fabs(entry.second));
    return largest;
}

double VnStressAmplitudeSect::GetScale() const {
    return std::fabs(m_dSecond) <= kZeroDivisor ? 0.0 : m_dFirst / m_dSecond;
}

void VnStressAmplitudeSect::Print() const {
    for (const auto& [id, stress] : m_mapAmplitude) {
        VnPrint("<Point ID=\"%d\" Value=\"%G\" Tension=\"%d\"/>\n", id, stress, m_nTension);
    }
}

void VnStressAmplitudeSect::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, AmplitudeSectFields());
}

// Points the block does not name keep their ranges.
bool VnStressAmplitudeSect::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, AmplitudeSectFields());
}

void VnStressAmplitudeElement::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

void VnStressAmplitudeElement::Write(CVnBlockFile* file) const { vncontainer::WriteBothSides(file, m_Left, m_Right); }

bool VnStressAmplitudeElement::Read(CVnBlockFile* file) { return vncontainer::ReadBothSides(file, m_Left, m_Right); }

void VnStressAmplitudeStruct::Write(CVnBlockFile* file) const { vncontainer::WriteSlotMaps(file, m_mapElement); }

void VnStressAmplitudeStruct::Read(CVnBlockFile* file) { vncontainer::ReadSlotMaps(file, m_mapElement, kAmplitudeElementBytes); }

void VnStressAmplitudeStruct::Print() const { vncontainer::PrintSlotMaps(m_mapElement); }

bool VnStressAmplitudeStruct::GetMaxHoopGap(unsigned element, bool left, double& first, double& second) const {
    const VnStressAmplitudeSect* governing = nullptr;
    for (const VnStressAmplitudeSect* end : EndsOf(m_mapElement, element, left)) {
        if (!governing || end->GetScale() > governing->GetScale()) governing = end;
    }
    if (!governing) return false;
    first = governing->m_dFirst;
    second = governing->m_dSecond;
    return true;
}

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
    for (const VnStressAmplitudeSect* end : EndsOf(m_mapElement, element, left)) end->GetTendonIDList(points);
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

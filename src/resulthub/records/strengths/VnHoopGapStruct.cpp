#include "resulthub/records/strengths/VnHoopGapStruct.h"

#include <cmath>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/SlotMaps.h"

namespace VnData {

namespace {

// A divisor this close to zero stands for an end without an allowed spacing.
constexpr double kZeroDivisor = 1e-30;
constexpr std::size_t kElementBytes = 4 * sizeof(double);

const auto& HoopGapSectFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_dGap", &VnHoopGapSect::m_dGap), Field("m_dMaxGap", &VnHoopGapSect::m_dMaxGap));
    return table;
}

const auto& HoopGapElementFields() {
    using record_fields::Field;
    static const auto table =
        record_fields::Fields(Field("m_Left", &VnHoopGapElement::m_Left), Field("m_Right", &VnHoopGapElement::m_Right));
    return table;
}

}  // namespace

double VnHoopGapSect::GetScale() const { return std::fabs(m_dMaxGap) <= kZeroDivisor ? 0.0 : m_dGap / m_dMaxGap; }

void VnHoopGapElement::Print() const {
    VnPrint("<截面 Hoop_L=\"%G\" HoopMax_L=\"%G\" Hoop_R=\"%G\" HoopMax_R=\"%G\" />\n", m_Left.m_dGap, m_Left.m_dMaxGap,
            m_Right.m_dGap, m_Right.m_dMaxGap);
}

void VnHoopGapSect::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, HoopGapSectFields());
}

bool VnHoopGapSect::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, HoopGapSectFields());
}

void VnHoopGapElement::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, HoopGapElementFields());
}

// All or nothing: a short block leaves both ends as they were.
bool VnHoopGapElement::Read(CVnBlockFile* file) {
    VnHoopGapElement read = *this;
    if (!record_fields::ReadBlockFields(file, read, HoopGapElementFields())) return false;
    *this = read;
    return true;
}

void VnHoopGapStruct::Write(CVnBlockFile* file) const { vncontainer::WriteSlotMaps(file, m_mapElement); }

void VnHoopGapStruct::Read(CVnBlockFile* file) {
    vncontainer::ReadSlotMaps(file, m_mapElement, sizeof(int) + kElementBytes);
}

void VnHoopGapStruct::Print() const { vncontainer::PrintSlotMaps(m_mapElement); }

bool VnHoopGapStruct::GetMaxHoopGap(unsigned element, bool left, double& gap, double& maxGap) const {
    const VnHoopGapSect* governing = nullptr;
    for (const auto& elements : m_mapElement) {
        const auto found = elements.find(static_cast<int>(element));
        if (found == elements.end()) continue;
        const VnHoopGapSect& end = left ? found->second.m_Left : found->second.m_Right;
        if (!governing || *governing < end) governing = &end;
    }
    if (!governing) return false;
    gap = governing->m_dGap;
    maxGap = governing->m_dMaxGap;
    return true;
}

}  // namespace VnData

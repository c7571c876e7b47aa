#include "resulthub/records/strengths/VnHoopGapStruct.h"

#include <cmath>
#include <limits>

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

namespace {

// An end left at zero spacing and zero allowed spacing (no tension there)
// has no scale: it ranks below every end that has one.
double Rank(const VnHoopGapSect& end) {
    const double scale = end.GetScale();
    return std::isnan(scale) ? -std::numeric_limits<double>::infinity() : scale;
}

}  // namespace

double VnHoopGapSect::GetScale() const { return m_dGap / m_dMaxGap; }

void VnHoopGapStruct::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnHoopGapStruct::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool VnHoopGapStruct::GetMaxHoopGap(unsigned element, bool left, double& gap, double& maxGap) const {
    const VnHoopGapSect* governing = nullptr;
    for (const auto& elements : m_mapElement) {
        const auto found = elements.find(static_cast<int>(element));
        if (found == elements.end()) continue;
        const VnHoopGapSect& end = left ? found->second.m_Left : found->second.m_Right;
        // The first of equal scales governs.
        if (!governing || Rank(end) > Rank(*governing)) governing = &end;
    }
    if (!governing) return false;
    gap = governing->m_dGap;
    maxGap = governing->m_dMaxGap;
    return true;
}

}  // namespace VnData

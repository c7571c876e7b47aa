#include "resulthub/records/StageTendonResult.h"

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

void StageTendonResult::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StageTendonResult::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

double StageTendonResult::GetLayerShear(const CString& component, int node, int subSection) const {
    const auto found = m_mapLayerShears.find(component);
    return found == m_mapLayerShears.end() ? 0.0 : found->second.GetLayerShear(node, subSection);
}

}  // namespace VnData

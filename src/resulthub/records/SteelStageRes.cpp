#include "resulthub/records/SteelStageRes.h"

#include <algorithm>

#include "resulthub/records/UnbuiltForm.h"

namespace VnData {

bool SteelStructRes::IsValid() const {
    return std::any_of(m_mapElement.begin(), m_mapElement.end(),
                       [](const auto& entry) { return entry.second.IsValid(); });
}

void SteelStageRes::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void SteelStageRes::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool SteelStageRes::IsDataValid() const {
    return std::any_of(m_mapResult.begin(), m_mapResult.end(),
                       [](const auto& entry) { return entry.second.IsValid(); });
}

}  // namespace VnData

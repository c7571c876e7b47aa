#include "resulthub/steelcheck/VnStageSectionTendons.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnStageSectionTendons::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStageSectionTendons::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

const VnElementSectTendon* VnStageSectionTendons::Find(unsigned element) const {
    const auto found = m_mapElement.find(element);
    return found == m_mapElement.end() ? nullptr : &found->second;
}

}  // namespace VnData

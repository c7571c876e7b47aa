#include "resulthub/records/effects/StructEccentricity.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void StructEccentricity::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void StructEccentricity::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool StructEccentricity::Find(int selector, unsigned element, ElementEccentricity& out) const {
    if (selector < 1 || selector > static_cast<int>(m_mapElement.size())) return false;
    const std::map<int, ElementEccentricity>& elements = m_mapElement[static_cast<std::size_t>(selector - 1)];
    const auto found = elements.find(static_cast<int>(element));
    if (found == elements.end()) return false;
    out = found->second;
    return true;
}

}  // namespace VnData

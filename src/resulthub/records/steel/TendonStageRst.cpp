#include "resulthub/records/steel/TendonStageRst.h"

#include <climits>

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void TendonStageRst::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void TendonStageRst::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool TendonElementRst::GetStress(bool left, unsigned tendon, TendonPointRst& out) const {
    if (tendon > static_cast<unsigned>(INT_MAX)) return false;
    const std::map<int, TendonPointRst>& section = left ? m_mapLeft : m_mapRight;
    const auto found = section.find(static_cast<int>(tendon));
    if (found == section.end()) return false;
    out = found->second;
    return true;
}

bool TendonStageRst::GetStress(unsigned element, bool left, unsigned tendon, TendonPointRst& out) const {
    if (element > static_cast<unsigned>(INT_MAX)) return false;
    const auto found = m_mapElement.find(static_cast<int>(element));
    return found != m_mapElement.end() && found->second.GetStress(left, tendon, out);
}

}  // namespace VnData

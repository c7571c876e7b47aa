#include "resulthub/records/seismic/HingeYieldSurface.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void HingeYieldSurface::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void HingeYieldSurface::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool HingeYieldSurface::IsDataValid() const {
    return !m_mapTimeHistory.empty() || !m_mapPushover[0].empty() || !m_mapPushover[1].empty();
}

}  // namespace VnData

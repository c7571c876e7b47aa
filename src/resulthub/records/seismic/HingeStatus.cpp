#include "resulthub/records/seismic/HingeStatus.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void HingeStatus::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void HingeStatus::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool HingeStatus::Find(const CString& pushover, AllowedRotatePoints& out) const {
    const auto found = m_mapAllowed.find(pushover);
    if (found == m_mapAllowed.end()) return false;
    out = found->second;
    return true;
}

bool HingeStatus::FindHinge(const CString& pushover, const CString& hinge, AllowedRotatePoints& out) const {
    const auto points = m_mapAllHinge.find(pushover);
    if (points == m_mapAllHinge.end()) return false;
    const auto found = points->second.find(hinge);
    if (found == points->second.end()) return false;
    out = found->second;
    return true;
}

}  // namespace VnData

#include "resulthub/records/effects/VnStageSupportDisEngaging.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnStageSupportDisEngaging::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnStageSupportDisEngaging::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

bool VnStageSupportDisEngaging::Find(unsigned support, VnSupportDisEngaging& out) const {
    for (const VnSupportDisEngaging& record : m_vecSupport) {
        if (record.m_nSupportID != static_cast<int>(support)) continue;
        out = record;
        return true;
    }
    return false;
}

}  // namespace VnData

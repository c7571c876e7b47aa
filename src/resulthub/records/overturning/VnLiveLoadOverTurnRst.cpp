#include "resulthub/records/overturning/VnLiveLoadOverTurnRst.h"

#include "resulthub/records/containers/UnbuiltForm.h"

namespace VnData {

void VnLiveLoadOverTurnRst::Write(CVnBlockFile* file) const { RefuseUnbuiltForm(file, *this, true); }

void VnLiveLoadOverTurnRst::Read(CVnBlockFile* file) { RefuseUnbuiltForm(file, *this, false); }

const VnOverTurnSingleRst* VnLiveLoadOverTurnRst::Find(const CString& axis, const CString& liveLoad) const {
    for (const VnOverTurnItem& item : m_vecBody) {
        if (item.m_strName != axis) continue;
        const auto found = item.m_mapLiveLoad.find(liveLoad);
        if (found != item.m_mapLiveLoad.end()) return &found->second;
    }
    return nullptr;
}

}  // namespace VnData

#include "resulthub/results/forces/SupportRsts.h"

#include "platform/afx/CString.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/effects/NodeEffectResults.h"

namespace VnData {

bool SupportRsts::Find(unsigned int id, SupportRst& out) const {
    const auto found = m_mapSupport.find(static_cast<int>(id));
    if (found == m_mapSupport.end()) return false;
    out = found->second;
    return true;
}

void SupportRsts::To(bool force, NodeEffectResults& out) const {
    out.Clear();
    for (const auto& [id, record] : m_mapSupport) {
        NodeEffect effect;
        record.To(force, effect);
        out.Set(id, effect, CString());
    }
}

}  // namespace VnData

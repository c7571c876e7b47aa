#include "modelkeeper/component/CVND_Component.h"

#include "modelkeeper/component/CVND_BlockInst.h"
#include "modelkeeper/component/CVND_Segment.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/hostlink/HostLink.h"

CVND_Segment* CVND_Component::GetSegment(const CString& name, unsigned id) const {
    for (const auto& segment : m_vecSegment) {
        if (segment && segment->m_strName == name) return segment.get();
    }
    if (id >= 1 && id <= m_vecSegment.size()) {
        // Segment ids normally follow the places: try the place first.
        if (const auto& placed = m_vecSegment[id - 1]; placed && placed->m_nID == id) return placed.get();
        for (const auto& segment : m_vecSegment) {
            if (segment && segment->m_nID == id) return segment.get();
        }
    }
    VnHostMessage(hostlink::kMessageError, "构件\"%s\"段\"%s\"不存在。", m_strName.GetString(), name.GetString());
    return nullptr;
}

CVND_BlockInst* CVND_Component::GetBlockInst(const CString& name) const {
    for (const auto& block : m_vecBlockInst) {
        if (block && block->m_strName == name) return block.get();
    }
    return nullptr;
}

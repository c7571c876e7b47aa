#include "modelkeeper/component/CVND_CompNode.h"

#include "modelkeeper/component/CVND_Component.h"

CVND_SectionInst* CVND_CompNode::GetSectionInst(int side) const {
    if (!m_pComponent || m_vecCompSection.empty()) return nullptr;
    const unsigned id = side == 0 && m_vecCompSection.size() >= 2 ? m_vecCompSection[1] : m_vecCompSection[0];
    return m_pComponent->GetSectionInst(id);
}

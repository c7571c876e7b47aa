#include "rebardesk/objects/CGuJinRefObj.h"

#include "rebardesk/objects/DistributedLayoutTools.h"

IMPLEMENT_SERIAL(CGuJinRefObj, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CGuJinRefObj::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CGuJinRefObj*>(source);
    if (!other || other == this) return;
    m_layout = other->m_layout;
    m_groups = other->m_groups;
    m_templateName = other->m_templateName;
    m_linkState = other->m_linkState;
}

void CGuJinRefObj::RefreshLayout() {
    RefreshDistributedLayout(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_end, m_layout.m_values,
                             m_groups);
}

void CGuJinRefObj::CollectPositions(std::vector<std::pair<unsigned, CDblPoint>>& positions) const {
    CollectDistributedPositions(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_values, positions);
}

int CGuJinRefObj::CollectGroupPoints(std::vector<CDblPoint>& points) const {
    return CollectDistributedGroupPoints(m_groups, points);
}

#include "rebardesk/objects/CJiaJinLeiRefObj.h"

#include "rebardesk/objects/DistributedLayoutTools.h"

IMPLEMENT_SERIAL(CJiaJinLeiRefObj, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CJiaJinLeiRefObj::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CJiaJinLeiRefObj*>(source);
    if (!other || other == this) return;
    m_layout = other->m_layout;
    m_groups = other->m_groups;
    m_templateName = other->m_templateName;
    m_linkState = other->m_linkState;
}

void CJiaJinLeiRefObj::RefreshLayout() {
    RefreshDistributedLayout(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_end, m_layout.m_values,
                             m_groups);
}

void CJiaJinLeiRefObj::CollectPositions(std::vector<std::pair<unsigned, CDblPoint>>& positions) const {
    CollectDistributedPositions(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_values, positions);
}

int CJiaJinLeiRefObj::CollectGroupPoints(std::vector<CDblPoint>& points) const {
    return CollectDistributedGroupPoints(m_groups, points);
}

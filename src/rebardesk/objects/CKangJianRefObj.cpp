#include "rebardesk/objects/CKangJianRefObj.h"

#include "rebardesk/objects/DistributedLayoutTools.h"

IMPLEMENT_SERIAL(CKangJianRefObj, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CKangJianRefObj::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CKangJianRefObj*>(source);
    if (!other || other == this) return;
    m_layout = other->m_layout;
    m_groups = other->m_groups;
    m_templateName = other->m_templateName;
    m_linkState = other->m_linkState;
}

void CKangJianRefObj::RefreshLayout() {
    RefreshDistributedLayout(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_end, m_layout.m_values,
                             m_groups);
}

void CKangJianRefObj::CollectPositions(std::vector<std::pair<unsigned, CDblPoint>>& positions) const {
    CollectDistributedPositions(GetP0Data(), GetRefPlaneKey(), m_layout.m_start, m_layout.m_values, positions);
}

int CKangJianRefObj::CollectGroupPoints(std::vector<CDblPoint>& points) const {
    return CollectDistributedGroupPoints(m_groups, points);
}

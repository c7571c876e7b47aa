#include "rebardesk/objects/CSteelRefDataTemplateGroup.h"

IMPLEMENT_SERIAL(CSteelRefDataTemplateGroup, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CSteelRefDataTemplateGroup::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CSteelRefDataTemplateGroup*>(source);
    if (!other || other == this) return;
    m_vecSourceID = other->m_vecSourceID;
    m_ptBase = other->m_ptBase;
    m_nMirror = other->m_nMirror;
    m_vecCopyID = other->m_vecCopyID;
}

#include "rebardesk/objects/CTemplateObjectManager.h"

IMPLEMENT_SERIAL(CTemplateObjectManager, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CTemplateObjectManager::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CTemplateObjectManager*>(source);
    if (!other || other == this) return;
    m_vecGroupID = other->m_vecGroupID;
}

#include "rebardesk/objects/CKangJianRefObj.h"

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

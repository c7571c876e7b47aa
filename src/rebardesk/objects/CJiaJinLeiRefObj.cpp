#include "rebardesk/objects/CJiaJinLeiRefObj.h"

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

#include "rebardesk/objects/CGuJinRefObj.h"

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

#include "rebardesk/objects/CSteelSectionItemRefObject.h"

IMPLEMENT_SERIAL(CSteelSectionItemRefObject, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CSteelSectionItemRefObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CSteelSectionItemRefObject*>(source);
    if (!other || other == this) return;
    m_Instance = other->m_Instance;
    m_strOwner = other->m_strOwner;
}

int& SectionItemsBusy::Depth() {
    static int depth = 0;
    return depth;
}

#include "rebardesk/objects/CTraverseVertexObject.h"

IMPLEMENT_SERIAL(CTraverseVertexObject, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CTraverseVertexObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CTraverseVertexObject*>(source);
    if (!other || other == this) return;
    m_Point = other->m_Point;
}

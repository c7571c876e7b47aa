#include "rebardesk/objects/CSteelSectionRefObject.h"

#include "platform/inputdesk/CP0DataBase.h"
#include "rebardesk/objects/CLMSteelRefDataObject.h"

IMPLEMENT_SERIAL(CSteelSectionRefObject, CDrawableObject, 1 | VERSIONABLE_SCHEMA)

void CSteelSectionRefObject::Copy(const CRefDataObject* source) {
    CDrawableObject::Copy(source);
    const auto* other = dynamic_cast<const CSteelSectionRefObject*>(source);
    if (!other || other == this) return;
    m_strLayoutLine = other->m_strLayoutLine;
    m_dOffset = other->m_dOffset;
    m_vecPosition = other->m_vecPosition;
    m_vecInstance = other->m_vecInstance;
    m_nOwnerID = other->m_nOwnerID;
    m_nSectionPlaneID = other->m_nSectionPlaneID;
}

CLMSteelRefDataObject* GetOwnerLMSteel(const CSteelSectionRefObject& layout) {
    const CP0DataBase* document = layout.GetP0Data();
    return document ? dynamic_cast<CLMSteelRefDataObject*>(document->Find(layout.m_nOwnerID)) : nullptr;
}

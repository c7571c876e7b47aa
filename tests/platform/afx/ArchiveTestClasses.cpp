#include "ArchiveTestClasses.h"

IMPLEMENT_DYNAMIC(CTrackedObject, CObject)
IMPLEMENT_SERIAL(CTestLeaf, CTrackedObject, 1)
IMPLEMENT_SERIAL(CTestHolder, CTrackedObject, 2)
IMPLEMENT_SERIAL(CTestVersioned, CTrackedObject, VERSIONABLE_SCHEMA | 3)

std::set<CTrackedObject*>& CTrackedObject::Live() {
    static std::set<CTrackedObject*> live;
    return live;
}

void CTrackedObject::DeleteAll() {
    while (!Live().empty()) delete *Live().begin();
}

void CTestLeaf::Serialize(CArchive& ar) {
    if (ar.IsStoring()) ar << m_nValue;
    else ar >> m_nValue;
}

void CTestHolder::Serialize(CArchive& ar) {
    if (ar.IsStoring()) ar << m_nId << m_pLeaf;
    else ar >> m_nId >> m_pLeaf;
}

void CTestVersioned::Serialize(CArchive& ar) {
    if (ar.IsStoring()) return;
    m_nSchemaRead = ar.GetObjectSchema();
}

IMPLEMENT_SERIAL(CTestChain, CTrackedObject, 1)

void CTestChain::Serialize(CArchive& ar) {
    if (ar.IsStoring()) ar << m_pNext;
    else ar >> m_pNext;
}

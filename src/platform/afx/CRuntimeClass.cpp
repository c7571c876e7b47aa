#include "platform/afx/CRuntimeClass.h"

#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include <boost/thread/shared_mutex.hpp>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

namespace {

// The registry outlives every library that registers into it: it is never
// destroyed, so a library unloaded at exit still finds it. Looked up by
// every thread that creates objects by name, changed only as libraries
// load and unload.
struct ClassRegistry {
    boost::shared_mutex mutex;
    std::unordered_map<std::string, const CRuntimeClass*> classes;
};

ClassRegistry& Registry() {
    static ClassRegistry* registry = new ClassRegistry;
    return *registry;
}

}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(const CRuntimeClass* pNewClass) : m_pClass(pNewClass) {
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    // The first library to register a name keeps it.
    registry.classes.emplace(pNewClass->m_lpszClassName, pNewClass);
}

AFX_CLASSINIT::~AFX_CLASSINIT() {
    ClassRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.classes.find(m_pClass->m_lpszClassName);
    if (found != registry.classes.end() && found->second == m_pClass) registry.classes.erase(found);
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* each = this; each; each = each->m_pBaseClass) {
        if (each == pBaseClass) return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
    if (!lpszClassName) return nullptr;
    ClassRegistry& registry = Registry();
    std::shared_lock lock(registry.mutex);
    const auto found = registry.classes.find(lpszClassName);
    return found == registry.classes.end() ? nullptr : const_cast<CRuntimeClass*>(found->second);
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
    const CRuntimeClass* record = FromName(lpszClassName);
    return record ? record->CreateObject() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const {
    const auto length = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema) << length;
    ar.Write(m_lpszClassName, length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum) {
    WORD schema = 0;
    WORD length = 0;
    ar >> schema >> length;
    *pwSchemaNum = schema;
    std::string name(length, '\0');
    if (ar.Read(name.data(), length) != length) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    // A name with a zero byte inside cannot be a registered class.
    if (name.find('\0') != std::string::npos) return nullptr;
    return FromName(name.c_str());
}

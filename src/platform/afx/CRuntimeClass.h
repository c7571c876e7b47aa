#pragma once
// Run-time class records: the class name and schema that archives write, the
// base class for kind tests, and the creation function that lets an archive
// make an object from its class name. Every record enters one process-wide
// registry from a static initialiser of the library that defines the class.
#include "platform/afx/afxtypes.h"

class CArchive;
class CObject;

// A schema or-ed with this flag accepts objects stored under any schema; the
// object's Serialize asks GetObjectSchema which one it is reading.
#define VERSIONABLE_SCHEMA (0x80000000u)

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF: not serialisable
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    BOOL IsSerializable() const { return (m_wSchema & ~VERSIONABLE_SCHEMA) != 0xFFFF; }

    // The record registered under the exact class name, from any loaded
    // library; null when there is none.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    static CObject* CreateObject(LPCSTR lpszClassName);

    // The class identity in an archive: schema (16-bit), name length (16-bit),
    // name bytes.
    void Store(CArchive& ar) const;
    // Reads a class identity; null when the name is not registered. The
    // schema read is given back in *pwSchemaNum.
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Registers a record while its library loads and withdraws it when the
// library unloads.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(const CRuntimeClass* pNewClass);
    ~AFX_CLASSINIT();
    AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
    AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;

private:
    const CRuntimeClass* m_pClass;
};

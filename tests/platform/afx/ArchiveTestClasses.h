#pragma once
// Small serialisable classes for the archive tests. Every object made is
// tracked, so a test that stops half-way through a graph frees what it read.
#include <set>

#include "platform/afx/CArchive.h"
#include "platform/afx/CObject.h"

class CTrackedObject : public CObject {
    DECLARE_DYNAMIC(CTrackedObject)
public:
    CTrackedObject() { Live().insert(this); }
    ~CTrackedObject() override { Live().erase(this); }
    static std::set<CTrackedObject*>& Live();
    static void DeleteAll();
};

// A value object, schema 1.
class CTestLeaf : public CTrackedObject {
    DECLARE_SERIAL(CTestLeaf)
public:
    void Serialize(CArchive& ar) override;
    int m_nValue = 0;
};

// An object that refers to a leaf it does not own, schema 2.
class CTestHolder : public CTrackedObject {
    DECLARE_SERIAL(CTestHolder)
public:
    void Serialize(CArchive& ar) override;
    int m_nId = 0;
    CTestLeaf* m_pLeaf = nullptr;
};

// A class that reads every schema up to its own (3); m_nSchemaRead tells
// which one it met.
class CTestVersioned : public CTrackedObject {
    DECLARE_SERIAL(CTestVersioned)
public:
    void Serialize(CArchive& ar) override;
    UINT m_nSchemaRead = 0;
};

// An object that holds the next one of a chain, read inside its own Serialize.
class CTestChain : public CTrackedObject {
    DECLARE_SERIAL(CTestChain)
public:
    void Serialize(CArchive& ar) override;
    CObject* m_pNext = nullptr;
};

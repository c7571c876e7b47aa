#pragma once
// The one registry of block types: a type key and the function that creates
// an empty block of it. The result file asks it for a block of the key it
// finds stored with the bytes.
#include <map>
#include <shared_mutex>
#include <vector>

#include "platform/afx/CString.h"

class CVnDataBlock;

class CVnBlockObjectManager {
public:
    using Factory = CVnDataBlock* (*)();

    static CVnBlockObjectManager& Inst();

    // A key registers once: a second registration is refused (false) and
    // the first factory stays. A null factory makes the key known but not
    // creatable.
    bool Register(const CString& key, Factory factory);
    bool IsRegistered(const CString& key) const;
    // A new empty block of the key, owned by the caller; null for a key
    // that is not registered or has no factory.
    CVnDataBlock* Create(const CString& key) const;
    // The keys in the order they were registered.
    std::vector<CString> GetKeys() const;

private:
    CVnBlockObjectManager() = default;

    mutable std::shared_mutex m_mutex;
    std::map<CString, Factory> m_factories;
    std::vector<CString> m_order;
};

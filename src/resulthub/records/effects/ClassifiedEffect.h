#pragma once
// The effects of one element, node or stress point by load-type name, in
// byte order of the names. The container owns its records and is a value: a
// copy holds clones of them.
//
// What it needs of T: a default constructor, copy assignment, Write and
// Read on a block file, Clone (a new T the caller owns, as a raw or a unique
// pointer) and operator+=.
//
// Stored form: unsigned 64-bit entry count, then per entry in name order:
// the name and the record.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/SplitKeyLists.h"

template <class T>
class ClassifiedEffect {
public:
    ClassifiedEffect() = default;
    ClassifiedEffect(const ClassifiedEffect& other) { Copy(other); }
    ClassifiedEffect(ClassifiedEffect&& other) noexcept = default;
    ClassifiedEffect& operator=(const ClassifiedEffect& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    ClassifiedEffect& operator=(ClassifiedEffect&& other) noexcept = default;
    virtual ~ClassifiedEffect() { Clear(); }

    virtual void Write(CVnBlockFile* file) const {
        file->WriteData(static_cast<unsigned long long>(m_mapEffect.size()));
        for (const auto& [name, record] : m_mapEffect) {
            file->WriteData(name);
            record->Write(file);
        }
    }

    // Replaces the entries by the stored ones; a name stored twice keeps its
    // first record. A count larger than the rest of the block can hold fails
    // before any entry is read.
    virtual bool Read(CVnBlockFile* file) {
        Clear();
        unsigned long long count = 0;
        // Every entry holds at least its name's 64-bit length.
        if (!file->ReadData(count) || !vncontainer::CheckCount(file, count, sizeof(unsigned long long))) {
            return false;
        }
        for (unsigned long long i = 0; i < count; ++i) {
            CString name;
            if (!file->ReadData(name)) {
                return false;
            }
            auto record = std::make_unique<T>();
            if (!vncontainer::ReadRecord(*record, file)) {
                return false;
            }
            m_mapEffect.try_emplace(name, std::move(record));
        }
        return true;
    }

    // Takes the record over: stored when the name is absent, deleted when
    // the name already holds one.
    void Set(T* record, const CString& name) {
        std::unique_ptr<T> owned(record);
        if (owned && m_mapEffect.count(name) == 0) {
            m_mapEffect.emplace(name, std::move(owned));
        }
    }

    // Stores a copy when the name is absent; a held name is not changed.
    void SetData(const T& record, const CString& name) {
        if (m_mapEffect.count(name) == 0) {
            m_mapEffect.emplace(name, vncontainer::CloneOf(record));
        }
    }

    // Copies the record of the name into out; false when absent.
    bool Get(T& out, const CString& name) const {
        const T* record = Get(name);
        if (record == nullptr) {
            return false;
        }
        out = *record;
        return true;
    }
    const T* Get(const CString& name) const {
        const auto found = m_mapEffect.find(name);
        return found != m_mapEffect.end() ? found->second.get() : nullptr;
    }
    T* Get(const CString& name) {
        const auto found = m_mapEffect.find(name);
        return found != m_mapEffect.end() ? found->second.get() : nullptr;
    }

    // The record of the name, a new default one stored under it when absent.
    T* AnyGet(const CString& name) {
        std::unique_ptr<T>& record = m_mapEffect[name];
        if (!record) record = std::make_unique<T>();
        return record.get();
    }

    // The names in map order; true when there is any.
    bool GetTypeList(std::vector<CString>& names) const {
        names.clear();
        for (const auto& entry : m_mapEffect) names.push_back(entry.first);
        return !names.empty();
    }

    void Clear() { m_mapEffect.clear(); }

    void Copy(const ClassifiedEffect& other) {
        if (this == &other) {
            return;
        }
        Clear();
        for (const auto& [name, record] : other.m_mapEffect) {
            if (record) m_mapEffect.emplace(name, vncontainer::CloneOf(*record));
        }
    }

    // Adds the other's effects: names both hold add record to record, names
    // only the other holds are copied in, the others stay as they are.
    ClassifiedEffect& operator+=(const ClassifiedEffect& other) {
        std::vector<CString> own;
        std::vector<CString> others;
        GetTypeList(own);
        other.GetTypeList(others);
        std::vector<CString> onlyOwn;
        std::vector<CString> onlyOther;
        std::vector<CString> common;
        SplitKeyLists(own, others, onlyOwn, onlyOther, common);
        for (const CString& name : onlyOther) {
            T copy;
            if (other.Get(copy, name)) SetData(copy, name);
        }
        for (const CString& name : common) {
            const T* added = other.Get(name);
            if (added != nullptr) *Get(name) += *added;
        }
        return *this;
    }

protected:
    std::map<CString, std::unique_ptr<T>> m_mapEffect;
};

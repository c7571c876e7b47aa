#pragma once
// Records owned by key in ascending key order. A copy owns copies of the
// records; a value is never null.
//
// Stored form: unsigned 64-bit entry count, then per entry in key order the
// key and the record. Every record kept here begins with a 64-bit count.
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/afx/CString.h"
#include "resulthub/records/containers/ContainerRecords.h"

template <class Key, class Record>
class OwnedRecordMap {
public:
    OwnedRecordMap() = default;
    OwnedRecordMap(const OwnedRecordMap& other) { Copy(other); }
    OwnedRecordMap(OwnedRecordMap&&) noexcept = default;
    OwnedRecordMap& operator=(const OwnedRecordMap& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    OwnedRecordMap& operator=(OwnedRecordMap&&) noexcept = default;

    void Write(CVnBlockFile* file) const {
        file->WriteData(static_cast<unsigned long long>(m_map.size()));
        for (const auto& [key, record] : m_map) {
            file->WriteData(key);
            record->Write(file);
        }
    }

    // Adds the stored entries to the held ones; a key already held keeps the
    // record read first. False, the block failed, at the first entry that
    // does not read whole; a count the block cannot hold fails before
    // anything is read.
    bool Read(CVnBlockFile* file) {
        unsigned long long count = 0;
        if (!vncontainer::ReadCount(file, count, kKeyBytes + sizeof(unsigned long long))) return false;
        for (unsigned long long i = 0; i < count; ++i) {
            Key key{};
            if (!file->ReadData(key)) return false;
            auto record = std::make_unique<Record>();
            if (!vncontainer::ReadRecord(*record, file)) return false;
            m_map.try_emplace(key, std::move(record));
        }
        return true;
    }

    const Record* Find(const Key& key) const {
        const auto found = m_map.find(key);
        return found != m_map.end() ? found->second.get() : nullptr;
    }
    // The record of the key, a new default one stored under it when absent.
    Record& AnyGet(const Key& key) {
        std::unique_ptr<Record>& record = m_map[key];
        if (!record) record = std::make_unique<Record>();
        return *record;
    }

    bool empty() const { return m_map.empty(); }
    std::size_t size() const { return m_map.size(); }
    auto begin() const { return m_map.begin(); }
    auto end() const { return m_map.end(); }
    void Clear() { m_map.clear(); }

    void Copy(const OwnedRecordMap& other) {
        if (this == &other) return;
        std::map<Key, std::unique_ptr<Record>> copies;
        for (const auto& [key, record] : other.m_map) copies.emplace(key, std::make_unique<Record>(*record));
        m_map.swap(copies);
    }

private:
    // The least bytes a stored key takes: a text's 64-bit length, else the key.
    static constexpr std::size_t kKeyBytes = std::is_same_v<Key, CString> ? sizeof(unsigned long long) : sizeof(Key);

    std::map<Key, std::unique_ptr<Record>> m_map;
};

#pragma once
// Records by element id in ascending order. The map owns its records, and a
// copy has its own.
//
// Stored form: unsigned 64-bit entry count, then per entry in ascending id:
// int id and the record.
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/SideBySide.h"
#include "resulthub/records/containers/VnResultArrayBase.h"

template <class T>
class VnResultMap : public VnResultArrayBase<T> {
public:
    VnResultMap() = default;
    VnResultMap(const VnResultMap& other) { Copy(other); }
    VnResultMap(VnResultMap&& other) noexcept = default;
    VnResultMap& operator=(const VnResultMap& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    VnResultMap& operator=(VnResultMap&& other) noexcept = default;
    ~VnResultMap() override { Clear(); }

    // The map needs no slots.
    void Init(int) override {}

    void Write(CVnBlockFile* file) const override {
        file->WriteData(static_cast<unsigned long long>(m_mapRecord.size()));
        for (const auto& [id, record] : m_mapRecord) {
            file->WriteData(id);
            record->Write(file);
        }
    }
    // The same bytes, the records written on every core at once (see
    // SideBySide.h): for a block of many records each of which writes from
    // itself alone.
    void WriteSideBySide(CVnBlockFile* file) const {
        vncontainer::WriteIdMapSideBySide(*file, m_mapRecord,
                                          [](const T* record, CVnBlockFile& part) { record->Write(&part); });
    }

    // Adds the stored entries to the current ones (a block is read into a
    // fresh object); an id already held keeps its first record. A count
    // larger than the rest of the block can hold fails before any entry is
    // read.
    void Read(CVnBlockFile* file) override {
        unsigned long long count = 0;
        if (!file->ReadData(count) || !vncontainer::CheckCount(file, count, sizeof(int))) {
            return;
        }
        for (unsigned long long i = 0; i < count; ++i) {
            int id = 0;
            if (!file->ReadData(id)) {
                return;
            }
            auto record = std::make_unique<T>();
            if (!vncontainer::ReadRecord(*record, file)) {
                return;
            }
            m_mapRecord.try_emplace(id, std::move(record));
        }
    }

    int Size() const override { return static_cast<int>(m_mapRecord.size()); }

    const T* GetAt(int id) const override {
        const auto found = m_mapRecord.find(id);
        return found != m_mapRecord.end() ? found->second.get() : nullptr;
    }
    T* GetAt(int id) override {
        const auto found = m_mapRecord.find(id);
        return found != m_mapRecord.end() ? found->second.get() : nullptr;
    }

    // Inserts the record when the id is absent; a held id is never replaced.
    bool SetAt(int id, T* record) override {
        if (record == nullptr || m_mapRecord.count(id) != 0) {
            return false;
        }
        m_mapRecord.emplace(id, std::unique_ptr<T>(record));
        return true;
    }

    // The record at a position 1 to Size in ascending id order, else null.
    const T* at(int position) const {
        return position >= 1 && position <= Size() ? std::next(m_mapRecord.begin(), position - 1)->second.get() : nullptr;
    }
    T* at(int position) {
        return position >= 1 && position <= Size() ? std::next(m_mapRecord.begin(), position - 1)->second.get() : nullptr;
    }

    // The ids whose record is present, ascending.
    void GetIDList(std::vector<int>& ids) const {
        ids.clear();
        for (const auto& [id, record] : m_mapRecord) {
            if (record) ids.push_back(id);
        }
    }

    bool IsValid() const override { return !m_mapRecord.empty(); }
    void Clear() override { m_mapRecord.clear(); }
    // Clear, the records freed on every core at once: for a block of many
    // records each of which owns what it holds alone.
    void ClearSideBySide() {
        std::vector<std::unique_ptr<T>*> records;
        records.reserve(m_mapRecord.size());
        for (auto& entry : m_mapRecord) records.push_back(&entry.second);
        vncontainer::ForEachSideBySide(records.size(), [&records](std::size_t at) { records[at]->reset(); });
        m_mapRecord.clear();
    }

    void Copy(const VnResultMap& other) {
        if (this == &other) {
            return;
        }
        Clear();
        for (const auto& [id, record] : other.m_mapRecord) {
            auto copy = std::make_unique<T>();
            *copy = *record;
            m_mapRecord.emplace(id, std::move(copy));
        }
    }

private:
    std::map<int, std::unique_ptr<T>> m_mapRecord;
};

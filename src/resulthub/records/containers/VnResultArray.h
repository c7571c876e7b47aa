#pragma once
// Records by element id 1 to n, one slot per id; a slot may be empty. The
// array owns its records, and a copy has its own.
//
// Stored form: int slot count, then per slot from id 1: int 1 and the
// record, or int 0 for an empty slot.
#include <memory>
#include <utility>
#include <vector>

#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/VnResultArrayBase.h"

template <class T>
class VnResultArray : public VnResultArrayBase<T> {
public:
    VnResultArray() = default;
    VnResultArray(const VnResultArray& other) { Copy(other); }
    VnResultArray(VnResultArray&& other) noexcept : m_slots(std::move(other.m_slots)), m_nCount(other.m_nCount) {
        other.m_nCount = 0;
    }
    VnResultArray& operator=(const VnResultArray& other) {
        if (this != &other) Copy(other);
        return *this;
    }
    VnResultArray& operator=(VnResultArray&& other) noexcept {
        if (this != &other) {
            m_slots = std::move(other.m_slots);
            m_nCount = std::exchange(other.m_nCount, 0);
        }
        return *this;
    }
    ~VnResultArray() override { Clear(); }

    // Deletes the records, then makes count empty slots (none for a count
    // below 1).
    void Init(int count) override {
        Clear();
        if (count > 0) {
            m_slots.resize(static_cast<std::size_t>(count));
            m_nCount = count;
        }
    }

    void Write(CVnBlockFile* file) const override {
        file->WriteData(m_nCount);
        for (const std::unique_ptr<T>& slot : m_slots) {
            file->WriteData(slot ? 1 : 0);
            if (slot) slot->Write(file);
        }
    }

    // A negative count, or more slots than the rest of the block can hold,
    // fails before anything is sized and leaves the array as it was. A slot
    // flag of 0 or less leaves the slot empty.
    void Read(CVnBlockFile* file) override {
        int count = 0;
        if (!file->ReadData(count)) {
            return;
        }
        if (count < 0 || !vncontainer::CheckCount(file, static_cast<unsigned long long>(count), sizeof(int))) {
            file->MarkFailed();
            return;
        }
        Init(count);
        for (std::unique_ptr<T>& slot : m_slots) {
            int flag = 0;
            if (!file->ReadData(flag)) {
                return;
            }
            if (flag <= 0) {
                continue;
            }
            auto record = std::make_unique<T>();
            if (!vncontainer::ReadRecord(*record, file)) {
                return;
            }
            slot = std::move(record);
        }
    }

    int Size() const override { return m_nCount; }

    const T* GetAt(int id) const override { return IsId(id) ? m_slots[id - 1].get() : nullptr; }
    T* GetAt(int id) override { return IsId(id) ? m_slots[id - 1].get() : nullptr; }

    // Stores the record in the empty slot of the id; an occupied slot is
    // never replaced.
    bool SetAt(int id, T* record) override {
        if (!IsId(id) || record == nullptr || m_slots[id - 1]) {
            return false;
        }
        m_slots[id - 1].reset(record);
        return true;
    }

    bool IsValid() const override {
        for (const std::unique_ptr<T>& slot : m_slots) {
            if (slot) return true;
        }
        return false;
    }

    // Deletes the records and releases the slots.
    void Clear() override {
        m_slots.clear();
        m_nCount = 0;
    }

    void Copy(const VnResultArray& other) {
        if (this == &other) {
            return;
        }
        Init(other.m_nCount);
        for (int i = 0; i < m_nCount; ++i) {
            if (const T* record = other.m_slots[i].get()) {
                auto copy = std::make_unique<T>();
                *copy = *record;
                m_slots[i] = std::move(copy);
            }
        }
    }

private:
    bool IsId(int id) const { return id >= 1 && id <= m_nCount; }

    std::vector<std::unique_ptr<T>> m_slots;
    int m_nCount = 0;
};

#pragma once
// What the result containers need of the records they own: reading one back
// (whether its Read answers or not), checking a stored count against the
// block before anything is sized, and taking a record's Clone into owned
// storage.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/blockstore/CVnBlockFile.h"

namespace vncontainer {

// True when the record read whole. A record that refuses what it read fails
// the block too, so that the block's reader sees the failure.
template <class Record>
bool ReadRecord(Record& record, CVnBlockFile* file) {
    if constexpr (std::is_same_v<decltype(record.Read(file)), bool>) {
        if (!record.Read(file)) {
            file->MarkFailed();
        }
    } else {
        record.Read(file);
    }
    return !file->IsFailed();
}

// Whether the rest of the block can hold count entries of at least bytesEach
// bytes; a count that cannot fails the block.
inline bool CheckCount(CVnBlockFile* file, unsigned long long count, std::size_t bytesEach) {
    if (file->IsFailed() || !file->CanHold(count, bytesEach)) {
        file->MarkFailed();
        return false;
    }
    return true;
}

// Reads a 64-bit count and checks it as above; false, the block failed, when
// it cannot be read or the block cannot hold it.
inline bool ReadCount(CVnBlockFile* file, unsigned long long& count, std::size_t bytesEach) {
    if (!file->ReadData(count)) return false;
    return CheckCount(file, count, bytesEach);
}

// The same for the few maps whose count is stored as an int: a negative
// count is a corrupted block too.
inline bool ReadIntCount(CVnBlockFile* file, unsigned long long& count, std::size_t bytesEach) {
    int stored = 0;
    if (!file->ReadData(stored)) return false;
    if (stored < 0) {
        file->MarkFailed();
        return false;
    }
    count = static_cast<unsigned long long>(stored);
    return CheckCount(file, count, bytesEach);
}

// Reads count entries of a map held by value: each key, then its value read
// by readValue into a default value stored under the key, so a key stored
// twice keeps the value read last. A value that does not read fails the
// block.
template <class Map, class ReadValue>
bool ReadValueEntries(CVnBlockFile* file, Map& map, unsigned long long count, ReadValue readValue) {
    for (unsigned long long i = 0; i < count; ++i) {
        typename Map::key_type key{};
        if (!file->ReadData(key)) return false;
        typename Map::mapped_type& value = map[key];
        value = typename Map::mapped_type();
        if (!readValue(value)) {
            file->MarkFailed();
            return false;
        }
    }
    return true;
}

// A map held by value: a 64-bit count, then per entry in key order the key
// and the value that writeValue writes.
template <class Map, class WriteValue>
void WriteValueMap(CVnBlockFile* file, const Map& map, WriteValue writeValue) {
    file->WriteData(static_cast<unsigned long long>(map.size()));
    for (const auto& [key, value] : map) {
        file->WriteData(key);
        writeValue(value);
    }
}

// Reads what WriteValueMap wrote into the map, which is not emptied first.
template <class Map, class ReadValue>
bool ReadValueMap(CVnBlockFile* file, Map& map, std::size_t bytesEach, ReadValue readValue) {
    unsigned long long count = 0;
    return ReadCount(file, count, bytesEach) && ReadValueEntries(file, map, count, readValue);
}

// The record's Clone, owned.
template <class Record>
std::unique_ptr<Record> CloneOf(const Record& record) {
    return std::unique_ptr<Record>(record.Clone());
}

}  // namespace vncontainer

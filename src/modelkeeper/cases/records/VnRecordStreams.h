#pragma once
// The pieces every shared record is written from: lists and maps in the
// result block (an unsigned 64-bit count, then the entries) and in the archive
// (an int32 count, then the entries). Only the records' own sources include
// this header.
//
// A block read that fails leaves the block failed, so every later read fails
// too; the readers here stop at the first failure and report false. A stored
// count larger than what the rest of the block can hold is a corrupted block:
// it fails before anything is allocated.
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/core/ArchiveValue.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPoint3D.h"

namespace vnrecord {

// The smallest number of bytes one entry of a list can take in a block, so
// that a corrupted count cannot make a reader allocate without bound.
constexpr std::size_t kMinEntryBytes = 1;

inline void WriteCount(CVnBlockFile* file, std::size_t count) {
    file->WriteData(static_cast<ULONGLONG>(count));
}

// Reads a list count and checks it against what is left in the block.
inline bool ReadCount(CVnBlockFile* file, std::size_t& count, std::size_t bytesEach = kMinEntryBytes) {
    ULONGLONG stored = 0;
    if (!file->ReadData(stored) || !file->CanHold(stored, bytesEach)) {
        return false;
    }
    count = static_cast<std::size_t>(stored);
    return true;
}

// An int count, as a few block forms write their maps.
inline bool ReadIntCount(CVnBlockFile* file, int& count, std::size_t bytesEach = kMinEntryBytes) {
    int stored = 0;
    if (!file->ReadData(stored) || stored < 0 || !file->CanHold(static_cast<ULONGLONG>(stored), bytesEach)) {
        return false;
    }
    count = stored;
    return true;
}

// A point in a block: its coordinates in order, each a double.
inline void WritePoint(CVnBlockFile* file, const CVnPoint2D& point) {
    file->WriteData(point.x);
    file->WriteData(point.y);
}

inline void WritePoint(CVnBlockFile* file, const CVnPoint3D& point) {
    file->WriteData(point.x);
    file->WriteData(point.y);
    file->WriteData(point.z);
}

inline bool ReadPoint(CVnBlockFile* file, CVnPoint2D& point) {
    return file->ReadData(point.x) && file->ReadData(point.y);
}

inline bool ReadPoint(CVnBlockFile* file, CVnPoint3D& point) {
    return file->ReadData(point.x) && file->ReadData(point.y) && file->ReadData(point.z);
}

// A block list of records with their own Write and Read.
template <class Record>
void WriteRecords(CVnBlockFile* file, const std::vector<Record>& records) {
    WriteCount(file, records.size());
    for (const Record& record : records) {
        record.Write(file);
    }
}

template <class Record>
bool ReadRecords(CVnBlockFile* file, std::vector<Record>& records) {
    std::size_t count = 0;
    if (!ReadCount(file, count)) {
        return false;
    }
    records.resize(count);
    for (Record& record : records) {
        if (!record.Read(file)) {
            return false;
        }
    }
    return true;
}

// A block list of plain values (int, unsigned, double, CString).
template <class Value>
void WriteValues(CVnBlockFile* file, const std::vector<Value>& values) {
    WriteCount(file, values.size());
    for (const Value& value : values) {
        file->WriteData(value);
    }
}

template <class Value>
bool ReadValues(CVnBlockFile* file, std::vector<Value>& values) {
    std::size_t count = 0;
    if (!ReadCount(file, count, sizeof(Value) < 8 ? sizeof(Value) : 8)) {
        return false;
    }
    values.resize(count);
    for (Value& value : values) {
        if (!file->ReadData(value)) {
            return false;
        }
    }
    return true;
}

// One plain value in either direction of the archive.
template <class T>
void SerializeValue(CArchive& ar, T& value) {
    if (ar.IsStoring()) {
        ar << value;
    } else {
        ar >> value;
    }
}

// A point in either direction of the archive, its coordinates in order.
inline void SerializePoint(CArchive& ar, CVnPoint2D& point) { record_fields::ArchiveValue(ar, point); }
inline void SerializePoint(CArchive& ar, CVnPoint3D& point) { record_fields::ArchiveValue(ar, point); }

// An archive list of records, each written and read by `each`. Loading
// reads into a list of its own that grows one record at a time, so a damaged
// count allocates no more than the file really holds, and replaces the list
// only once every record has been read.
template <class Record, class Each>
void SerializeList(CArchive& ar, std::vector<Record>& records, Each each) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(records.size());
        for (Record& record : records) {
            each(ar, record);
        }
        return;
    }
    const int count = ReadStoredCount(ar);
    std::vector<Record> loaded;
    for (int index = 0; index < count; ++index) {
        Record record{};
        each(ar, record);
        loaded.push_back(std::move(record));
    }
    records.swap(loaded);
}

// An archive list of plain values, loading replaces the list.
template <class Value>
void SerializeValues(CArchive& ar, std::vector<Value>& values) {
    SerializeList(ar, values, [](CArchive& archive, Value& value) { SerializeValue(archive, value); });
}

// An archive map of plain keys and values in key order; loading empties the
// map first, and a key stored twice keeps its first value.
template <class Key, class Value>
void SerializeMap(CArchive& ar, std::map<Key, Value>& entries) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(entries.size());
        for (const auto& [key, value] : entries) {
            ar << key << value;
        }
        return;
    }
    entries.clear();
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        Key key{};
        Value value{};
        ar >> key >> value;
        entries.emplace(std::move(key), std::move(value));
    }
}

// An archive map whose values archive themselves through serialize(ar, value).
template <class Key, class Value, class SerializeValue>
void SerializeRecordMap(CArchive& ar, std::map<Key, Value>& entries, SerializeValue serialize) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(entries.size());
        for (auto& [key, value] : entries) {
            ar << key;
            serialize(ar, value);
        }
        return;
    }
    entries.clear();
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        Key key{};
        ar >> key;
        Value value{};
        serialize(ar, value);
        entries.emplace(std::move(key), std::move(value));
    }
}

// A block map of plain keys and values: unsigned 64-bit count, then key and
// value per entry. Reading inserts or overwrites by key.
template <class Key, class Value>
void WriteMap(CVnBlockFile* file, const std::map<Key, Value>& entries) {
    WriteCount(file, entries.size());
    for (const auto& [key, value] : entries) {
        file->WriteData(key);
        file->WriteData(value);
    }
}

template <class Key, class Value>
bool ReadMap(CVnBlockFile* file, std::map<Key, Value>& entries) {
    std::size_t count = 0;
    if (!ReadCount(file, count, 2)) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Key key{};
        Value value{};
        if (!file->ReadData(key) || !file->ReadData(value)) {
            return false;
        }
        entries[key] = value;
    }
    return true;
}

// A block map whose values have their own Write and Read.
template <class Key, class Record>
void WriteRecordMap(CVnBlockFile* file, const std::map<Key, Record>& entries) {
    WriteCount(file, entries.size());
    for (const auto& [key, record] : entries) {
        file->WriteData(key);
        record.Write(file);
    }
}

template <class Key, class Record>
bool ReadRecordMap(CVnBlockFile* file, std::map<Key, Record>& entries) {
    std::size_t count = 0;
    if (!ReadCount(file, count)) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Key key{};
        if (!file->ReadData(key)) {
            return false;
        }
        Record record;
        if (!record.Read(file)) {
            return false;
        }
        entries[key] = std::move(record);
    }
    return true;
}

}  // namespace vnrecord

#pragma once
// The block form of the ordered maps and lists that result records hold:
// an unsigned 64-bit count, then the entries (a map in ascending key order,
// key then value). Keys are int32 or texts; values are plain numbers,
// records with their own Write and Read, or inner maps in this same form.
//
// Reading a map does not empty it: entries the block does not name keep
// their values. A key the block names gets a fresh value, read in place, so
// that a key named twice keeps the later value and an existing record or
// inner map is reset before it is read. Reading a list sizes it to the
// stored count and reads every element in place. A count larger than the
// rest of the block can hold fails the block before anything is sized.
#include <cstddef>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/ValueVector.h"

namespace VnData {

template <class Key, class Value>
void WriteMap(CVnBlockFile* file, const std::map<Key, Value>& map);
template <class Key, class Value>
bool ReadMap(CVnBlockFile* file, std::map<Key, Value>& map);

namespace keyedblock {

template <class T>
struct IsMap : std::false_type {};
template <class Key, class Value, class Compare, class Allocator>
struct IsMap<std::map<Key, Value, Compare, Allocator>> : std::true_type {};

template <class Value>
constexpr bool kPlain = std::is_arithmetic_v<Value>;

template <class Value>
void WriteValue(CVnBlockFile* file, const Value& value) {
    if constexpr (kPlain<Value>) {
        file->WriteData(value);
    } else if constexpr (IsMap<Value>::value) {
        WriteMap(file, value);
    } else {
        value.Write(file);
    }
}

template <class Value>
bool ReadValue(CVnBlockFile* file, Value& value) {
    if constexpr (kPlain<Value>) {
        return file->ReadData(value);
    } else if constexpr (IsMap<Value>::value) {
        return ReadMap(file, value);
    } else {
        return vncontainer::ReadRecord(value, file);
    }
}

// The least bytes one entry takes: a key of four bytes (an int, or the
// smallest text is eight), then at least a byte of value.
constexpr std::size_t kMinEntryBytes = 5;

}  // namespace keyedblock

template <class Key, class Value>
void WriteMap(CVnBlockFile* file, const std::map<Key, Value>& map) {
    vncontainer::WriteValueMap(file, map, [file](const Value& value) { keyedblock::WriteValue(file, value); });
}

template <class Key, class Value>
bool ReadMap(CVnBlockFile* file, std::map<Key, Value>& map) {
    return vncontainer::ReadValueMap(file, map, keyedblock::kMinEntryBytes,
                                     [file](Value& value) { return keyedblock::ReadValue(file, value); });
}

template <class Record>
void WriteList(CVnBlockFile* file, const std::vector<Record>& list) {
    vncontainer::WriteValueVector(file, list, [file](const Record& record) { keyedblock::WriteValue(file, record); });
}

template <class Record>
bool ReadList(CVnBlockFile* file, std::vector<Record>& list) {
    return vncontainer::ReadValueVector(file, list, 1,
                                        [file](Record& record) { return keyedblock::ReadValue(file, record); });
}

}  // namespace VnData

#pragma once
// One value in a result block: part of the field tables, which include it
// among their declarations; include those.
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"

namespace record_fields {

template <class Value>
void WriteBlockValue(CVnBlockFile* file, const Value& value) {
    if constexpr (requires { value.Write(file); }) {
        value.Write(file);
    } else {
        file->WriteData(value);
    }
}

// A record whose Read reports nothing has read whole when the block has not
// failed.
template <class Value>
bool ReadBlockValue(CVnBlockFile* file, Value& value) {
    if constexpr (requires { value.Read(file); }) {
        if constexpr (std::is_void_v<decltype(value.Read(file))>) {
            value.Read(file);
            return !file->IsFailed();
        } else {
            return value.Read(file);
        }
    } else {
        return file->ReadData(value);
    }
}

inline void WriteBlockValue(CVnBlockFile* file, const CVnPoint2D& point) {
    file->WriteData(point.x);
    file->WriteData(point.y);
}

inline bool ReadBlockValue(CVnBlockFile* file, CVnPoint2D& point) {
    return file->ReadData(point.x) && file->ReadData(point.y);
}

inline void WriteBlockValue(CVnBlockFile* file, const CVnPoint3D& point) {
    file->WriteData(point.x);
    file->WriteData(point.y);
    file->WriteData(point.z);
}

inline bool ReadBlockValue(CVnBlockFile* file, CVnPoint3D& point) {
    return file->ReadData(point.x) && file->ReadData(point.y) && file->ReadData(point.z);
}

inline void WriteBlockValue(CVnBlockFile* file, const CVnAxis3D& axis) {
    WriteBlockValue(file, axis.m_ptOrigin);
    WriteBlockValue(file, axis.m_ptAxisX);
    WriteBlockValue(file, axis.m_ptAxisY);
    WriteBlockValue(file, axis.m_ptAxisZ);
}

inline bool ReadBlockValue(CVnBlockFile* file, CVnAxis3D& axis) {
    return ReadBlockValue(file, axis.m_ptOrigin) && ReadBlockValue(file, axis.m_ptAxisX) &&
           ReadBlockValue(file, axis.m_ptAxisY) && ReadBlockValue(file, axis.m_ptAxisZ);
}

// Pairs and fixed-size arrays, lists and maps, declared before any is
// defined, so that each kind can hold the others.
template <class First, class Second>
void WriteBlockValue(CVnBlockFile* file, const std::pair<First, Second>& pair);
template <class First, class Second>
bool ReadBlockValue(CVnBlockFile* file, std::pair<First, Second>& pair);
template <class Value, std::size_t Size>
void WriteBlockValue(CVnBlockFile* file, const Value (&values)[Size]);
template <class Value, std::size_t Size>
bool ReadBlockValue(CVnBlockFile* file, Value (&values)[Size]);
template <class Value, std::size_t Size>
void WriteBlockValue(CVnBlockFile* file, const std::array<Value, Size>& values);
template <class Value, std::size_t Size>
bool ReadBlockValue(CVnBlockFile* file, std::array<Value, Size>& values);

template <class Value>
void WriteBlockValue(CVnBlockFile* file, const std::vector<Value>& values);
template <class Value>
bool ReadBlockValue(CVnBlockFile* file, std::vector<Value>& values);
template <class Key, class Value>
void WriteBlockValue(CVnBlockFile* file, const std::map<Key, Value>& entries);
template <class Key, class Value>
bool ReadBlockValue(CVnBlockFile* file, std::map<Key, Value>& entries);

// The fewest bytes one entry of a list takes in a block: a plain value its
// size (8 at most), a text its 64-bit length, anything else one byte.
template <class Value>
constexpr std::size_t SmallestBlockEntry() {
    if constexpr (std::is_arithmetic_v<Value>) {
        return sizeof(Value) < 8 ? sizeof(Value) : 8;
    } else if constexpr (std::is_same_v<Value, CString>) {
        return 8;
    } else {
        return 1;
    }
}

// A list: an unsigned 64-bit count, then the entries. A count larger than
// the rest of the block can hold fails before anything is allocated.
template <class Value>
void WriteBlockValue(CVnBlockFile* file, const std::vector<Value>& values) {
    file->WriteData(static_cast<ULONGLONG>(values.size()));
    if constexpr (std::is_same_v<Value, double> || std::is_same_v<Value, int>) {
        if (!values.empty()) file->WriteData(values.data(), static_cast<int>(values.size()));
    } else {
        for (const Value& value : values) WriteBlockValue(file, value);
    }
}

template <class Value>
bool ReadBlockValue(CVnBlockFile* file, std::vector<Value>& values) {
    constexpr bool kPlain = std::is_same_v<Value, double> || std::is_same_v<Value, int>;
    ULONGLONG count = 0;
    if (!file->ReadData(count) || !file->CanHold(count, SmallestBlockEntry<Value>())) return false;
    values.assign(static_cast<std::size_t>(count), Value{});
    if constexpr (kPlain) {
        return count == 0 || file->ReadData(values.data(), static_cast<int>(count));
    } else {
        for (Value& value : values)
            if (!ReadBlockValue(file, value)) return false;
        return true;
    }
}

// A map: an unsigned 64-bit count, then per entry its key and its value.
// A count larger than the rest of the block can hold fails before anything
// is read; reading inserts or overwrites by key.
template <class Key, class Value>
void WriteBlockValue(CVnBlockFile* file, const std::map<Key, Value>& entries) {
    file->WriteData(static_cast<ULONGLONG>(entries.size()));
    for (const auto& [key, value] : entries) {
        WriteBlockValue(file, key);
        WriteBlockValue(file, value);
    }
}

template <class Key, class Value>
bool ReadBlockValue(CVnBlockFile* file, std::map<Key, Value>& entries) {
    ULONGLONG count = 0;
    if (!file->ReadData(count) || !file->CanHold(count, SmallestBlockEntry<Key>())) return false;
    for (ULONGLONG index = 0; index < count; ++index) {
        Key key{};
        Value value{};
        if (!ReadBlockValue(file, key) || !ReadBlockValue(file, value)) return false;
        entries[key] = std::move(value);
    }
    return true;
}

// A pair: its first value, then its second.
template <class First, class Second>
void WriteBlockValue(CVnBlockFile* file, const std::pair<First, Second>& pair) {
    WriteBlockValue(file, pair.first);
    WriteBlockValue(file, pair.second);
}

template <class First, class Second>
bool ReadBlockValue(CVnBlockFile* file, std::pair<First, Second>& pair) {
    return ReadBlockValue(file, pair.first) && ReadBlockValue(file, pair.second);
}

// A fixed-size array (a C array or a std::array): its entries one after
// another with no count, as many as its type says; reading stops at the
// first entry that fails.
template <class Value, std::size_t Size>
void WriteBlockValue(CVnBlockFile* file, const Value (&values)[Size]) {
    for (const Value& value : values) WriteBlockValue(file, value);
}

template <class Value, std::size_t Size>
bool ReadBlockValue(CVnBlockFile* file, Value (&values)[Size]) {
    for (Value& value : values)
        if (!ReadBlockValue(file, value)) return false;
    return true;
}

template <class Value, std::size_t Size>
void WriteBlockValue(CVnBlockFile* file, const std::array<Value, Size>& values) {
    for (const Value& value : values) WriteBlockValue(file, value);
}

template <class Value, std::size_t Size>
bool ReadBlockValue(CVnBlockFile* file, std::array<Value, Size>& values) {
    for (Value& value : values)
        if (!ReadBlockValue(file, value)) return false;
    return true;
}

}  // namespace record_fields

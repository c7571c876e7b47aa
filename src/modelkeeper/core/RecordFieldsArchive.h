#pragma once
// One value in the archive: part of the field tables, which include it
// among their declarations; include those.
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/core/ArchiveValue.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"
#include "platform/shapes/CVnAxis3D.h"

namespace record_fields {

// An axis system: its origin, then the directions X, Y and Z.
inline void ArchiveValue(CArchive& ar, CVnAxis3D& axis) {
    ArchiveValue(ar, axis.m_ptOrigin);
    ArchiveValue(ar, axis.m_ptAxisX);
    ArchiveValue(ar, axis.m_ptAxisY);
    ArchiveValue(ar, axis.m_ptAxisZ);
}

// A pair: its first value, then its second.
template <class First, class Second>
void ArchiveValue(CArchive& ar, std::pair<First, Second>& pair) {
    ArchiveValue(ar, pair.first);
    ArchiveValue(ar, pair.second);
}

// A fixed array: its entries in order, without a count.
template <class Value, std::size_t Count>
void ArchiveValue(CArchive& ar, Value (&values)[Count]) {
    for (Value& value : values) ArchiveValue(ar, value);
}

// Room taken ahead for a list being read: its whole count, but never more
// than this many bytes of entries before the file has shown it holds them.
constexpr std::size_t kListBytesAhead = std::size_t{1} << 20;

// A list: an int32 count through the archive's count check, then each
// entry. Loading reads each entry in its place in a list of its own, with
// room for the count taken ahead up to kListBytesAhead, so that a damaged
// count allocates little more than the file holds and an entry is neither
// copied in nor moved by the list's growth in a list of usual length; the
// list is replaced once every entry is read.
template <class Value>
void ArchiveValue(CArchive& ar, std::vector<Value>& values) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(values.size());
        for (Value& value : values) ArchiveValue(ar, value);
        return;
    }
    const auto count = static_cast<std::size_t>(ReadStoredCount(ar));
    std::vector<Value> read;
    read.reserve(std::min(count, kListBytesAhead / sizeof(Value) + 1));
    for (std::size_t index = 0; index < count; ++index) ArchiveValue(ar, read.emplace_back());
    values = std::move(read);
}

// A map: an int32 count through the archive's count check, then per entry
// its key and its value. Loading reads a map of its own, where a key stored
// twice keeps its first value, and replaces the map once every entry is
// read.
template <class Key, class Value>
void ArchiveValue(CArchive& ar, std::map<Key, Value>& entries) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(entries.size());
        for (auto& [key, value] : entries) {
            Key stored = key;
            ArchiveValue(ar, stored);
            ArchiveValue(ar, value);
        }
        return;
    }
    const int count = ReadStoredCount(ar);
    std::map<Key, Value> read;
    for (int index = 0; index < count; ++index) {
        Key key{};
        Value value{};
        ArchiveValue(ar, key);
        ArchiveValue(ar, value);
        read.emplace(std::move(key), std::move(value));
    }
    entries = std::move(read);
}

// A list of owned objects of several classes under one base: each entry
// with its class tag, as SerializeObjectList keeps it.
template <class Object>
void ArchiveValue(CArchive& ar, std::vector<std::unique_ptr<Object>>& objects) {
    SerializeObjectList(ar, objects);
}

// An array of a fixed size: each entry in order, without a count.
template <class Value, std::size_t Size>
void ArchiveValue(CArchive& ar, std::array<Value, Size>& values) {
    for (Value& value : values) ArchiveValue(ar, value);
}

// Whether a value of the type has an archive form of those above.
template <class Value>
constexpr bool kArchivable = requires(CArchive& ar, Value& value) { value.Serialize(ar); } ||
                             requires(CArchive& ar, Value& value) {
                                 ar << value;
                                 ar >> value;
                             };
template <>
inline constexpr bool kArchivable<CVnPoint2D> = true;
template <>
inline constexpr bool kArchivable<CVnPoint3D> = true;
template <>
inline constexpr bool kArchivable<CVnAxis3D> = true;
template <class Value, std::size_t Count>
constexpr bool kArchivable<Value[Count]> = kArchivable<Value>;
template <class Value>
constexpr bool kArchivable<std::vector<Value>> = kArchivable<Value>;
template <class Key, class Value>
constexpr bool kArchivable<std::map<Key, Value>> = kArchivable<Key> && kArchivable<Value>;
template <class First, class Second>
constexpr bool kArchivable<std::pair<First, Second>> = kArchivable<First> && kArchivable<Second>;
template <class Object>
constexpr bool kArchivable<std::vector<std::unique_ptr<Object>>> = true;
template <class Value, std::size_t Size>
constexpr bool kArchivable<std::array<Value, Size>> = kArchivable<Value>;

}  // namespace record_fields

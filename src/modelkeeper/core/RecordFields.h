#pragma once
// A record's fields described once, in a table, and every stored form
// written from that table: the archive, the result block, the JSON
// document, the copy and the comparison. A field added to the table is
// added to every form at once, so that none can be forgotten in one list
// and kept in another.
//
// A table is a tuple of fields, one line each:
//     Field("m_nID", &Record::m_nID),
//     Field("m_nMatID", &Record::m_nMatID).StoredAs<unsigned>(),
//     Field("m_dDistance", &Record::m_dDistance).Without(kBlock),
//     Field("m_strText3", &Record::m_strText3).Since(2),
// in the order of the block form (and of the archive, unless a field gives
// its own place there). A base's table joins its records' with tuple_cat.
// Only the records' own sources include this header.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <json/value.h>

#include "modelkeeper/core/ArchiveValue.h"
#include "modelkeeper/core/OwnedObjectList.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnAxis3D.h"
#include "platform/shapes/CVnPoint2D.h"
#include "platform/shapes/CVnPoint3D.h"

namespace record_fields {

// The forms a field takes part in.
enum Form : unsigned {
    kArchive = 1u << 0,
    kBlock = 1u << 1,
    kJson = 1u << 2,
    kCompare = 1u << 3,
    kCopy = 1u << 4,
    kEveryForm = kArchive | kBlock | kJson | kCompare | kCopy,
};

// Whether the type is a list of owned objects, which is copied by cloning
// its entries and compared entry by entry, never by its pointers.
template <class Value>
constexpr bool kOwnedObjectList = false;
template <class Object>
constexpr bool kOwnedObjectList<std::vector<std::unique_ptr<Object>>> = true;

// Whether the type holds owned objects: a list of them, or a map whose
// values they are, which the standard's traits call assignable although
// assigning one does not compile.
template <class Value>
constexpr bool kHoldsOwnedObjects = kOwnedObjectList<Value>;
template <class Key, class Object>
constexpr bool kHoldsOwnedObjects<std::map<Key, std::unique_ptr<Object>>> = true;

// The value an older file leaves a field at, kept for a member that can be
// assigned; one that cannot (a fixed array, an owned object behind a
// pointer, a list or a map of owned objects) has none.
struct NoOlderValue {};
template <class Member>
using OlderValue =
    std::conditional_t<std::is_copy_assignable_v<Member> && !kHoldsOwnedObjects<Member>, Member, NoOlderValue>;

// What a field says of itself apart from its member: its name (the JSON
// key), the forms that hold it, the archive version that added it, its
// place in the archive where that is not its place in the table, and how
// its JSON form reads. One type for every field, so that the forms' work
// on one value is written once per value type, not once per record.
struct FieldHeader {
    const char* name = nullptr;
    unsigned forms = kEveryForm;
    int since = 0;
    bool setsOlderValue = false;
    int archivePlace = -1;
    bool absentReadsNull = false;
    bool emptyListNull = false;
    bool textConverted = false;

    bool In(Form form) const { return (forms & form) != 0; }
};

// One field: its header, its member and the type the archive and the block
// store it as; a field that an older file sets to a value of its own
// (kOlder) holds that value too. A field without one holds nothing but
// plain values, so that building and copying a table costs no per-type
// code.
template <class Owner, class Member, class Stored = Member, bool kOlder = false>
struct RecordField : FieldHeader {
    using MemberType = Member;
    using StoredType = Stored;

    Member Owner::*member = nullptr;
    [[no_unique_address]] std::conditional_t<kOlder, OlderValue<Member>, NoOlderValue> olderValue{};

    RecordField Without(unsigned form) const {
        RecordField field = *this;
        field.forms &= ~form;
        return field;
    }
    // Added in the archive's given version: a file older than that leaves
    // the field as the record holds it.
    RecordField Since(int version) const {
        RecordField field = *this;
        field.since = version;
        return field;
    }
    // The same, and an older file sets the field to value.
    RecordField<Owner, Member, Stored, true> Since(int version, Member value) const {
        RecordField<Owner, Member, Stored, true> field = WithOlder<Stored, true>();
        field.since = version;
        field.setsOlderValue = true;
        field.olderValue = std::move(value);
        return field;
    }
    // The field's place in the archive, counted from 0, where the archive's
    // order is not the table's. Fields of one place go in table order.
    RecordField ArchivePlace(int place) const {
        RecordField field = *this;
        field.archivePlace = place;
        return field;
    }
    // A JSON document without the field's name reads the field as from
    // null (0, an empty text, a record as it reads null), where otherwise
    // it keeps its value.
    RecordField AbsentReadsNull() const {
        RecordField field = *this;
        field.absentReadsNull = true;
        return field;
    }
    // The JSON document holds an empty list as null, not as an empty array;
    // null reads back as an empty list, as every list reads it.
    RecordField EmptyListAsNull() const {
        RecordField field = *this;
        field.emptyListNull = true;
        return field;
    }
    // A text read by the document's own string conversion: a number or a
    // flag as its text, null as empty, where otherwise a value that is no
    // JSON string is refused.
    RecordField TextConverted() const {
        RecordField field = *this;
        field.textConverted = true;
        return field;
    }
    // The archive and the block hold the value as As (an unsigned for an
    // int id, say).
    template <class As>
    RecordField<Owner, Member, As, kOlder> StoredAs() const {
        return WithOlder<As, kOlder>();
    }

    template <class Record>
    Member& Of(Record& record) const {
        return record.*member;
    }
    template <class Record>
    const Member& Of(const Record& record) const {
        return record.*member;
    }

private:
    // The same field as another stored type, or with room for an older
    // value, its older value (if it has one) kept.
    template <class As, bool kAsOlder>
    RecordField<Owner, Member, As, kAsOlder> WithOlder() const {
        RecordField<Owner, Member, As, kAsOlder> field;
        static_cast<FieldHeader&>(field) = *this;
        field.member = member;
        if constexpr (kOlder && kAsOlder) field.olderValue = olderValue;
        return field;
    }
    template <class, class, class, bool>
    friend struct RecordField;
};

template <class Owner, class Member>
RecordField<Owner, Member> Field(const char* name, Member Owner::*member) {
    RecordField<Owner, Member> field;
    field.name = name;
    field.member = member;
    return field;
}

template <class... Entry>
std::tuple<Entry...> Fields(Entry... fields) {
    return std::tuple<Entry...>(std::move(fields)...);
}

// A walk over a table's fields is a loop over a list of them, each with the
// index of its type among the table's distinct field types: a record's
// source then holds one call per field type and walk, not one per field.
struct FieldEntry {
    const FieldHeader* field;
    unsigned type;
};

template <class... Type>
struct TypeList {};

// The distinct types of Rest added to those of Done, in order of first use.
template <class Done, class... Rest>
struct DistinctTypes {
    using Types = Done;
};
template <class... Done, class First, class... Rest>
struct DistinctTypes<TypeList<Done...>, First, Rest...> {
    using Types = typename DistinctTypes<
        std::conditional_t<(std::is_same_v<First, Done> || ...), TypeList<Done...>, TypeList<Done..., First>>,
        Rest...>::Types;
};

template <class Type, class... Distinct>
constexpr unsigned TypeIndex(TypeList<Distinct...>) {
    unsigned index = 0;
    bool found = false;
    ((found = found || std::is_same_v<Type, Distinct>, index += found ? 0 : 1), ...);
    return index;
}

template <class Table>
struct TableTypes;
template <class... Entry>
struct TableTypes<std::tuple<Entry...>> {
    using Distinct = typename DistinctTypes<TypeList<>, Entry...>::Types;
    static constexpr unsigned kType[] = {TypeIndex<Entry>(Distinct())...};
};

// The table's fields in table order, into entries (as many as it has).
template <class Table>
void ListFields(const Table& table, FieldEntry* entries) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        const FieldHeader* const fields[] = {&std::get<Index>(table)...};
        for (std::size_t index = 0; index < sizeof...(Index); ++index)
            entries[index] = FieldEntry{fields[index], TableTypes<Table>::kType[index]};
    }(std::make_index_sequence<std::tuple_size_v<Table>>());
}

// The listed field given to visit as its own type.
template <class... Field, class Visit>
void VisitField(const FieldEntry& entry, Visit& visit, TypeList<Field...>) {
    unsigned type = 0;
    ((entry.type == type++ ? static_cast<void>(visit(static_cast<const Field&>(*entry.field))) : void()), ...);
}

template <class Table, class Visit>
void ForEachField(const Table& table, Visit&& visit) {
    constexpr std::size_t kCount = std::tuple_size_v<Table>;
    if constexpr (kCount > 0) {
        FieldEntry entries[kCount];
        ListFields(table, entries);
        for (const FieldEntry& entry : entries) VisitField(entry, visit, typename TableTypes<Table>::Distinct());
    }
}

// The archive's fields of the listed ones, as indices into entries, in the
// archive's order: by place (a field's own, or its place in the table),
// fields of one place in table order; their count.
std::size_t OrderArchiveFields(const FieldEntry* entries, std::size_t count, std::size_t* order);

// The archive's fields in the archive's order.
template <class Table, class Visit>
void ForEachArchiveField(const Table& table, Visit&& visit) {
    constexpr std::size_t kCount = std::tuple_size_v<Table>;
    if constexpr (kCount > 0) {
        FieldEntry entries[kCount];
        ListFields(table, entries);
        std::size_t order[kCount];
        const std::size_t archived = OrderArchiveFields(entries, kCount, order);
        for (std::size_t index = 0; index < archived; ++index)
            VisitField(entries[order[index]], visit, typename TableTypes<Table>::Distinct());
    }
}

// A stored type may archive and copy the member itself, in place, instead
// of holding a value converted to and from it: Stored::Archive(ar, member)
// and Stored::Copy(to, from). For members that no value form fits, such as
// an owned object behind a pointer.
template <class Stored, class Member>
concept ArchivedInPlace = requires(CArchive& ar, Member& member) { Stored::Archive(ar, member); };
template <class Stored, class Member>
concept CopiedInPlace = requires(Member& to, const Member& from) { Stored::Copy(to, from); };
// The same for the JSON form: Stored::WriteJson(value, member) and
// Stored::ReadJson(value, member), for a member whose JSON form is not the
// form of its type (a part of a list, a list of objects without one).
template <class Stored, class Member>
concept JsonInPlace = requires(Json::Value& written, const Json::Value& read, Member& member, const Member& held) {
    Stored::WriteJson(written, held);
    Stored::ReadJson(read, member);
};

// ---- One value in the archive --------------------------------------------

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

// A list: an int32 count through the archive's count check, then each
// entry. Loading grows a list of its own one entry at a time, so that a
// damaged count allocates no more than the file holds, and replaces the
// list once every entry is read.
template <class Value>
void ArchiveValue(CArchive& ar, std::vector<Value>& values) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(values.size());
        for (Value& value : values) ArchiveValue(ar, value);
        return;
    }
    const int count = ReadStoredCount(ar);
    std::vector<Value> read;
    for (int index = 0; index < count; ++index) {
        Value value{};
        ArchiveValue(ar, value);
        read.push_back(std::move(value));
    }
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

// ---- One value in a result block -----------------------------------------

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

// ---- One value in a JSON document ----------------------------------------

void JsonValue(Json::Value& value, double field);
void JsonValue(Json::Value& value, int field);
void JsonValue(Json::Value& value, unsigned field);
void JsonValue(Json::Value& value, bool field);
void JsonValue(Json::Value& value, const CString& field);
// A point as its named coordinates.
void JsonValue(Json::Value& value, const CVnPoint2D& field);
void JsonValue(Json::Value& value, const CVnPoint3D& field);
void JsonValue(Json::Value& value, const CDblPoint& field);
void JsonValue(Json::Value& value, const CDblPoint3& field);
void ReadJsonValue(const Json::Value& value, double& field);
void ReadJsonValue(const Json::Value& value, int& field);
void ReadJsonValue(const Json::Value& value, unsigned& field);
void ReadJsonValue(const Json::Value& value, bool& field);
void ReadJsonValue(const Json::Value& value, CString& field);
void ReadJsonValue(const Json::Value& value, CVnPoint2D& field);
void ReadJsonValue(const Json::Value& value, CVnPoint3D& field);
void ReadJsonValue(const Json::Value& value, CDblPoint& field);
void ReadJsonValue(const Json::Value& value, CDblPoint3& field);

// An enumeration as its underlying number.
template <class Enum>
    requires std::is_enum_v<Enum>
void JsonValue(Json::Value& value, const Enum& field) {
    JsonValue(value, static_cast<std::underlying_type_t<Enum>>(field));
}
template <class Enum>
    requires std::is_enum_v<Enum>
void ReadJsonValue(const Json::Value& value, Enum& field) {
    std::underlying_type_t<Enum> number{};
    ReadJsonValue(value, number);
    field = static_cast<Enum>(number);
}

// A record by its own JSON form.
template <class Record>
void JsonValue(Json::Value& value, const Record& field) {
    field.ToJsonValue(value);
}
template <class Record>
void ReadJsonValue(const Json::Value& value, Record& field) {
    field.FromJsonValue(value);
}

// A list as an array; reading replaces the list once every entry is read.
template <class Value>
void JsonValue(Json::Value& value, const std::vector<Value>& field) {
    value = Json::Value(Json::arrayValue);
    for (const Value& entry : field) JsonValue(value.append(Json::Value()), entry);
}
template <class Value>
void ReadJsonValue(const Json::Value& value, std::vector<Value>& field) {
    std::vector<Value> read(value.isArray() ? value.size() : 0);
    for (Json::ArrayIndex index = 0; index < read.size(); ++index) ReadJsonValue(value[index], read[index]);
    field = std::move(read);
}

// An array of a fixed size as a JSON array; reading takes each entry the
// document holds, from null where it holds fewer.
template <class Value, std::size_t Size>
void JsonValue(Json::Value& value, const std::array<Value, Size>& field) {
    value = Json::Value(Json::arrayValue);
    for (const Value& entry : field) JsonValue(value.append(Json::Value()), entry);
}
template <class Value, std::size_t Size>
void ReadJsonValue(const Json::Value& value, std::array<Value, Size>& field) {
    std::array<Value, Size> read = field;
    for (Json::ArrayIndex index = 0; index < Size; ++index)
        ReadJsonValue(value.isArray() && index < value.size() ? value[index] : Json::Value::nullSingleton(), read[index]);
    field = std::move(read);
}

// The object the entry's "classname" names, made new; null when the class
// is unknown. The caller owns it.
CObject* CreateNamedObject(const Json::Value& entry);

// A list of owned objects as an array of their own forms, each with its
// class's name under "classname"; null entries are left out. Reading makes
// each entry's class and skips one this build does not know or that is not
// of the list's class, and replaces the list once every entry is read.
template <class Object>
void JsonValue(Json::Value& value, const std::vector<std::unique_ptr<Object>>& field) {
    value = Json::Value(Json::arrayValue);
    for (const std::unique_ptr<Object>& object : field) {
        if (!object) continue;
        Json::Value entry;
        entry["classname"] = object->GetRuntimeClass()->m_lpszClassName;
        object->ToJsonValue(entry);
        value.append(entry);
    }
}
template <class Object>
void ReadJsonValue(const Json::Value& value, std::vector<std::unique_ptr<Object>>& field) {
    std::vector<std::unique_ptr<Object>> read;
    for (const Json::Value& entry : value) {
        std::unique_ptr<CObject> created(CreateNamedObject(entry));
        if (!created || !created->IsKindOf(RUNTIME_CLASS(Object))) continue;
        read.emplace_back(static_cast<Object*>(created.release()));
        read.back()->FromJsonValue(entry);
    }
    field = std::move(read);
}

// Whether a value of the type can be written to JSON, and read from it,
// by the forms above.
template <class Value>
constexpr bool kJsonValueType = std::is_same_v<Value, double> || std::is_same_v<Value, int> ||
                                std::is_same_v<Value, unsigned> || std::is_same_v<Value, bool> ||
                                std::is_same_v<Value, CString> || std::is_same_v<Value, CVnPoint2D> ||
                                std::is_same_v<Value, CVnPoint3D> || std::is_same_v<Value, CDblPoint> ||
                                std::is_same_v<Value, CDblPoint3> || std::is_enum_v<Value>;
template <class Value>
constexpr bool kWritesJson =
    kJsonValueType<Value> || requires(const Value& field, Json::Value& value) { field.ToJsonValue(value); };
template <class Value>
constexpr bool kReadsJson =
    kJsonValueType<Value> || requires(Value& field, const Json::Value& value) { field.FromJsonValue(value); };
template <class Value>
constexpr bool kWritesJson<std::vector<Value>> = kWritesJson<Value>;
template <class Value>
constexpr bool kReadsJson<std::vector<Value>> = kReadsJson<Value>;
template <class Value, std::size_t Size>
constexpr bool kWritesJson<std::array<Value, Size>> = kWritesJson<Value>;
template <class Value, std::size_t Size>
constexpr bool kReadsJson<std::array<Value, Size>> = kReadsJson<Value>;
template <class Object>
constexpr bool kWritesJson<std::vector<std::unique_ptr<Object>>> = kWritesJson<Object>;
template <class Object>
constexpr bool kReadsJson<std::vector<std::unique_ptr<Object>>> = kReadsJson<Object>;

// A field whose type has no JSON form, or that the comparison cannot take,
// may be listed when it is left out of that form; listed for it, the first
// write, read or comparison says so.
[[noreturn]] inline void ThrowNotInForm(const char* name, const char* form) {
    throw std::logic_error(std::string(name) + ": a field " + form + " cannot hold is listed for it");
}

// A field whose name the document lacks, read as from null; a text, which
// null does not read as, empty.
template <class Value>
void ReadAbsentJsonValue(Value& field) {
    ReadJsonValue(Json::Value::nullSingleton(), field);
}
inline void ReadAbsentJsonValue(CString& field) { field = CString(); }

// A field read with TextConverted: a text by the document's string
// conversion. A field of another type that asks for it says so at its
// first read.
void ReadConvertedText(const Json::Value& value, CString& field);
[[noreturn]] void ThrowNoText(const char* name);

// ---- One field in each form ------------------------------------------------

// The work of each form on one field, given the field's member and header:
// written once per member and stored type, out of line, so that a record's
// source holds a call per field and form, not the forms themselves for each
// of its records. The types most records hold are compiled once, in the
// library (RecordFieldsCompiled.h), and not in the records' sources at all.
template <class Member, class Stored>
struct FieldForms {
    // A field that came later than the stored version is not loaded.
    static void Archive(CArchive& ar, Member& member, const FieldHeader& field, int version);
    static void WriteBlock(CVnBlockFile* file, const Member& member);
    static bool ReadBlock(CVnBlockFile* file, Member& member);
    // The member under the field's name in document.
    static void WriteJson(Json::Value& document, const Member& member, const FieldHeader& field);
    static void ReadJson(const Json::Value& document, Member& member, const FieldHeader& field);
    static void Copy(Member& to, const Member& from);
    static void Move(Member& to, Member& from);
    template <class Same>
    static bool Compare(const Member& a, const Member& b, const FieldHeader& field, Same& same);
};

template <class Field>
using FormsOf =
    FieldForms<typename std::remove_cvref_t<Field>::MemberType, typename std::remove_cvref_t<Field>::StoredType>;

template <class Member, class Stored>
void FieldForms<Member, Stored>::Archive(CArchive& ar, Member& member, const FieldHeader& field, int version) {
    if (!ar.IsStoring() && field.since > version) return;
    if constexpr (ArchivedInPlace<Stored, Member>) {
        Stored::Archive(ar, member);
    } else if constexpr (!kArchivable<Stored>) {
        // A type without an archive form that its table lists for the
        // archive: the first store or load says so.
        throw std::logic_error(std::string(field.name) + ": a field the archive cannot hold is listed for it");
    } else if constexpr (std::is_same_v<Member, Stored>) {
        ArchiveValue(ar, member);
    } else {
        Stored stored = static_cast<Stored>(member);
        ArchiveValue(ar, stored);
        if (!ar.IsStoring()) member = static_cast<Member>(stored);
    }
}

template <class Member, class Stored>
void FieldForms<Member, Stored>::WriteBlock(CVnBlockFile* file, const Member& member) {
    if constexpr (std::is_same_v<Member, Stored>) {
        WriteBlockValue(file, member);
    } else {
        WriteBlockValue(file, static_cast<Stored>(member));
    }
}

template <class Member, class Stored>
bool FieldForms<Member, Stored>::ReadBlock(CVnBlockFile* file, Member& member) {
    if constexpr (std::is_same_v<Member, Stored>) {
        return ReadBlockValue(file, member);
    } else {
        Stored stored{};
        const bool read = ReadBlockValue(file, stored);
        if (read) member = static_cast<Member>(stored);
        return read;
    }
}

template <class Member, class Stored>
void FieldForms<Member, Stored>::WriteJson(Json::Value& document, const Member& member, const FieldHeader& field) {
    if constexpr (JsonInPlace<Stored, Member>) {
        Stored::WriteJson(document[field.name], member);
    } else if constexpr (kWritesJson<Member>) {
        if (field.emptyListNull) {
            // Written with EmptyListAsNull: the first write of such a field
            // that holds no list says so.
            if constexpr (requires { member.empty(); }) {
                if (member.empty()) {
                    document[field.name] = Json::Value();
                    return;
                }
            } else {
                throw std::logic_error(std::string(field.name) +
                                       ": an empty list as null is asked of a field that is no list");
            }
        }
        JsonValue(document[field.name], member);
    } else {
        ThrowNotInForm(field.name, "JSON");
    }
}

// A missing name leaves the member as it is, but for a field that reads an
// absent name as null.
template <class Member, class Stored>
void FieldForms<Member, Stored>::ReadJson(const Json::Value& document, Member& member, const FieldHeader& field) {
    if constexpr (JsonInPlace<Stored, Member>) {
        if (document.isMember(field.name)) {
            Stored::ReadJson(document[field.name], member);
        } else if (field.absentReadsNull) {
            Stored::ReadJson(Json::Value::nullSingleton(), member);
        }
    } else if constexpr (kReadsJson<Member>) {
        if (document.isMember(field.name) && field.textConverted) {
            if constexpr (std::is_same_v<Member, CString>) {
                ReadConvertedText(document[field.name], member);
            } else {
                ThrowNoText(field.name);
            }
        } else if (document.isMember(field.name)) {
            ReadJsonValue(document[field.name], member);
        } else if (field.absentReadsNull) {
            ReadAbsentJsonValue(member);
        }
    } else if (document.isMember(field.name) || field.absentReadsNull) {
        ThrowNotInForm(field.name, "JSON");
    }
}

// ---- The forms of a whole record -------------------------------------------
//
// Each is one walk over the table that calls the field's form for the
// fields it holds.

// Stores or loads the archive fields of target itself, in the archive's
// order: by place (a field's own, or its place in the table), fields of one
// place in table order.
template <class Record, class Table>
void ArchiveEachField(CArchive& ar, Record& target, const Table& table, int version) {
    ForEachArchiveField(table, [&](const auto& field) {
        // Only a field given a value for older files holds one to set.
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(field.olderValue)>, NoOlderValue>) {
            if (!ar.IsStoring() && field.since > version) {
                if (field.setsOlderValue) target.*field.member = field.olderValue;
                return;
            }
        }
        FormsOf<decltype(field)>::Archive(ar, target.*field.member, field, version);
    });
}

// Stores or loads the archive fields. version is the stored version the
// caller has read (or the newest, when storing): a field that came later
// than it is not read. Loading goes into a copy, so that an archive cut
// short leaves the record as it was.
template <class Record, class Table>
void ArchiveFields(CArchive& ar, Record& record, const Table& table, int version = 0) {
    if constexpr (std::is_copy_assignable_v<Record>) {
        if (!ar.IsStoring()) {
            Record read = record;
            ArchiveEachField(ar, read, table, version);
            record = std::move(read);
            return;
        }
    }
    ArchiveEachField(ar, record, table, version);
}

// The same, loading into the record itself: for a record whose archive
// comes in parts (its base's fields read before its own table's), or whose
// copy would cost more than the load. An archive cut short leaves the
// fields read before the cut as read.
template <class Record, class Table>
void ArchiveFieldsInPlace(CArchive& ar, Record& record, const Table& table, int version = 0) {
    ArchiveEachField(ar, record, table, version);
}

template <class Record, class Table>
void WriteBlockFields(CVnBlockFile* file, const Record& record, const Table& table) {
    ForEachField(table, [&](const auto& field) {
        if (field.In(kBlock)) FormsOf<decltype(field)>::WriteBlock(file, record.*field.member);
    });
}

// Stops at the first field that fails and reports false; the block stays
// failed.
template <class Record, class Table>
bool ReadBlockFields(CVnBlockFile* file, Record& record, const Table& table) {
    bool read = true;
    ForEachField(table, [&](const auto& field) {
        if (read && field.In(kBlock)) read = FormsOf<decltype(field)>::ReadBlock(file, record.*field.member);
    });
    // A list's or a map's count the block cannot hold fails the read
    // without the block knowing: a reader after this one must not take the
    // block as whole.
    if (!read) file->MarkFailed();
    return read;
}

// Every JSON field under its name.
template <class Record, class Table>
void WriteJsonFields(Json::Value& value, const Record& record, const Table& table) {
    ForEachField(table, [&](const auto& field) {
        if (field.In(kJson)) FormsOf<decltype(field)>::WriteJson(value, record.*field.member, field);
    });
}

// Every JSON field whose name the document holds; a missing name leaves
// its field as it is, and so does a null document, but for a field that
// reads an absent name as null. Any other document that is no object
// raises Json::LogicError, so that a damaged record is never read as an
// empty one.
template <class Record, class Table>
void ReadJsonFields(const Json::Value& value, Record& record, const Table& table) {
    if (!value.isNull() && !value.isObject()) throw Json::LogicError("a record's JSON form is an object");
    ForEachField(table, [&](const auto& field) {
        if (field.In(kJson)) FormsOf<decltype(field)>::ReadJson(value, record.*field.member, field);
    });
}

}  // namespace record_fields

#include "modelkeeper/core/RecordFieldsCompare.h"
#include "modelkeeper/core/RecordFieldsCompiled.h"

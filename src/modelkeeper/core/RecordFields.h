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
// Only the records' own sources include this header; its parts (each form's
// work on one value: RecordFieldsArchive.h, RecordFieldsBlock.h,
// RecordFieldsJson.h; the whole records' comparison: RecordFieldsCompare.h;
// the common types' forms compiled once: RecordFieldsCompiled.h) come with it.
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

}  // namespace record_fields

#include "modelkeeper/core/RecordFieldsArchive.h"
#include "modelkeeper/core/RecordFieldsBlock.h"
#include "modelkeeper/core/RecordFieldsJson.h"

namespace record_fields {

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

#pragma once
// The stored forms that the steel and tendon entries and their two tables
// share: the fields every entry begins with, the owned objects behind a
// present flag, the lists and maps whose counts follow the bar and tendon
// records' rule, the first version's sets kept by name, the attachment set
// aside while an entry writes its fields, the attachment and the owned
// objects in the cache form, and what a table's copy and cache form do
// with its entries; and for the records that the bar and tendon objects
// hold, the curve library's archive form and the first version's material.
// Only the entries', the tables' and those records' own sources include
// this header.
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/fem/model/NameIDStruc.h"
#include "modelkeeper/steel/base/SteelArchive.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CString.h"
#include "platform/arcs/CQVCurveServices.h"

class CVNMObject;
class CVNMTableObject;
class CVNP1Obj;

namespace steel_entry_forms {

// An object owned behind a pointer: an int present flag (1 or 0), then the
// object's own form. Loading deletes the held object first and makes a Made
// on a flag of 1. A copy owns an object of its own: a copy of the held type,
// or its Clone where loading makes another type than the pointer's.
template <class Made>
struct OwnedObject {
    template <class Held>
    static void Archive(CArchive& ar, std::unique_ptr<Held>& held) {
        if (ar.IsStoring()) {
            ar << (held ? 1 : 0);
            if (held) held->Serialize(ar);
            return;
        }
        held.reset();
        int present = 0;
        ar >> present;
        if (present != 1) return;
        held = std::make_unique<Made>();
        held->Serialize(ar);
    }

    template <class Held>
    static void Copy(std::unique_ptr<Held>& to, const std::unique_ptr<Held>& from) {
        if constexpr (std::is_same_v<Held, Made>) {
            to = from ? std::make_unique<Held>(*from) : nullptr;
        } else {
            to.reset(from ? from->Clone() : nullptr);
        }
    }
};

// A list or map of a bar or tendon record: an int count by their rule (an
// impossible count reads as an empty list), then the entries.
struct SteelCounted {
    template <class Value>
    static void Archive(CArchive& ar, std::vector<Value>& values) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(values.size());
        } else {
            values.assign(static_cast<std::size_t>(ReadSteelCount(ar)), Value());
        }
        for (Value& value : values) record_fields::ArchiveValue(ar, value);
    }
    static void Archive(CArchive& ar, std::map<CString, CString>& map) { SerializeSteelTextMap(ar, map); }
    static void Archive(CArchive& ar, std::map<int, double>& map) { SerializeIdValueMap(ar, map); }
    // A name to number map: per entry its name and the int. Loading empties
    // the map first; of two equal stored names the first stays.
    static void Archive(CArchive& ar, std::map<CString, int>& map) {
        if (ar.IsStoring()) {
            ar << static_cast<int>(map.size());
            for (const auto& [name, number] : map) ar << name << number;
            return;
        }
        map.clear();
        const int count = ReadSteelCount(ar);
        for (int index = 0; index < count; ++index) {
            CString name;
            int number = 0;
            ar >> name >> number;
            map.emplace(name, number);
        }
    }
};

// A curve or a segment of one in the curve library's archive form.
struct CurveForm {
    template <class Curve>
    static void Archive(CArchive& ar, Curve& curve) {
        qv::Serialize(ar, curve);
    }
};

// The table's archive fields in their order, with what a record keeps
// outside its fields (a value that is no member of it, the leftovers of an
// older layout) stored or loaded by between() just before the field named
// before; a name the table's archive fields lack says so at once.
template <class Record, class Table, class Between>
void ArchiveFieldsAround(CArchive& ar, Record& record, const Table& table, int version, const char* before,
                         Between&& between) {
    bool found = false;
    record_fields::ForEachArchiveField(
        table, [&](const auto& field) { found = found || std::strcmp(field.name, before) == 0; });
    if (!found) throw std::logic_error(std::string(before) + ": no archive field of that name in the table");
    record_fields::ForEachArchiveField(table, [&](const auto& field) {
        if (std::strcmp(field.name, before) == 0) between();
        record_fields::ArchiveFieldsInPlace(ar, record, std::make_tuple(field), version);
    });
}

// The same, where a first version kept the material by its name alone
// just before the field named before; later versions keep the whole
// material as a field of their own, which the table gives with Since(2).
// A first version's material has no id.
template <class Record, class Table>
void ArchiveWithFirstVersionMaterial(CArchive& ar, Record& record, const Table& table, int version, const char* before,
                                     NameIDStruc& material) {
    ArchiveFieldsAround(ar, record, table, version, before, [&] {
        if (ar.IsStoring() || version != 1) return;
        CString name;
        ar >> name;
        material = NameIDStruc(name, NameIDStruc::kNoID);
    });
}

// The entry's name object: its own archive form; a copy takes the name.
struct EntryName {
    static void Archive(CArchive& ar, CVNM_Basic& basic) { basic.Serialize(ar); }
    static void Copy(CVNM_Basic& to, const CVNM_Basic& from) { to.SetName(from.GetName()); }
};

// The int version with which an entry or a table begins its own fields:
// storing writes the newest and gives it back, loading gives the stored one
// and refuses, with the archive's error, one outside oldest to newest.
int SerializeEntryVersion(CArchive& ar, int newest, int oldest = 1);
// The same for a record that reads its version and does not check it:
// storing writes newest, loading gives whatever was stored.
int SerializeUncheckedVersion(CArchive& ar, int newest);

// The fields every entry's archive begins with: the attached text (left
// out of the copy unless copiesAttachedText), the invalid mark and the
// name.
template <class Entry>
auto EntryStartFields(bool copiesAttachedText) {
    using record_fields::Field;
    const auto text = Field("m_strAttachText", &Entry::m_strAttachText);
    return record_fields::Fields(copiesAttachedText ? text : text.Without(record_fields::kCopy),
                                 Field("m_bInvalid", &Entry::m_bInvalid),
                                 Field("m_Basic", &Entry::m_Basic).template StoredAs<EntryName>());
}

// The first version kept the sets of one kind by name: an int count, then
// per entry its name, a present flag and the set. The set of the name that
// sorts first stands for the entry's; none when that name holds no set.
template <class Set>
void ReadFirstVersionSet(CArchive& ar, std::unique_ptr<Set>& held) {
    std::map<CString, std::unique_ptr<Set>> named;
    const int count = ReadSteelCount(ar);
    for (int index = 0; index < count; ++index) {
        CString name;
        int present = 0;
        ar >> name >> present;
        std::unique_ptr<Set> set;
        if (present == 1) {
            set = std::make_unique<Set>();
            set->Serialize(ar);
        }
        named.emplace(name, std::move(set));
    }
    held.reset();
    if (!named.empty()) held = std::move(named.begin()->second);
}

// While an entry writes its own fields its attachment is set aside, so
// that the attachment goes with the object's header alone.
class AttachmentSetAside {
public:
    explicit AttachmentSetAside(CVNP1Obj*& slot) : m_slot(slot), m_held(slot) { slot = nullptr; }
    ~AttachmentSetAside() { m_slot = m_held; }
    AttachmentSetAside(const AttachmentSetAside&) = delete;
    AttachmentSetAside& operator=(const AttachmentSetAside&) = delete;

private:
    CVNP1Obj*& m_slot;
    CVNP1Obj* m_held;
};

// In the cache form: the text "NOTNULL" and the attachment with its
// run-time class, or "NULL" for an entry without one.
void SerializeCachedAttachment(CArchive& ar, CVNMObject& entry);

// An owned object's cache: an int present flag, then its cache form. An
// entry without an object of its own still reads the cache through, so
// that the fields behind it stay in place.
template <class Object>
void SerializeOwnedCache(CArchive& ar, Object* object) {
    if (ar.IsStoring()) {
        ar << (object ? 1 : 0);
        if (object) object->SerializeCacheData(ar);
        return;
    }
    int present = 0;
    ar >> present;
    if (present != 1) return;
    Object scratch;
    (object ? *object : scratch).SerializeCacheData(ar);
}

// A table's cache form after its entries': the int 1.
void SerializeTableCacheEnd(CArchive& ar);
// Path to name of the table's entries, as a copy keeps them for PostCopy.
std::map<CString, CString> EntryNamesByPath(const CVNMTableObject& table);
// After a copy: each entry links to the model again; path to name of the
// entries.
std::map<CString, CString> RelinkEntries(CVNMTableObject& table);

}  // namespace steel_entry_forms

#pragma once
// Lists of names and ids in the operation stage's JSON forms, as their
// readers have always taken them: each entry by the document's own
// conversion (a number as its text, an id from any number), the entries of
// whatever the key holds. A field table's stored type for such a list,
// archived as any list. Only the records' own sources include this header.
#include <vector>

#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "platform/afx/CString.h"

namespace operation_json {

inline void AppendEntry(Json::Value& list, const CString& entry) { list.append(entry.GetString()); }
inline void AppendEntry(Json::Value& list, unsigned entry) { list.append(entry); }
inline void ReadEntry(const Json::Value& entry, CString& read) { read = CString(entry.asString()); }
inline void ReadEntry(const Json::Value& entry, unsigned& read) { read = entry.asUInt(); }

// kEmptyAsNull: an empty list is written null, else an empty array.
template <bool kEmptyAsNull>
struct EntryList {
    template <class Entry>
    static void Archive(CArchive& ar, std::vector<Entry>& list) {
        record_fields::ArchiveValue(ar, list);
    }
    template <class Entry>
    static void WriteJson(Json::Value& value, const std::vector<Entry>& list) {
        value = kEmptyAsNull ? Json::Value() : Json::Value(Json::arrayValue);
        for (const Entry& entry : list) AppendEntry(value, entry);
    }
    template <class Entry>
    static void ReadJson(const Json::Value& value, std::vector<Entry>& list) {
        std::vector<Entry> read;
        for (const Json::Value& entry : value) ReadEntry(entry, read.emplace_back());
        list = std::move(read);
    }
};

}  // namespace operation_json

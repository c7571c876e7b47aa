#pragma once
// Round trips judged by what was stored, not by the record's own
// comparison: a field that the stored form and the comparison both forget
// would pass the comparison. An archive stored, loaded into a fresh record
// and stored again gives the same bytes; a JSON document read into a fresh
// record and written again gives the same document (objects compare by
// key, so key order does not count); a record loaded from its archive
// writes the JSON document of the record stored.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <json/value.h>

#include "platform/afx/CArchive.h"
#include "support/bytes/ArchiveBytes.h"

namespace stored_forms {

// The paths at which two documents differ ("m_Pos.m_dValue", "m_vec[2]"),
// at most a few: enough to name a forgotten field.
inline void DifferingPaths(const Json::Value& expected, const Json::Value& actual, const std::string& path,
                           std::vector<std::string>& paths) {
    constexpr std::size_t kMostPaths = 8;
    if (paths.size() >= kMostPaths || expected == actual) return;
    const std::string here = path.empty() ? "(document)" : path;
    if (expected.isObject() && actual.isObject()) {
        for (const std::string& key : expected.getMemberNames()) {
            const std::string inner = path.empty() ? key : path + "." + key;
            if (!actual.isMember(key)) {
                paths.push_back(inner + " (missing)");
            } else {
                DifferingPaths(expected[key], actual[key], inner, paths);
            }
        }
        for (const std::string& key : actual.getMemberNames()) {
            if (!expected.isMember(key)) paths.push_back((path.empty() ? key : path + "." + key) + " (added)");
        }
        return;
    }
    if (expected.isArray() && actual.isArray() && expected.size() == actual.size()) {
        for (Json::ArrayIndex index = 0; index < expected.size(); ++index)
            DifferingPaths(expected[index], actual[index], path + "[" + std::to_string(index) + "]", paths);
        return;
    }
    paths.push_back(here + ": " + expected.toStyledString() + " -> " + actual.toStyledString());
}

inline std::string DescribeDifference(const Json::Value& expected, const Json::Value& actual) {
    std::vector<std::string> paths;
    DifferingPaths(expected, actual, "", paths);
    std::string text;
    for (const std::string& path : paths) text += "\n  " + path;
    return text;
}

// Where two stores part: their sizes and the first offset that differs.
inline std::string DescribeBytes(const Bytes& expected, const Bytes& actual) {
    std::size_t offset = 0;
    while (offset < expected.size() && offset < actual.size() && expected[offset] == actual[offset]) ++offset;
    return "sizes " + std::to_string(expected.size()) + " and " + std::to_string(actual.size()) +
           ", first difference at byte " + std::to_string(offset);
}

template <class Record>
Json::Value JsonOf(const Record& record) {
    Json::Value value;
    record.ToJsonValue(value);
    return value;
}

// The two documents are the same, key order aside; the message names the
// paths that differ.
inline void ExpectSameDocument(const Json::Value& expected, const Json::Value& actual, const std::string& what = "") {
    EXPECT_TRUE(expected == actual) << what << DescribeDifference(expected, actual);
}

template <class Record>
concept HasJsonForm = requires(Record& record, const Record& constant, Json::Value& value) {
    constant.ToJsonValue(value);
    record.FromJsonValue(value);
};

template <class Record>
using Serializer = std::function<void(Record&, CArchive&)>;

template <class Record>
Serializer<Record> OwnSerialize() {
    return [](Record& record, CArchive& ar) { record.Serialize(ar); };
}

// Stores the record, loads the bytes into a fresh record (all of them) and
// stores that: the two stores give the same bytes. Returns the record
// loaded.
template <class Record>
Record ExpectArchiveStable(Record& record, const Serializer<Record>& serialize = OwnSerialize<Record>()) {
    const Bytes first = StoreBytes([&](CArchive& ar) { serialize(record, ar); });
    Record back;
    EXPECT_EQ(LoadBytes(first, [&](CArchive& ar) { serialize(back, ar); }), 0u) << "bytes left unread";
    const Bytes second = StoreBytes([&](CArchive& ar) { serialize(back, ar); });
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "a second store differs from the first: " << DescribeBytes(first, second);
    return back;
}

// Reads the document into a fresh record and writes it: the same
// document.
template <class Record>
Record ExpectJsonStable(const Json::Value& document) {
    Record read;
    read.FromJsonValue(document);
    ExpectSameDocument(document, JsonOf(read), "JSON -> record -> JSON");
    return read;
}

// Both stored forms of the record: the archive is stable and, for a record
// with a JSON form, its document reads back into the same document and the
// record loaded from the archive writes the document of the one stored, so
// that the archive keeps every field the document has. Returns the record
// loaded from the archive.
template <class Record>
Record ExpectStoredFormsKept(Record& record, const Serializer<Record>& serialize = OwnSerialize<Record>()) {
    Record back = ExpectArchiveStable(record, serialize);
    if constexpr (HasJsonForm<Record>) {
        const Json::Value document = JsonOf(record);
        ExpectJsonStable<Record>(document);
        ExpectSameDocument(document, JsonOf(back), "archive -> record -> JSON");
    }
    return back;
}

// For a record with a JSON form: the record read back writes the document
// of the record stored. Nothing for a record without one.
template <class Record>
void ExpectSameJsonForm(const Record& written, const Record& back) {
    if constexpr (HasJsonForm<Record>) ExpectSameDocument(JsonOf(written), JsonOf(back), "record read back");
}

// The record read back or copied stores what the record it came from
// stores: the same archive bytes and, where it has a JSON form, the same
// document. The records' own comparison is not asked: a field that it and a
// stored form both forgot would pass it. Storing only reads a record, which
// the archive's one Serialize for both directions cannot say by const.
template <class Record>
void ExpectSameStoredForms(const Record& expected, const Record& actual,
                           const Serializer<Record>& serialize = OwnSerialize<Record>()) {
    const Bytes expectedBytes = StoreBytes([&](CArchive& ar) { serialize(const_cast<Record&>(expected), ar); });
    const Bytes actualBytes = StoreBytes([&](CArchive& ar) { serialize(const_cast<Record&>(actual), ar); });
    EXPECT_TRUE(expectedBytes == actualBytes) << "the stored forms differ: " << DescribeBytes(expectedBytes, actualBytes);
    ExpectSameJsonForm(expected, actual);
}

}  // namespace stored_forms

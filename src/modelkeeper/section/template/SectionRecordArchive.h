#pragma once
// Fields of section records, written and read by one call in one order, so
// that a record's format reads at a glance. Lists of records are stored as
// an int count and then each record in its own form; the count goes through
// ReadStoredCount, so a damaged one raises the archive's error, and a list
// is replaced only once every record has been read.
#include <map>
#include <utility>
#include <vector>

#include "modelkeeper/core/VnArchiveCount.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

// A plane point: x, then y.
inline void SerializeField(CArchive& ar, CDblPoint& point) {
    if (ar.IsStoring()) {
        ar << point.x << point.y;
    } else {
        ar >> point.x >> point.y;
    }
}

// A pair of texts, first then second.
inline void SerializeField(CArchive& ar, std::pair<CString, CString>& texts) {
    if (ar.IsStoring()) {
        ar << texts.first << texts.second;
    } else {
        ar >> texts.first >> texts.second;
    }
}

template <class Record>
void SerializeRecordList(CArchive& ar, std::vector<Record>& records);

// A map of texts: an int count, then the key and the value of each entry.
// Loading replaces the map once every entry is read.
void SerializeTextMap(CArchive& ar, std::map<CString, CString>& map);
// Loads the first stored form of user-given properties, which held a
// double per key: each becomes the text the user would have entered
// (num_to_string with 8 decimals). Replaces the map once every entry is
// read.
void LoadNumericTextMap(CArchive& ar, std::map<CString, CString>& map);

// A record member by its own Serialize, anything else by the archive's
// operators.
template <class Field>
void SerializeField(CArchive& ar, Field& field) {
    if constexpr (requires { field.Serialize(ar); }) {
        field.Serialize(ar);
    } else if (ar.IsStoring()) {
        ar << field;
    } else {
        ar >> field;
    }
}

template <class Record>
void SerializeField(CArchive& ar, std::vector<Record>& records) {
    SerializeRecordList(ar, records);
}

template <class... Fields>
void SerializeFields(CArchive& ar, Fields&... fields) {
    (SerializeField(ar, fields), ...);
}

template <class Record>
void SerializeRecordList(CArchive& ar, std::vector<Record>& records) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(records.size());
        for (Record& record : records) SerializeField(ar, record);
        return;
    }
    std::vector<Record> read(static_cast<size_t>(ReadStoredCount(ar)));
    for (Record& record : read) SerializeField(ar, record);
    records = std::move(read);
}

template <class Record>
bool IsSameRecordList(const std::vector<Record>& first, const std::vector<Record>& second) {
    if (first.size() != second.size()) return false;
    for (size_t i = 0; i < first.size(); ++i) {
        if (!first[i].IsDataSame(second[i])) return false;
    }
    return true;
}

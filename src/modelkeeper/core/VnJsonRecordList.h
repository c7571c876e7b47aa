#pragma once
// The JSON form of a list of value records, each with its own
// ToJsonValue/FromJsonValue. Like the other JSON writers, the writer appends
// to the value and never clears it, so the caller chooses what an empty list
// is (null or an empty array) by what the value holds before the call.
#include <utility>
#include <vector>

#include <json/value.h>

template <class Record>
void RecordList2Json(Json::Value& value, const std::vector<Record>& records) {
    for (const Record& record : records) {
        Json::Value entry;
        record.ToJsonValue(entry);
        value.append(entry);
    }
}

// The list in place of what the value held: null when the list is empty.
template <class Record>
void RecordList2JsonOrNull(Json::Value& value, const std::vector<Record>& records) {
    value = Json::Value();
    RecordList2Json(value, records);
}

// Anything but an array reads as an empty list; the list is replaced only
// once every entry is read.
template <class Record>
void Json2RecordList(const Json::Value& value, std::vector<Record>& records) {
    std::vector<Record> read;
    if (value.isArray()) {
        for (const Json::Value& entry : value) {
            read.emplace_back();
            read.back().FromJsonValue(entry);
        }
    }
    records = std::move(read);
}

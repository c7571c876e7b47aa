#pragma once
// Reading and writing one member of a section record's JSON object under its
// key. A missing key keeps what the member holds; a value of the wrong type
// raises Json::LogicError, as the JSON library's conversions do.
#include <string>
#include <vector>

#include <json/value.h>

#include "modelkeeper/core/VnJsonRecordList.h"
#include "modelkeeper/section/template/SectionCoorValue.h"
#include "platform/afx/CString.h"

void ValueToJson(Json::Value& value, const char* key, const SectionCoorValue& field);
void ValueFromJson(const Json::Value& value, const char* key, SectionCoorValue& field);
void TextFromJson(const Json::Value& value, const char* key, CString& field);
void IntFromJson(const Json::Value& value, const char* key, int& field);
void DoubleFromJson(const Json::Value& value, const char* key, double& field);

// A list member: always written as an array, an empty list as an empty one.
template <class Record>
void RecordListMemberToJson(Json::Value& value, const char* key, const std::vector<Record>& records) {
    Json::Value& list = value[key];
    list = Json::Value(Json::arrayValue);
    RecordList2Json(list, records);
}

// A null value empties the list; anything else that is no array raises
// Json::LogicError naming the key, so that a damaged list is never read as
// an empty one.
template <class Record>
void RecordListMemberFromJson(const Json::Value& value, const char* key, std::vector<Record>& records) {
    if (!value.isMember(key)) return;
    const Json::Value& list = value[key];
    if (!list.isNull() && !list.isArray()) throw Json::LogicError(std::string(key) + ": an array is expected");
    Json2RecordList(list, records);
}

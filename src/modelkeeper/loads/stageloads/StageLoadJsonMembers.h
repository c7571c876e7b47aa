#pragma once
// Members of the load records' and stage records' JSON objects: a key that
// is missing keeps what the member holds, so that a project written before
// a key existed reads as it did.
#include <json/value.h>

#include "modelkeeper/section/template/SectionJsonMembers.h"

inline void UnsignedFromJson(const Json::Value& value, const char* key, unsigned& field) {
    field = value.get(key, field).asUInt();
}

inline void BoolFromJson(const Json::Value& value, const char* key, bool& field) {
    field = value.get(key, field).asBool();
}

// A record member by its own FromJsonValue, when its key is there.
template <class Record>
void RecordFromJson(const Json::Value& value, const char* key, Record& record) {
    if (value.isMember(key)) record.FromJsonValue(value[key]);
}

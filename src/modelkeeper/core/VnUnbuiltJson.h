#pragma once
// The JSON side of a list whose record class is not built yet: written as
// null, as an empty list is, and read only when it holds no record.
#include <cstddef>

namespace Json {
class Value;
}

void UnbuiltListToJson(Json::Value& value);
// Raises Json::LogicError naming the key when the member holds any record.
void CheckUnbuiltListJson(const Json::Value& owner, const char* key);
// Raises Json::LogicError naming the key when the list holds records in
// memory, which the JSON form cannot carry yet.
void UnbuiltListToJson(Json::Value& value, std::size_t heldRecords, const char* key);

#pragma once
// The JSON side of a list whose record class is not built yet: written as
// null, as an empty list is, and read only when it holds no record.
namespace Json {
class Value;
}

void UnbuiltListToJson(Json::Value& value);
// Raises Json::LogicError naming the key when the member holds any record.
void CheckUnbuiltListJson(const Json::Value& owner, const char* key);

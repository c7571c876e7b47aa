#include "modelkeeper/core/VnUnbuiltJson.h"

#include <string>

#include <json/json.h>

void UnbuiltListToJson(Json::Value& value) { value = Json::Value(); }

void CheckUnbuiltListJson(const Json::Value& owner, const char* key) {
    const Json::Value& member = owner[key];
    if (member.isNull() || (member.isArray() && member.empty())) return;
    throw Json::LogicError(std::string(key) + ": records of this list cannot be read yet");
}

void UnbuiltListToJson(Json::Value& value, std::size_t heldRecords, const char* key) {
    if (heldRecords > 0) throw Json::LogicError(std::string(key) + ": records of this list cannot be written yet");
    UnbuiltListToJson(value);
}

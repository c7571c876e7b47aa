#include "modelkeeper/section/template/SectionJsonMembers.h"

#include "modelkeeper/core/VnJsonTools.h"

void ValueToJson(Json::Value& value, const char* key, const SectionCoorValue& field) {
    field.ToJsonValue(value[key]);
}

void ValueFromJson(const Json::Value& value, const char* key, SectionCoorValue& field) {
    if (value.isMember(key)) field.FromJsonValue(value[key]);
}

void TextFromJson(const Json::Value& value, const char* key, CString& field) {
    field = JsonText(value.get(key, field.GetString()));
}

void IntFromJson(const Json::Value& value, const char* key, int& field) { field = value.get(key, field).asInt(); }

void DoubleFromJson(const Json::Value& value, const char* key, double& field) {
    field = value.get(key, field).asDouble();
}

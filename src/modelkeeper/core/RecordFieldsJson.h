#pragma once
// One value in a JSON document: part of the field tables, which include it
// among their declarations; include those.
#include <array>
#include <map>
#include <utility>
#include <vector>

#include <json/value.h>

#include "platform/afx/CString.h"

namespace record_fields {

void JsonValue(Json::Value& value, double field);
void JsonValue(Json::Value& value, int field);
void JsonValue(Json::Value& value, unsigned field);
void JsonValue(Json::Value& value, bool field);
void JsonValue(Json::Value& value, const CString& field);
// A point as its named coordinates.
void JsonValue(Json::Value& value, const CVnPoint2D& field);
void JsonValue(Json::Value& value, const CVnPoint3D& field);
void JsonValue(Json::Value& value, const CDblPoint& field);
void JsonValue(Json::Value& value, const CDblPoint3& field);
void ReadJsonValue(const Json::Value& value, double& field);
void ReadJsonValue(const Json::Value& value, int& field);
void ReadJsonValue(const Json::Value& value, unsigned& field);
void ReadJsonValue(const Json::Value& value, bool& field);
void ReadJsonValue(const Json::Value& value, CString& field);
void ReadJsonValue(const Json::Value& value, CVnPoint2D& field);
void ReadJsonValue(const Json::Value& value, CVnPoint3D& field);
void ReadJsonValue(const Json::Value& value, CDblPoint& field);
void ReadJsonValue(const Json::Value& value, CDblPoint3& field);

// An enumeration as its underlying number.
template <class Enum>
    requires std::is_enum_v<Enum>
void JsonValue(Json::Value& value, const Enum& field) {
    JsonValue(value, static_cast<std::underlying_type_t<Enum>>(field));
}
template <class Enum>
    requires std::is_enum_v<Enum>
void ReadJsonValue(const Json::Value& value, Enum& field) {
    std::underlying_type_t<Enum> number{};
    ReadJsonValue(value, number);
    field = static_cast<Enum>(number);
}

// A record by its own JSON form.
template <class Record>
void JsonValue(Json::Value& value, const Record& field) {
    field.ToJsonValue(value);
}
template <class Record>
void ReadJsonValue(const Json::Value& value, Record& field) {
    field.FromJsonValue(value);
}

// A list as an array; reading replaces the list once every entry is read.
template <class Value>
void JsonValue(Json::Value& value, const std::vector<Value>& field) {
    value = Json::Value(Json::arrayValue);
    for (const Value& entry : field) JsonValue(value.append(Json::Value()), entry);
}
template <class Value>
void ReadJsonValue(const Json::Value& value, std::vector<Value>& field) {
    std::vector<Value> read(value.isArray() ? value.size() : 0);
    for (Json::ArrayIndex index = 0; index < read.size(); ++index) ReadJsonValue(value[index], read[index]);
    field = std::move(read);
}

// An array of a fixed size as a JSON array; reading takes each entry the
// document holds, from null where it holds fewer.
template <class Value, std::size_t Size>
void JsonValue(Json::Value& value, const std::array<Value, Size>& field) {
    value = Json::Value(Json::arrayValue);
    for (const Value& entry : field) JsonValue(value.append(Json::Value()), entry);
}
template <class Value, std::size_t Size>
void ReadJsonValue(const Json::Value& value, std::array<Value, Size>& field) {
    std::array<Value, Size> read = field;
    for (Json::ArrayIndex index = 0; index < Size; ++index)
        ReadJsonValue(value.isArray() && index < value.size() ? value[index] : Json::Value::nullSingleton(), read[index]);
    field = std::move(read);
}

// The object the entry's "classname" names, made new; null when the class
// is unknown. The caller owns it.
CObject* CreateNamedObject(const Json::Value& entry);

// A list of owned objects as an array of their own forms, each with its
// class's name under "classname"; null entries are left out. Reading makes
// each entry's class and skips one this build does not know or that is not
// of the list's class, and replaces the list once every entry is read.
template <class Object>
void JsonValue(Json::Value& value, const std::vector<std::unique_ptr<Object>>& field) {
    value = Json::Value(Json::arrayValue);
    for (const std::unique_ptr<Object>& object : field) {
        if (!object) continue;
        Json::Value entry;
        entry["classname"] = object->GetRuntimeClass()->m_lpszClassName;
        object->ToJsonValue(entry);
        value.append(entry);
    }
}
template <class Object>
void ReadJsonValue(const Json::Value& value, std::vector<std::unique_ptr<Object>>& field) {
    std::vector<std::unique_ptr<Object>> read;
    for (const Json::Value& entry : value) {
        std::unique_ptr<CObject> created(CreateNamedObject(entry));
        if (!created || !created->IsKindOf(RUNTIME_CLASS(Object))) continue;
        read.emplace_back(static_cast<Object*>(created.release()));
        read.back()->FromJsonValue(entry);
    }
    field = std::move(read);
}

// Whether a value of the type can be written to JSON, and read from it,
// by the forms above.
template <class Value>
constexpr bool kJsonValueType = std::is_same_v<Value, double> || std::is_same_v<Value, int> ||
                                std::is_same_v<Value, unsigned> || std::is_same_v<Value, bool> ||
                                std::is_same_v<Value, CString> || std::is_same_v<Value, CVnPoint2D> ||
                                std::is_same_v<Value, CVnPoint3D> || std::is_same_v<Value, CDblPoint> ||
                                std::is_same_v<Value, CDblPoint3> || std::is_enum_v<Value>;
template <class Value>
constexpr bool kWritesJson =
    kJsonValueType<Value> || requires(const Value& field, Json::Value& value) { field.ToJsonValue(value); };
template <class Value>
constexpr bool kReadsJson =
    kJsonValueType<Value> || requires(Value& field, const Json::Value& value) { field.FromJsonValue(value); };
template <class Value>
constexpr bool kWritesJson<std::vector<Value>> = kWritesJson<Value>;
template <class Value>
constexpr bool kReadsJson<std::vector<Value>> = kReadsJson<Value>;
template <class Value, std::size_t Size>
constexpr bool kWritesJson<std::array<Value, Size>> = kWritesJson<Value>;
template <class Value, std::size_t Size>
constexpr bool kReadsJson<std::array<Value, Size>> = kReadsJson<Value>;
template <class Object>
constexpr bool kWritesJson<std::vector<std::unique_ptr<Object>>> = kWritesJson<Object>;
template <class Object>
constexpr bool kReadsJson<std::vector<std::unique_ptr<Object>>> = kReadsJson<Object>;

// A field whose type has no JSON form, or that the comparison cannot take,
// may be listed when it is left out of that form; listed for it, the first
// write, read or comparison says so.
[[noreturn]] inline void ThrowNotInForm(const char* name, const char* form) {
    throw std::logic_error(std::string(name) + ": a field " + form + " cannot hold is listed for it");
}

// A field whose name the document lacks, read as from null; a text, which
// null does not read as, empty.
template <class Value>
void ReadAbsentJsonValue(Value& field) {
    ReadJsonValue(Json::Value::nullSingleton(), field);
}
inline void ReadAbsentJsonValue(CString& field) { field = CString(); }

// A field read with TextConverted: a text by the document's string
// conversion. A field of another type that asks for it says so at its
// first read.
void ReadConvertedText(const Json::Value& value, CString& field);
[[noreturn]] void ThrowNoText(const char* name);

}  // namespace record_fields

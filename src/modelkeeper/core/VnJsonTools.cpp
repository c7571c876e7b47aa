#include "modelkeeper/core/VnJsonTools.h"

#include <algorithm>
#include <utility>

#include "modelkeeper/core/CVNMObject.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CodePage.h"
#include "platform/numerics/CDblPoint.h"
#include "platform/shapes/CVnMatrix.h"

namespace {

template <typename Value>
void AppendAll(Json::Value& value, const std::vector<Value>& values) {
    for (const Value& element : values) value.append(element);
}

template <typename Convert>
Json::Value ConvertTexts(const Json::Value& value, Convert convert) {
    switch (value.type()) {
        case Json::stringValue:
            return Json::Value(convert(value.asString()));
        case Json::arrayValue: {
            Json::Value converted(Json::arrayValue);
            for (const Json::Value& element : value) converted.append(ConvertTexts(element, convert));
            return converted;
        }
        case Json::objectValue: {
            Json::Value converted(Json::objectValue);
            for (auto member = value.begin(); member != value.end(); ++member)
                converted[convert(member.name())] = ConvertTexts(*member, convert);
            return converted;
        }
        default:
            return value;
    }
}

}  // namespace

void Array2Json(Json::Value& value, const int* values, int count) {
    for (int i = 0; i < count; ++i) value.append(values[i]);
}

void Array2Json(Json::Value& value, const double* values, int count) {
    for (int i = 0; i < count; ++i) value.append(values[i]);
}

void Json2Array(const Json::Value& value, int* values, int count) {
    const int available = std::min(count, static_cast<int>(value.size()));
    for (int i = 0; i < available; ++i) values[i] = value[i].asInt();
}

void Json2Array(const Json::Value& value, double* values, int count) {
    const int available = std::min(count, static_cast<int>(value.size()));
    for (int i = 0; i < available; ++i) values[i] = value[i].asDouble();
}

void Vector2Json(Json::Value& value, const std::vector<int>& values) { AppendAll(value, values); }

void Vector2Json(Json::Value& value, const std::vector<unsigned>& values) { AppendAll(value, values); }

void Vector2Json(Json::Value& value, const std::vector<double>& values) { AppendAll(value, values); }

void Vector2Json(Json::Value& value, const std::vector<CString>& values) {
    for (const CString& text : values) value.append(text.str());
}

void Vector2Json(Json::Value& value, const std::vector<std::string>& values) { AppendAll(value, values); }

void Json2Vector(const Json::Value& value, std::vector<int>& values) {
    values.clear();
    for (const Json::Value& element : value) values.push_back(element.asInt());
}

// Read as unsigned, so that ids written from an unsigned vector (up to
// 4294967295) come back; a negative value still raises the library's error.
void Json2Vector(const Json::Value& value, std::vector<unsigned>& values) {
    values.clear();
    for (const Json::Value& element : value) values.push_back(element.asUInt());
}

void Json2Vector(const Json::Value& value, std::vector<double>& values) {
    values.clear();
    for (const Json::Value& element : value) values.push_back(element.asDouble());
}

void Json2Vector(const Json::Value& value, std::vector<CString>& values) {
    values.clear();
    for (const Json::Value& element : value) values.push_back(JsonText(element));
}

void Json2Vector(const Json::Value& value, std::vector<std::string>& values) {
    values.clear();
    for (const Json::Value& element : value) values.push_back(JsonText(element).str());
}

void DblPoint2Json(Json::Value& value, const CDblPoint& point) {
    value["x"] = point.x;
    value["y"] = point.y;
}

void DblPoint2Json(Json::Value& value, const CDblPoint3& point) {
    value["x"] = point.x;
    value["y"] = point.y;
    value["z"] = point.z;
}

void Json2DblPoint(const Json::Value& value, CDblPoint& point) {
    point.x = value["x"].asDouble();
    point.y = value["y"].asDouble();
}

void Json2DblPoint(const Json::Value& value, CDblPoint3& point) {
    point.x = value["x"].asDouble();
    point.y = value["y"].asDouble();
    point.z = value["z"].asDouble();
}

void DblPoints2Json(Json::Value& value, const std::vector<CDblPoint3>& points) {
    for (const CDblPoint3& point : points) DblPoint2Json(value.append(Json::Value()), point);
}

void Json2DblPoints(const Json::Value& value, std::vector<CDblPoint3>& points) {
    std::vector<CDblPoint3> read;
    for (const Json::Value& entry : value) Json2DblPoint(entry, read.emplace_back());
    points = std::move(read);
}

namespace {

Json::Value KeyJson(int key) { return key; }
Json::Value KeyJson(const CString& key) { return key.GetString(); }
void JsonKey(const Json::Value& value, int& key) { key = value.asInt(); }
void JsonKey(const Json::Value& value, CString& key) { key = JsonText(value); }

template <class Key>
void AppendValueMap(Json::Value& value, const std::map<Key, double>& map) {
    for (const auto& [key, number] : map) {
        Json::Value& entry = value.append(Json::Value());
        entry["key"] = KeyJson(key);
        entry["value"] = number;
    }
}

template <class Key>
void ReadValueMap(const Json::Value& value, std::map<Key, double>& map) {
    std::map<Key, double> read;
    for (const Json::Value& entry : value) {
        Key key{};
        JsonKey(entry["key"], key);
        read.emplace(key, entry["value"].asDouble());
    }
    map = std::move(read);
}

}  // namespace

void ValueMap2Json(Json::Value& value, const std::map<int, double>& map) { AppendValueMap(value, map); }

void ValueMap2Json(Json::Value& value, const std::map<CString, double>& map) { AppendValueMap(value, map); }

void Json2ValueMap(const Json::Value& value, std::map<int, double>& map) { ReadValueMap(value, map); }

void Json2ValueMap(const Json::Value& value, std::map<CString, double>& map) { ReadValueMap(value, map); }

void VnMatrix2Json(Json::Value& value, const CVnMatrix& matrix) {
    value["m_nRow"] = matrix.GetRowCount();
    value["m_nCol"] = matrix.GetColCount();
    std::vector<double> data;
    matrix.ToArray(data);
    Json::Value& array = value["m_pData"];
    array = Json::Value(Json::arrayValue);
    AppendAll(array, data);
}

void Json2VnMatrix(const Json::Value& value, CVnMatrix& matrix) {
    const int rows = value["m_nRow"].asInt();
    const int columns = value["m_nCol"].asInt();
    std::vector<double> data;
    Json2Vector(value["m_pData"], data);
    matrix.Clear();
    matrix.Resize(rows, columns);
    const size_t used = std::min(data.size(), static_cast<size_t>(matrix.GetLength()));
    std::copy_n(data.begin(), used, matrix.GetPointer());  // the rest stays 0 from Resize
}

void Vector2Json_VecVNMObject(Json::Value& value, const std::vector<CVNMObject*>& objects) {
    for (const CVNMObject* object : objects) {
        if (!object) continue;
        Json::Value element;
        element["classname"] = object->GetRuntimeClass()->m_lpszClassName;
        object->ToJsonValue(element);
        value.append(element);
    }
}

void Json2Vector_VecVNMObject(const Json::Value& value, std::vector<CVNMObject*>& objects) {
    objects.clear();
    for (const Json::Value& element : value) {
        const Json::Value& className = element["classname"];
        if (!className.isString()) continue;
        CVNMObject* object = CVNMObject::CreateByClassName(JsonText(className));
        if (!object) continue;
        try {
            object->FromJsonValue(element);
        } catch (...) {
            delete object;
            throw;
        }
        objects.push_back(object);
    }
}

void SerializeDblPoint(CArchive& ar, CDblPoint& point) {
    if (ar.IsStoring())
        ar << point.x << point.y;
    else
        ar >> point.x >> point.y;
}

void SerializeDblPoint(CArchive& ar, CDblPoint3& point) {
    if (ar.IsStoring())
        ar << point.x << point.y << point.z;
    else
        ar >> point.x >> point.y >> point.z;
}

CString JsonText(const Json::Value& value) { return CString(value.asCString()); }

Json::Value JsonGbkToUtf8(const Json::Value& value) {
    return ConvertTexts(value, [](const std::string& text) { return codepage::GbkToUtf8(text); });
}

Json::Value JsonUtf8ToGbk(const Json::Value& value) {
    return ConvertTexts(value, [](const std::string& text) { return codepage::Utf8ToGbk(text); });
}

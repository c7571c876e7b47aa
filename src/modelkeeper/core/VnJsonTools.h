#pragma once
// Converters between the recurring member types of the model classes and
// their JSON form. Writers append array elements or add object members and
// never clear what the value holds; readers follow the JSON library's
// conversions and raise its Json::LogicError for a value of the wrong type.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CArchive;
class CDblPoint;
class CDblPoint3;
class CVnMatrix;
class CVNMObject;

void Array2Json(Json::Value& value, const int* values, int count);
void Array2Json(Json::Value& value, const double* values, int count);
// Reads at most count elements; positions beyond the JSON array keep their values.
void Json2Array(const Json::Value& value, int* values, int count);
void Json2Array(const Json::Value& value, double* values, int count);

void Vector2Json(Json::Value& value, const std::vector<int>& values);
void Vector2Json(Json::Value& value, const std::vector<unsigned>& values);
void Vector2Json(Json::Value& value, const std::vector<double>& values);
void Vector2Json(Json::Value& value, const std::vector<CString>& values);
void Vector2Json(Json::Value& value, const std::vector<std::string>& values);
void Json2Vector(const Json::Value& value, std::vector<int>& values);
void Json2Vector(const Json::Value& value, std::vector<unsigned>& values);
void Json2Vector(const Json::Value& value, std::vector<double>& values);
void Json2Vector(const Json::Value& value, std::vector<CString>& values);
void Json2Vector(const Json::Value& value, std::vector<std::string>& values);

void DblPoint2Json(Json::Value& value, const CDblPoint& point);
void DblPoint2Json(Json::Value& value, const CDblPoint3& point);
void Json2DblPoint(const Json::Value& value, CDblPoint& point);
void Json2DblPoint(const Json::Value& value, CDblPoint3& point);
void DblPoints2Json(Json::Value& value, const std::vector<CDblPoint3>& points);
// Replaces the points by those of the array.
void Json2DblPoints(const Json::Value& value, std::vector<CDblPoint3>& points);

// A map as {"key", "value"} entries in key order.
void ValueMap2Json(Json::Value& value, const std::map<int, double>& map);
void ValueMap2Json(Json::Value& value, const std::map<CString, double>& map);
// Replaces the map by the entries of the array; of a repeated key the first
// entry stays, as in the archive form.
void Json2ValueMap(const Json::Value& value, std::map<int, double>& map);
void Json2ValueMap(const Json::Value& value, std::map<CString, double>& map);

void VnMatrix2Json(Json::Value& value, const CVnMatrix& matrix);
void Json2VnMatrix(const Json::Value& value, CVnMatrix& matrix);

// An array of objects tagged with their "classname"; null elements are left out.
void Vector2Json_VecVNMObject(Json::Value& value, const std::vector<CVNMObject*>& objects);
// The vector's pointers are dropped, not deleted. Elements whose class is
// unknown or not a model object are skipped.
void Json2Vector_VecVNMObject(const Json::Value& value, std::vector<CVNMObject*>& objects);

// A new object of the class named by a "classname" value; null when the
// value is no text or the class is unknown or not an Object.
template <class Object>
Object* CreateJsonObject(const Json::Value& className) {
    if (!className.isString()) return nullptr;
    CObject* created = CRuntimeClass::CreateObject(className.asCString());
    if (created && created->IsKindOf(RUNTIME_CLASS(Object))) return static_cast<Object*>(created);
    delete created;
    return nullptr;
}

// An owned pointer to one polymorphic object: "nullptr" (bool) and, when
// not null, "classname" beside the object's members. Object is any class of
// the class library with ToJsonValue and FromJsonValue.
template <class Object>
void ObjectPointer2Json(Json::Value& value, const Object* object) {
    value["nullptr"] = object == nullptr;
    if (!object) return;
    value["classname"] = object->GetRuntimeClass()->m_lpszClassName;
    object->ToJsonValue(value);
}

// A new object read from that form; null for "nullptr" or a class that is
// unknown or not an Object.
template <class Object>
Object* Json2ObjectPointer(const Json::Value& value) {
    if (value["nullptr"].asBool()) return nullptr;
    std::unique_ptr<Object> object(CreateJsonObject<Object>(value["classname"]));
    if (object) object->FromJsonValue(value);
    return object.release();
}

// A map from id to polymorphic objects: an array of {"id", "classname",
// "object": the object's members}. Null objects are left out.
template <class Object>
void IdMap2Json(Json::Value& value, const std::map<unsigned, Object*>& objects) {
    for (const auto& [id, object] : objects) {
        if (!object) continue;
        Json::Value element;
        element["id"] = id;
        element["classname"] = object->GetRuntimeClass()->m_lpszClassName;
        object->ToJsonValue(element["object"]);
        value.append(element);
    }
}

// Adds the objects read to the map, which owns its objects: an object read
// under an id already there replaces (and frees) the old one. Elements of an
// unknown class are skipped; on an error the map is left as it was.
template <class Object>
void Json2IdMap(const Json::Value& value, std::map<unsigned, Object*>& objects) {
    std::map<unsigned, std::unique_ptr<Object>> read;
    for (const Json::Value& element : value) {
        std::unique_ptr<Object> object(CreateJsonObject<Object>(element["classname"]));
        if (!object) continue;
        object->FromJsonValue(element["object"]);
        read[element["id"].asUInt()] = std::move(object);
    }
    for (auto& [id, object] : read) {
        delete objects[id];
        objects[id] = object.release();
    }
}

void SerializeDblPoint(CArchive& ar, CDblPoint& point);
void SerializeDblPoint(CArchive& ar, CDblPoint3& point);

// A text member must be a JSON string; anything else raises Json::LogicError.
CString JsonText(const Json::Value& value);

// JSON files are UTF-8 while texts in memory are GBK: a tree is converted
// as a whole, strings and member names, right before it is written and
// right after it is parsed.
Json::Value JsonGbkToUtf8(const Json::Value& value);
Json::Value JsonUtf8ToGbk(const Json::Value& value);

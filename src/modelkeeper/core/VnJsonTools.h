#pragma once
// Converters between the recurring member types of the model classes and
// their JSON form. Writers append array elements or add object members and
// never clear what the value holds; readers follow the JSON library's
// conversions and raise its Json::LogicError for a value of the wrong type.
#include <string>
#include <vector>

#include <json/value.h>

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

void VnMatrix2Json(Json::Value& value, const CVnMatrix& matrix);
void Json2VnMatrix(const Json::Value& value, CVnMatrix& matrix);

// An array of objects tagged with their "classname"; null elements are left out.
void Vector2Json_VecVNMObject(Json::Value& value, const std::vector<CVNMObject*>& objects);
// The vector's pointers are dropped, not deleted. Elements whose class is
// unknown or not a model object are skipped.
void Json2Vector_VecVNMObject(const Json::Value& value, std::vector<CVNMObject*>& objects);

void SerializeDblPoint(CArchive& ar, CDblPoint& point);
void SerializeDblPoint(CArchive& ar, CDblPoint3& point);

// A text member must be a JSON string; anything else raises Json::LogicError.
CString JsonText(const Json::Value& value);

// JSON files are UTF-8 while texts in memory are GBK: a tree is converted
// as a whole, strings and member names, right before it is written and
// right after it is parsed.
Json::Value JsonGbkToUtf8(const Json::Value& value);
Json::Value JsonUtf8ToGbk(const Json::Value& value);

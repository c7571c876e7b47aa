#include "modelkeeper/component/substructure/FdnRecordFields.h"

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"

namespace {

constexpr double kFdnTolerance = 1e-6;

}  // namespace

void SerializePileRows(CArchive& ar, FdnPileRows& rows) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(rows.size());
        for (const auto& row : rows) {
            ar << static_cast<int>(row.size());
            for (const auto& [first, second] : row) ar << first << second;
        }
        return;
    }
    FdnPileRows read(static_cast<size_t>(ReadStoredCount(ar)));
    for (auto& row : read) {
        row.resize(static_cast<size_t>(ReadStoredCount(ar)));
        for (auto& [first, second] : row) ar >> first >> second;
    }
    rows = std::move(read);
}

void FdnFieldToJson(Json::Value& value, double field) { value = field; }
void FdnFieldToJson(Json::Value& value, int field) { value = field; }
void FdnFieldToJson(Json::Value& value, const CString& field) { value = field.GetString(); }
void FdnFieldToJson(Json::Value& value, const std::vector<double>& field) {
    value = Json::Value(Json::arrayValue);
    Vector2Json(value, field);
}
void FdnFieldToJson(Json::Value& value, const std::vector<int>& field) {
    value = Json::Value(Json::arrayValue);
    Vector2Json(value, field);
}
void FdnFieldToJson(Json::Value& value, const CDblPoint3& field) { DblPoint2Json(value, field); }
void FdnFieldToJson(Json::Value& value, const CQVMathLib2::Vector3d& field) {
    DblPoint2Json(value, CDblPoint3(field.x, field.y, field.z));
}
void FdnFieldToJson(Json::Value& value, const FdnPileRows& field) {
    value = Json::Value(Json::arrayValue);
    for (const auto& row : field) {
        Json::Value& piles = value.append(Json::Value(Json::arrayValue));
        for (const auto& [first, second] : row) {
            Json::Value& pile = piles.append(Json::Value(Json::arrayValue));
            pile.append(first);
            pile.append(second);
        }
    }
}
void FdnFieldToJson(Json::Value& value, const VnCompNodeData& field) { field.ToJsonValue(value); }
void FdnFieldToJson(Json::Value& value, const VND_MatInfo& field) { field.ToJsonValue(value); }

void FdnFieldFromJson(const Json::Value& value, double& field) { field = value.asDouble(); }
void FdnFieldFromJson(const Json::Value& value, int& field) { field = value.asInt(); }
void FdnFieldFromJson(const Json::Value& value, CString& field) { field = JsonText(value); }
void FdnFieldFromJson(const Json::Value& value, std::vector<double>& field) {
    std::vector<double> read;
    Json2Vector(value, read);
    field = std::move(read);
}
void FdnFieldFromJson(const Json::Value& value, std::vector<int>& field) {
    std::vector<int> read;
    Json2Vector(value, read);
    field = std::move(read);
}
void FdnFieldFromJson(const Json::Value& value, CDblPoint3& field) { Json2DblPoint(value, field); }
void FdnFieldFromJson(const Json::Value& value, CQVMathLib2::Vector3d& field) {
    CDblPoint3 point(field.x, field.y, field.z);
    Json2DblPoint(value, point);
    field = CQVMathLib2::Vector3d(point.x, point.y, point.z);
}
void FdnFieldFromJson(const Json::Value& value, FdnPileRows& field) {
    FdnPileRows read(value.size());
    for (Json::ArrayIndex row = 0; row < value.size(); ++row) {
        const Json::Value& piles = value[row];
        for (const Json::Value& pile : piles) read[row].emplace_back(pile[0].asDouble(), pile[1].asDouble());
    }
    field = std::move(read);
}
void FdnFieldFromJson(const Json::Value& value, VnCompNodeData& field) { field.FromJsonValue(value); }
void FdnFieldFromJson(const Json::Value& value, VND_MatInfo& field) { field.FromJsonValue(value); }

bool FdnSameField(double a, double b) { return IsSameDouble(a, b, kFdnTolerance); }
bool FdnSameField(int a, int b) { return a == b; }
bool FdnSameField(const CString& a, const CString& b) { return a == b; }
bool FdnSameField(const std::vector<double>& a, const std::vector<double>& b) { return a == b; }
bool FdnSameField(const std::vector<int>& a, const std::vector<int>& b) { return a == b; }
bool FdnSameField(const CDblPoint3& a, const CDblPoint3& b) { return IsSamePoint3(a, b); }
bool FdnSameField(const CQVMathLib2::Vector3d& a, const CQVMathLib2::Vector3d& b) { return IsSameVector3d(a, b); }
bool FdnSameField(const FdnPileRows& a, const FdnPileRows& b) { return a == b; }

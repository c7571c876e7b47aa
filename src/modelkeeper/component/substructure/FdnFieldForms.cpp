#include "modelkeeper/component/substructure/FdnFieldForms.h"

#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/core/VnJsonTools.h"

namespace fdn_fields {

namespace {

constexpr double kTolerance = 1e-6;

}  // namespace

Same::Same() : RecordsAtMost{kTolerance} {}

bool Same::operator()(const CDblPoint3& a, const CDblPoint3& b) const { return IsSamePoint3(a, b); }

bool Same::operator()(const CQVMathLib2::Vector3d& a, const CQVMathLib2::Vector3d& b) const {
    return IsSameVector3d(a, b);
}

void DirectionForm::WriteJson(Json::Value& value, const CQVMathLib2::Vector3d& direction) {
    DblPoint2Json(value, CDblPoint3(direction.x, direction.y, direction.z));
}

void DirectionForm::ReadJson(const Json::Value& value, CQVMathLib2::Vector3d& direction) {
    CDblPoint3 point(direction.x, direction.y, direction.z);
    Json2DblPoint(value, point);
    direction = CQVMathLib2::Vector3d(point.x, point.y, point.z);
}

void PileRowsForm::WriteJson(Json::Value& value, const FdnPileRows& rows) {
    value = Json::Value(Json::arrayValue);
    for (const auto& row : rows) {
        Json::Value& piles = value.append(Json::Value(Json::arrayValue));
        for (const auto& [first, second] : row) {
            Json::Value& pile = piles.append(Json::Value(Json::arrayValue));
            pile.append(first);
            pile.append(second);
        }
    }
}

void PileRowsForm::ReadJson(const Json::Value& value, FdnPileRows& rows) {
    FdnPileRows read(value.size());
    for (Json::ArrayIndex row = 0; row < value.size(); ++row) {
        for (const Json::Value& pile : value[row]) read[row].emplace_back(pile[0].asDouble(), pile[1].asDouble());
    }
    rows = std::move(read);
}

}  // namespace fdn_fields

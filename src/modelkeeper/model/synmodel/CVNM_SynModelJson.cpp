// The JSON form of a model: its design-model object and 14 of its tables,
// each under its member name.
#include <memory>
#include <utility>

#include <json/json.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

namespace {

// The tables of the JSON form, in the order they are read.
constexpr const char* kJsonTables[] = {"m_Basic",         "m_SynModelGeneral", "m_Material",        "m_TendonMaterial",
                                       "m_SectionTable",  "m_ComponentTable",  "m_SteelTable",      "m_TendonTable",
                                       "m_ConsStageTable", "m_Operation",      "m_EarthQuakeTable", "m_Impact",
                                       "m_OverLoad",      "m_QueryTable"};

}  // namespace

void CVNM_SynModel::ToJsonValue(Json::Value& value) const {
    ObjectPointer2Json(value["m_pModel"], static_cast<const CVND_Model*>(m_pModel));
    for (const char* key : kJsonTables) GetChlid(key)->ToJsonValue(value[key]);
}

void CVNM_SynModel::FromJsonValue(const Json::Value& value) {
    // An object of another class than the design model's is not kept.
    std::unique_ptr<CVND_Model> design(Json2ObjectPointer<CVND_Model>(value["m_pModel"]));
    delete std::exchange(m_pModel, nullptr);
    if (design && design->IsKindOf(RUNTIME_CLASS(CVND_SynModel))) m_pModel = static_cast<CVND_SynModel*>(design.release());
    for (const char* key : kJsonTables) GetChlid(key)->FromJsonValue(value[key]);
    // The JSON form carries no templates: the model gets the defaults, as a
    // project read with an empty template table does, so that the project
    // and the cache saved from it agree on the table when they are reopened.
    if (m_CompTemplateTable.empty()) m_CompTemplateTable.Init();
    SetRelationPointer();
}

// The stored forms of a model: project file, cache file and JSON.
#include <memory>
#include <utility>

#include <json/json.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "modelkeeper/fem/CVND_SynModel.h"
#include "modelkeeper/model/CVNM_SynModel.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

namespace {
constexpr int kModelVersion = 13;
constexpr int kModelCacheVersion = 3;
}  // namespace

void CVNM_SynModel::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    int version = kModelVersion;
    if (ar.IsStoring()) {
        ar << version;
    } else {
        ar >> version;
    }
    SerializeDesignModel(ar);
    m_Basic.Serialize(ar);
    m_SynModelGeneral.Serialize(ar);
    if (ar.IsLoading()) SetRelationPointer();
}

// A presence flag, then the object in the archive's object form.
void CVNM_SynModel::SerializeDesignModel(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << (m_pModel ? 1 : 0);
        if (m_pModel) ar.WriteObject(m_pModel);
        return;
    }
    delete std::exchange(m_pModel, nullptr);
    int present = 0;
    ar >> present;
    if (present == 0) return;
    std::unique_ptr<CObject> object(ar.ReadOwnedObject(RUNTIME_CLASS(CVND_SynModel)));
    m_pModel = static_cast<CVND_SynModel*>(object.release());
}

void CVNM_SynModel::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    int version = kModelCacheVersion;
    if (ar.IsStoring()) {
        ar << version;
        m_Basic.SerializeCacheData(ar);
        return;
    }
    ar >> version;
    m_Basic.SerializeCacheData(ar);
}

void CVNM_SynModel::ToJsonValue(Json::Value& value) const {
    ObjectPointer2Json(value["m_pModel"], static_cast<const CVND_Model*>(m_pModel));
    m_Basic.ToJsonValue(value["m_Basic"]);
    m_SynModelGeneral.ToJsonValue(value["m_SynModelGeneral"]);
}

void CVNM_SynModel::FromJsonValue(const Json::Value& value) {
    // An object of another class than the design model's is not kept.
    std::unique_ptr<CVND_Model> design(Json2ObjectPointer<CVND_Model>(value["m_pModel"]));
    m_Basic.FromJsonValue(value["m_Basic"]);
    if (value.isMember("m_SynModelGeneral")) m_SynModelGeneral.FromJsonValue(value["m_SynModelGeneral"]);
    delete std::exchange(m_pModel, nullptr);
    if (design && design->IsKindOf(RUNTIME_CLASS(CVND_SynModel))) m_pModel = static_cast<CVND_SynModel*>(design.release());
    SetRelationPointer();
}

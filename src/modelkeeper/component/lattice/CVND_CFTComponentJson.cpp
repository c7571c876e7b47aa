// The lattice component's JSON form: the curve component's, then its own
// records, its span and its cache of lattice instances, each under its
// member name.
#include <json/value.h>

#include "modelkeeper/component/curve/CurveRecordFields.h"
#include "modelkeeper/component/lattice/CVND_CFTComponentFields.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"

namespace {

constexpr const char* kLatticeCacheKey = "m_vecCacheSectionInst";

}  // namespace

void CVND_CFTComponent::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    record_fields::WriteJsonFields(value, *this, FieldTable());
    Json::Value& cache = value[kLatticeCacheKey];
    cache = Json::Value(Json::arrayValue);
    for (const auto& [position, instance] : m_vecCacheSectionInst) {
        Json::Value entry;
        entry["position"] = position;
        if (instance) {
            instance->ToJsonValue(entry["object"]);
        } else {
            CVND_SectionInst().ToJsonValue(entry["object"]);
        }
        cache.append(entry);
    }
}

// The lattice's own members are read, into a lattice of its own, before
// anything is replaced, so that a value of the wrong type (a list held as no
// array included) leaves them as they were.
void CVND_CFTComponent::FromJsonValue(const Json::Value& value) {
    CVND_CFTComponent read;
    record_fields::CopyFields(read, *this, FieldTable());
    curve_fields::ReadJsonFields(value, read, FieldTable());
    const bool hasCache = value.isMember(kLatticeCacheKey);
    std::vector<std::pair<double, std::unique_ptr<CVND_SectionInst>>> cache;
    for (const Json::Value& entry : value[kLatticeCacheKey]) {
        auto instance = std::make_unique<CVND_SectionInst>();
        instance->FromJsonValue(entry["object"]);
        cache.emplace_back(entry["position"].asDouble(), std::move(instance));
    }

    CVND_CurveComponent::FromJsonValue(value);
    record_fields::MoveFields(*this, read, FieldTable());
    if (hasCache) {
        ClearCacheSectionInst();
        m_vecCacheSectionInst = std::move(cache);
    }
    SetModel(m_pModel);
}

void CVND_CFTComponent::SetModel(CVNM_SynModel* model) {
    CVND_CurveComponent::SetModel(model);
    for (const auto& [position, instance] : m_vecCacheSectionInst) {
        if (!instance) continue;
        instance->SetModel(model);
        instance->SetComponent(this);
    }
}

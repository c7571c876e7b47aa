// The lattice component's JSON form: the curve component's, then its own
// records, its span and its cache of lattice instances, each under its
// member name.
#include <json/value.h>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"

namespace {

constexpr const char* kLatticeCacheKey = "m_vecCacheSectionInst";

}  // namespace

void CVND_CFTComponent::ToJsonValue(Json::Value& value) const {
    CVND_CurveComponent::ToJsonValue(value);
    RecordListMemberToJson(value, "m_vecLayoutItem1", m_vecLayoutItem1);
    RecordListMemberToJson(value, "m_vecLayoutItem2", m_vecLayoutItem2);
    RecordListMemberToJson(value, "m_vecBranchPipe", m_vecBranchPipe);
    RecordListMemberToJson(value, "m_vecCheckingSection", m_vecCheckingSection);
    RecordListMemberToJson(value, "m_vecCableNode", m_vecCableNode);
    value["m_dSpanLength"] = m_dSpanLength;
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

// The lattice's own members are read before anything is replaced, so that a
// value of the wrong type leaves them as they were.
void CVND_CFTComponent::FromJsonValue(const Json::Value& value) {
    std::vector<CVND_CFTLayoutItem> layout1 = m_vecLayoutItem1;
    std::vector<CVND_CFTLayoutItem> layout2 = m_vecLayoutItem2;
    std::vector<CVND_CFTBranchPipeItem> branchPipes = m_vecBranchPipe;
    std::vector<CVND_CFTCheckingSectionItem> checkingSections = m_vecCheckingSection;
    std::vector<CVND_CFTCableNode> cableNodes = m_vecCableNode;
    RecordListMemberFromJson(value, "m_vecLayoutItem1", layout1);
    RecordListMemberFromJson(value, "m_vecLayoutItem2", layout2);
    RecordListMemberFromJson(value, "m_vecBranchPipe", branchPipes);
    RecordListMemberFromJson(value, "m_vecCheckingSection", checkingSections);
    RecordListMemberFromJson(value, "m_vecCableNode", cableNodes);
    double span = m_dSpanLength;
    DoubleFromJson(value, "m_dSpanLength", span);
    const bool hasCache = value.isMember(kLatticeCacheKey);
    std::vector<std::pair<double, std::unique_ptr<CVND_SectionInst>>> cache;
    for (const Json::Value& entry : value[kLatticeCacheKey]) {
        auto instance = std::make_unique<CVND_SectionInst>();
        instance->FromJsonValue(entry["object"]);
        cache.emplace_back(entry["position"].asDouble(), std::move(instance));
    }

    CVND_CurveComponent::FromJsonValue(value);
    m_vecLayoutItem1 = std::move(layout1);
    m_vecLayoutItem2 = std::move(layout2);
    m_vecBranchPipe = std::move(branchPipes);
    m_vecCheckingSection = std::move(checkingSections);
    m_vecCableNode = std::move(cableNodes);
    m_dSpanLength = span;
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

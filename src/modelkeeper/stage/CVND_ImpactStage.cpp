#include "modelkeeper/stage/CVND_ImpactStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"

namespace {
constexpr const char* kConcloadKey = "m_vecConcload";
}

void CVND_ImpactStage::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    SerializeUnbuiltList(ar, m_vecConcload.size(), "撞击分析");
}

void CVND_ImpactStage::ToJsonValue(Json::Value& value) const {
    UnbuiltListToJson(value[kConcloadKey], m_vecConcload.size(), kConcloadKey);
}

void CVND_ImpactStage::FromJsonValue(const Json::Value& value) { CheckUnbuiltListJson(value, kConcloadKey); }

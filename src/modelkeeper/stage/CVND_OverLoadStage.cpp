#include "modelkeeper/stage/CVND_OverLoadStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"

namespace {
constexpr const char* kLiveLoadKeys[] = {"m_vecZxLiveLoad", "m_vecHxLiveLoad", "m_vecInfluenceSurface"};
}

void CVND_OverLoadStage::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    for (const char* key : kLiveLoadKeys) {
        (void)key;
        SerializeUnbuiltList(ar);
    }
}

void CVND_OverLoadStage::ToJsonValue(Json::Value& value) const {
    for (const char* key : kLiveLoadKeys) UnbuiltListToJson(value[key]);
}

void CVND_OverLoadStage::FromJsonValue(const Json::Value& value) {
    for (const char* key : kLiveLoadKeys) CheckUnbuiltListJson(value, key);
}

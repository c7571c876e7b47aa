#include "modelkeeper/loads/CVND_EarthQuakeStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"

namespace {

constexpr int kEarthQuakeStageVersion = 2;
// The seismic waves, time histories, supplementary seismic forces and
// push-over cases.
constexpr const char* kListKeys[] = {"m_vecSeismicWave", "m_vecTimeHistory", "m_vecSupplementSeismicForce",
                                     "m_vecPushOver"};

}  // namespace

void CVND_EarthQuakeStage::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kEarthQuakeStageVersion);
    for (const char* key : kListKeys) {
        (void)key;
        SerializeUnbuiltList(ar);
    }
    // The expanded push-over cases.
    if (version >= 2) SerializeUnbuiltList(ar);
}

void CVND_EarthQuakeStage::ToJsonValue(Json::Value& value) const {
    for (const char* key : kListKeys) UnbuiltListToJson(value[key]);
}

void CVND_EarthQuakeStage::FromJsonValue(const Json::Value& value) {
    for (const char* key : kListKeys) CheckUnbuiltListJson(value, key);
}

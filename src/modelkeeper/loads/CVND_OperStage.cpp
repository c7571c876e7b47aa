#include "modelkeeper/loads/CVND_OperStage.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"
#include "modelkeeper/resulthubcenter/records/VnRecordStreams.h"

namespace {

constexpr int kOperStageVersion = 2;
// The concentrated, linear, uniform, forced-displacement, temperature-
// gradient, longitudinal and transverse live-load and influence-surface lists.
constexpr const char* kLoadListKeys[] = {"m_vecConcload",          "m_vecLinearLoad",  "m_vecUniformLoad",
                                         "m_vecForcedDisplace",    "m_vecGradientTemperature",
                                         "m_vecZxLiveLoad",        "m_vecHxLiveLoad",  "m_vecInfluenceSurface"};

}  // namespace

void CVND_OperStage::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, kOperStageVersion);
    for (const char* key : kLoadListKeys) {
        (void)key;
        SerializeUnbuiltList(ar);
    }
    // The concurrent-reaction groups.
    SerializeUnbuiltList(ar);
    if (version >= 2) vnrecord::SerializeValues(ar, m_vecBidirLoadName);
}

void CVND_OperStage::ToJsonValue(Json::Value& value) const {
    for (const char* key : kLoadListKeys) UnbuiltListToJson(value[key]);
}

void CVND_OperStage::FromJsonValue(const Json::Value& value) {
    for (const char* key : kLoadListKeys) CheckUnbuiltListJson(value, key);
}

bool CVND_OperStage::IsDataSame(const CVND_OperStage& other) const {
    (void)other;
    return true;
}

double CVND_OperStage::GetImpactFactor(const CString& liveLoadName) const {
    (void)liveLoadName;
    return 0.0;
}

void CVND_OperStage::GetLiveLoadGroup(std::vector<CString>& names) const { names.clear(); }

void CVND_OperStage::GetLiveLoadPattern(const CString& liveLoadName, std::vector<CString>& patterns) const {
    (void)liveLoadName;
    patterns.clear();
}

bool CVND_OperStage::GetLiveLoadType(CVNM_SynModel* model, const CString& liveLoadName, CString& text) const {
    (void)model;
    (void)liveLoadName;
    (void)text;
    return false;
}

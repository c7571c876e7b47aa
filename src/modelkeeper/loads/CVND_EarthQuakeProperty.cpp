#include "modelkeeper/loads/CVND_EarthQuakeProperty.h"

#include <json/json.h>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/core/VnUnbuiltJson.h"
#include "modelkeeper/resulthubcenter/records/VnRecordStreams.h"

namespace {
constexpr const char* kMemberListKeys[] = {"m_sDuctile", "m_sCapacityProtection"};
}

void CVND_EarthQuakeProperty::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    for (const char* key : kMemberListKeys) {
        (void)key;
        SerializeUnbuiltList(ar);
    }
    vnrecord::SerializeValue(ar, m_bPermanentStiffness);
    vnrecord::SerializeValue(ar, m_dDampRatio);
}

void CVND_EarthQuakeProperty::ToJsonValue(Json::Value& value) const {
    for (const char* key : kMemberListKeys) UnbuiltListToJson(value[key]);
    value["m_bPermanentStiffness"] = m_bPermanentStiffness;
    value["m_dDampRatio"] = m_dDampRatio;
}

void CVND_EarthQuakeProperty::FromJsonValue(const Json::Value& value) {
    for (const char* key : kMemberListKeys) CheckUnbuiltListJson(value, key);
    m_bPermanentStiffness = value["m_bPermanentStiffness"].asInt();
    m_dDampRatio = value["m_dDampRatio"].asDouble();
}

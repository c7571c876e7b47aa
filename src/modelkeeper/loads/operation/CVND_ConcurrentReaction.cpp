#include "modelkeeper/loads/operation/CVND_ConcurrentReaction.h"

#include <type_traits>

#include <json/value.h>

#include "modelkeeper/component/base/VnArchiveLists.h"
#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kConcurrentReactionVersion = 2;

void ConcurrentReactionIds(CArchive& ar, std::vector<unsigned>& ids) {
    if (ar.IsStoring()) {
        ar << static_cast<int>(ids.size());
        for (unsigned id : ids) ar << id;
        return;
    }
    std::vector<unsigned> read(static_cast<size_t>(ReadStoredCount(ar)));
    for (unsigned& id : read) ar >> id;
    ids = std::move(read);
}

template <class Value>
void ConcurrentReactionListToJson(Json::Value& value, const std::vector<Value>& list) {
    value = Json::Value(Json::arrayValue);
    for (const Value& entry : list) {
        if constexpr (std::is_same_v<Value, CString>) {
            value.append(entry.GetString());
        } else {
            value.append(entry);
        }
    }
}

template <class Value>
void ConcurrentReactionListFromJson(const Json::Value& owner, const char* key, std::vector<Value>& list) {
    if (!owner.isMember(key)) return;
    std::vector<Value> read;
    for (const Json::Value& entry : owner[key]) {
        if constexpr (std::is_same_v<Value, CString>) {
            read.emplace_back(entry.asString());
        } else {
            read.push_back(entry.asUInt());
        }
    }
    list = std::move(read);
}

}  // namespace

void CVND_ConcurrentReaction::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kConcurrentReactionVersion);
    if (version < 1) ThrowUnknownVersion(ar);
    if (ar.IsStoring()) {
        ar << m_strName;
    } else {
        ar >> m_strName;
    }
    SerializeTextList(ar, m_vecSupportName);
    if (version < 2) return;
    SerializeTextList(ar, m_vecElasticLinkName);
    ConcurrentReactionIds(ar, m_vecSupportID);
    ConcurrentReactionIds(ar, m_vecElasticLinkID);
}

bool CVND_ConcurrentReaction::IsDataSame(const CVND_ConcurrentReaction& other) const {
    return m_strName == other.m_strName && m_vecSupportName == other.m_vecSupportName &&
           m_vecElasticLinkName == other.m_vecElasticLinkName && m_vecSupportID == other.m_vecSupportID &&
           m_vecElasticLinkID == other.m_vecElasticLinkID;
}

void CVND_ConcurrentReaction::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.GetString();
    ConcurrentReactionListToJson(value["m_vecSupportName"], m_vecSupportName);
    ConcurrentReactionListToJson(value["m_vecElasticLinkName"], m_vecElasticLinkName);
    ConcurrentReactionListToJson(value["m_vecSupportID"], m_vecSupportID);
    ConcurrentReactionListToJson(value["m_vecElasticLinkID"], m_vecElasticLinkID);
}

void CVND_ConcurrentReaction::FromJsonValue(const Json::Value& value) {
    if (value.isMember("m_strName")) m_strName = CString(value["m_strName"].asString());
    ConcurrentReactionListFromJson(value, "m_vecSupportName", m_vecSupportName);
    ConcurrentReactionListFromJson(value, "m_vecElasticLinkName", m_vecElasticLinkName);
    ConcurrentReactionListFromJson(value, "m_vecSupportID", m_vecSupportID);
    ConcurrentReactionListFromJson(value, "m_vecElasticLinkID", m_vecElasticLinkID);
}

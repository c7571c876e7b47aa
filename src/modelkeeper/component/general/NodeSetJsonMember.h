#pragma once
// A node set as a member of a record's JSON object: written under its key,
// read only when the key is there, so that a missing key keeps the set.
#include <json/value.h>

#include "modelkeeper/component/general/CVND_NodeSet.h"

inline void NodeSetToJson(Json::Value& value, const char* key, const CVND_NodeSet& set) {
    set.ToJsonValue(value[key]);
}

inline void NodeSetFromJson(const Json::Value& value, const char* key, CVND_NodeSet& set) {
    if (value.isMember(key)) set.FromJsonValue(value[key]);
}

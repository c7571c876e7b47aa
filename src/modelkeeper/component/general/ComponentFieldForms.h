#pragma once
// Stored forms that the field tables of the general and cable components'
// records share beside those of the tables themselves. Only the records'
// own sources include this header.
#include <json/value.h>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnJsonTools.h"

namespace component_fields {

// A map of numbers: in the archive as the tables keep a map, in the JSON
// document as {"key", "value"} entries in key order, which replace the map
// on reading.
struct ValueMapForm {
    template <class Map>
    static void Archive(CArchive& ar, Map& map) {
        record_fields::ArchiveValue(ar, map);
    }
    template <class Map>
    static void WriteJson(Json::Value& value, const Map& map) {
        value = Json::Value(Json::arrayValue);
        ValueMap2Json(value, map);
    }
    template <class Map>
    static void ReadJson(const Json::Value& value, Map& map) {
        Json2ValueMap(value, map);
    }
};

}  // namespace component_fields

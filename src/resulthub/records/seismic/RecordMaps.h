#pragma once
// Maps whose values write and read themselves, as the hinge-check records
// keep them: a 64-bit count, then per entry the key and the value's own form.
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

template <class Map>
void WriteRecordMap(CVnBlockFile* file, const Map& map) {
    vncontainer::WriteValueMap(file, map, [file](const auto& value) { value.Write(file); });
}

// Empties the map first; bytesEach is the least one entry takes.
template <class Map>
bool ReadRecordMap(CVnBlockFile* file, Map& map, std::size_t bytesEach) {
    map.clear();
    return vncontainer::ReadValueMap(file, map, bytesEach, [file](auto& value) { return value.Read(file); });
}

}  // namespace VnData

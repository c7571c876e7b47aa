#pragma once
// A large block's records handled on every core at once, for records whose
// handling reaches nothing but the record itself: freed side by side, or
// written each run of records into a payload of its own, the runs then put
// into the block one after another in their order, so that the bytes are
// those of the records written one by one, and a record that fails its
// write fails the block as it would have.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"

namespace vncontainer {

// step(i) for every i from 0 to count − 1, in no given order; on a single
// core in order.
void ForEachSideBySide(std::size_t count, const std::function<void(std::size_t)>& step);

// writeAt(i, file) writes record i, from 0 to count − 1, into the file it
// is given; on a single core, straight into the block in their order.
void WriteSideBySide(CVnBlockFile& file, std::size_t count,
                     const std::function<void(std::size_t, CVnBlockFile&)>& writeAt);

// A map of ids to owned records as blocks store one: an unsigned 64-bit
// count, then each id and its record in the map's order, the records
// written side by side; writeRecord(record, part) writes one record (held
// as null or not) into the file it is given.
template <class Map, class WriteRecord>
void WriteIdMapSideBySide(CVnBlockFile& file, const Map& map, const WriteRecord& writeRecord) {
    file.WriteData(static_cast<unsigned long long>(map.size()));
    std::vector<const typename Map::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) entries.push_back(&entry);
    WriteSideBySide(file, entries.size(), [&](std::size_t at, CVnBlockFile& part) {
        part.WriteData(entries[at]->first);
        writeRecord(entries[at]->second.get(), part);
    });
}

}  // namespace vncontainer

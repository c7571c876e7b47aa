#pragma once
// Vectors of records held by value in a result block: a 64-bit count, then
// each element. The count is checked against the block before the vector
// is sized, so that a corrupted count fails the block instead of
// allocating without bound.
#include <cstddef>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace vncontainer {

template <class Vector, class WriteValue>
void WriteValueVector(CVnBlockFile* file, const Vector& values, WriteValue writeValue) {
    file->WriteData(static_cast<unsigned long long>(values.size()));
    for (const auto& value : values) writeValue(value);
}

// The vector is sized to the stored count and its elements are read in
// place; an element that does not read fails the block.
template <class Vector, class ReadValue>
bool ReadValueVector(CVnBlockFile* file, Vector& values, std::size_t bytesEach, ReadValue readValue) {
    unsigned long long count = 0;
    if (!ReadCount(file, count, bytesEach)) return false;
    values.resize(static_cast<std::size_t>(count));
    for (auto& value : values) {
        if (!readValue(value)) {
            file->MarkFailed();
            return false;
        }
    }
    return true;
}

}  // namespace vncontainer

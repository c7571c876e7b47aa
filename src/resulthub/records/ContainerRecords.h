#pragma once
// What the result containers need of the records they own: reading one back
// (whether its Read answers or not), checking a stored count against the
// block before anything is sized, and taking a record's Clone into owned
// storage.
#include <memory>
#include <type_traits>

#include "platform/blockstore/CVnBlockFile.h"

namespace vncontainer {

// True when the record read whole. A record that refuses what it read fails
// the block too, so that the block's reader sees the failure.
template <class Record>
bool ReadRecord(Record& record, CVnBlockFile* file) {
    if constexpr (std::is_same_v<decltype(record.Read(file)), bool>) {
        if (!record.Read(file)) {
            file->MarkFailed();
        }
    } else {
        record.Read(file);
    }
    return !file->IsFailed();
}

// Whether the rest of the block can hold count entries of at least bytesEach
// bytes; a count that cannot fails the block.
inline bool CheckCount(CVnBlockFile* file, unsigned long long count, std::size_t bytesEach) {
    if (file->IsFailed() || !file->CanHold(count, bytesEach)) {
        file->MarkFailed();
        return false;
    }
    return true;
}

// The record's Clone, owned.
template <class Record>
std::unique_ptr<Record> CloneOf(const Record& record) {
    return std::unique_ptr<Record>(record.Clone());
}

}  // namespace vncontainer

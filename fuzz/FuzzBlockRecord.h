#pragma once
// The round trip every block-record fuzz target runs: the first byte picks
// the record, the rest is its block. A read ends with the record or with a
// refusal; a record that was read writes a block that reads back to a
// record that writes the same bytes, or the target aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"

namespace fuzz_block {

using Bytes = std::vector<BYTE>;

template <class Record>
Bytes Written(const Record& record) {
    CVnBlockFile block;
    record.Write(&block);
    return block.GetPayload();
}

template <class Record>
void ReadAndRewrite(Bytes bytes) {
    CVnBlockFile block(std::move(bytes));
    Record record;
    if (!record.Read(&block)) return;

    const Bytes first = Written(record);
    CVnBlockFile again(first);
    Record reread;
    if (!reread.Read(&again) || again.GetRemaining() != 0) std::abort();
    if (Written(reread) != first) std::abort();
}

using Fuzz = void (*)(Bytes);

// Runs the record that the first byte picks on the bytes after it.
inline int RunPicked(std::span<const Fuzz> records, const std::uint8_t* data, std::size_t size) {
    if (size == 0 || records.empty()) return 0;
    records[data[0] % records.size()](Bytes(data + 1, data + size));
    return 0;
}

}  // namespace fuzz_block

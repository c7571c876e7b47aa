// Reads the node and element effects, their classified forms and the
// adjustment combination factors from arbitrary bytes: the first byte picks
// the record, the rest is the block. Whatever the bytes, a read ends with
// the record or with a refusal, never with a crash, a leak or an allocation
// the block cannot back; a record that was read writes a block that reads
// back to a record that writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/results/ElementClassifiedEffect.h"
#include "resulthub/results/NodeClassifiedEffect.h"
#include "resulthub/results/PlasticRotation.h"

namespace {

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

const Fuzz kRecords[] = {
    ReadAndRewrite<VnData::NodeEffect>,
    ReadAndRewrite<VnData::ElementEffect>,
    ReadAndRewrite<VnData::NodeClassifiedEffect>,
    ReadAndRewrite<VnData::ElementClassifiedEffect>,
    ReadAndRewrite<VnData::VnAdjustCombFactor>,
    ReadAndRewrite<VnData::VnAdjustCombFactors>,
    ReadAndRewrite<VnData::PlasticRotation>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr std::size_t kCount = sizeof kRecords / sizeof kRecords[0];
    kRecords[data[0] % kCount](Bytes(data + 1, data + size));
    return 0;
}

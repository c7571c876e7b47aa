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

#include "FuzzBlockRecord.h"
#include "resulthub/results/effects/ElementClassifiedEffect.h"
#include "resulthub/results/effects/NodeClassifiedEffect.h"
#include "resulthub/results/forces/PlasticRotation.h"

namespace {

using namespace fuzz_block;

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
    return RunPicked(kRecords, data, size);
}

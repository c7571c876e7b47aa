// Reads the post-processor's value records and result containers from
// arbitrary bytes: the first byte picks the record, the rest is the block.
// Whatever the bytes, a read ends with the record or with a failed block,
// never with a crash, a leak or an allocation the block cannot back; a
// record that was read writes a block that reads back to a record that
// writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "platform/shapes/CVnMatrix.h"
#include "resulthub/records/ClassifiedEffect.h"
#include "resulthub/records/MatrixBlock.h"
#include "resulthub/records/VnResultArray.h"
#include "resulthub/records/VnResultMap.h"
#include "resulthub/results/DPair.h"
#include "resulthub/results/Displace.h"
#include "resulthub/results/ForcePair.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"

namespace {

using Bytes = std::vector<BYTE>;

// The containers and the matrix read through the block's failed state.
template <class Container>
struct ReadsThroughFailure {
    void Write(CVnBlockFile* file) const { container.Write(file); }
    bool Read(CVnBlockFile* file) {
        container.Read(file);
        return !file->IsFailed();
    }
    Container container;
};

struct Matrix {
    void Write(CVnBlockFile* file) const { WriteMatrixBlock(file, matrix); }
    bool Read(CVnBlockFile* file) { return ReadMatrixBlock(file, matrix); }
    CVnMatrix matrix;
};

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
    ReadAndRewrite<VnData::Force>,
    ReadAndRewrite<VnData::Displace>,
    ReadAndRewrite<VnData::ForcePair>,
    ReadAndRewrite<VnData::DPair>,
    ReadAndRewrite<VnData::Stress>,
    ReadAndRewrite<VnData::VnPointElasticSingleStress>,
    ReadAndRewrite<Matrix>,
    ReadAndRewrite<ReadsThroughFailure<VnResultArray<VnData::VnPointElasticSingleStress>>>,
    ReadAndRewrite<ReadsThroughFailure<VnResultMap<VnData::Stress>>>,
    ReadAndRewrite<ClassifiedEffect<VnData::Stress>>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr std::size_t kCount = sizeof kRecords / sizeof kRecords[0];
    kRecords[data[0] % kCount](Bytes(data + 1, data + size));
    return 0;
}

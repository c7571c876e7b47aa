#pragma once
// The post-processor's view of the result data file: reads and writes typed
// as result blocks under the paths of the result path index.
#include <string>

#include "platform/blockstore/CVnDataFile.h"

class CVnDataIndex;
class DataBlock;

class CVnResultFile : public CVnDataFile {
public:
    CVnResultFile() = default;
    ~CVnResultFile() override;

    // The block at the path as a result block; null when nothing is stored
    // there or the stored block is not a result block. The file keeps it.
    DataBlock* ReadResult(const CVnDataIndex& path, int stage) const;
    DataBlock* ReadResult(const CString& pathText, int stage) const;
    // The same; an exception of the platform class library on the way is
    // traced and answered with null.
    DataBlock* ReadResult(const std::string& pathText, int stage) const;

    // A valid block's bytes; the block stays with the caller. An invalid
    // (empty) block is not written but clears the path: whatever an earlier
    // run stored there is removed, and the result is 0, without a message.
    int WriteObject(const CVnDataIndex& path, const DataBlock& block);
    // A valid block handed to the file, which owns it from then on. An
    // invalid block is not written: 0 and the trace "%s 无效数据", and the
    // block stays with the caller. The last argument has no effect.
    int WritePointer(const CVnDataIndex& path, const DataBlock* block, int unused = -1);

private:
    // The store's operations change its buffer; reading is const to callers.
    CVnDataFile& Store() const { return const_cast<CVnResultFile&>(*this); }
};

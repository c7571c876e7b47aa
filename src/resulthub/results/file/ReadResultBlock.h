#pragma once
// A block of a result file read by its path and taken as the record class
// the caller expects.
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"

// Null when the file has no block there or holds one of another class.
template <class Block>
const Block* ReadResultBlock(const CVnResultFile& file, const CVnDataIndex& path) {
    return dynamic_cast<const Block*>(file.ReadResult(path, -1));
}

#pragma once
// Records in result blocks: the payload a record writes, a block of given
// bytes, and reading a record back from one.
#include <vector>

#include "platform/afx/afxtypes.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "support/ByteBuilder.h"

// The block payload a record writes, as bytes.
template <class Record>
Bytes BlockOf(const Record& record) {
    CVnBlockFile file;
    record.Write(&file);
    const std::vector<BYTE>& payload = file.GetPayload();
    return Bytes(payload.begin(), payload.end());
}

inline CVnBlockFile BlockFileOf(const Bytes& bytes) { return CVnBlockFile(std::vector<BYTE>(bytes.begin(), bytes.end())); }

// The payload cut short by one byte, so that every last field is missing.
inline CVnBlockFile Truncated(const Bytes& payload) { return BlockFileOf(payload.substr(0, payload.size() - 1)); }

// Reads a record from its own block; the whole block must be consumed.
template <class Record>
bool ReadBlock(const Bytes& bytes, Record& record) {
    CVnBlockFile file = BlockFileOf(bytes);
    return record.Read(&file) && file.GetRemaining() == 0;
}

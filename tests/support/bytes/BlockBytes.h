#pragma once
// Records in result blocks: the payload a record writes, a block of given
// bytes, and reading a record back from one.
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/afx/afxtypes.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "support/bytes/ByteBuilder.h"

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

// Writes a block and reads it back into another: true when the write and
// the read do not fail and the read takes the whole payload.
template <class Block>
bool RereadBlock(const Block& written, Block& read) {
    CVnBlockFile file;
    written.Write(&file);
    if (file.IsFailed()) return false;
    CVnBlockFile stored(file.GetPayload());
    read.Read(&stored);
    return !stored.IsFailed() && stored.GetRemaining() == 0;
}

// The lengths shorter than the payload at which a fresh record reads that
// much of it without failing the block. A stored form whose every cut is
// noticed gives none.
template <class Record>
std::vector<std::size_t> CutsThatRead(const Bytes& payload) {
    std::vector<std::size_t> unnoticed;
    for (std::size_t cut = 0; cut < payload.size(); ++cut) {
        CVnBlockFile file = BlockFileOf(payload.substr(0, cut));
        Record record;
        record.Read(&file);
        if (!file.IsFailed()) unnoticed.push_back(cut);
    }
    return unnoticed;
}

// The 64-bit count that a stored form writes at offset.
inline unsigned long long CountAt(const Bytes& bytes, std::size_t offset) {
    unsigned long long count = 0;
    std::memcpy(&count, bytes.data() + offset, sizeof(count));
    return count;
}

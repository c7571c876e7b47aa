#pragma once
// Archives in memory: the bytes an object writes, reading an object back
// from bytes, and a round trip through both.
#include <functional>

#include <gtest/gtest.h>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "support/bytes/ArchiveErrors.h"
#include "support/bytes/ByteBuilder.h"

// The bytes that write() puts into a storing archive.
inline Bytes StoreBytes(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return Bytes(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

// Lets read() take its fields from the bytes; returns how many bytes were
// left unread.
inline size_t LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    Bytes copy = bytes;
    CMemFile file(reinterpret_cast<BYTE*>(copy.data()), static_cast<UINT>(copy.size()));
    size_t left = 0;
    {
        CArchive ar(&file, CArchive::load);
        read(ar);
        ar.Flush();
        left = static_cast<size_t>(file.GetLength() - file.GetPosition());
        ar.Close();
    }
    return left;
}

// Whether reading the bytes raised the archive's error. The exception is
// deleted, as the archive's callers do.
inline bool RaisesArchiveError(const Bytes& bytes, const std::function<void(CArchive&)>& read) {
    return ArchiveErrorCause([&] { LoadBytes(bytes, read); }) >= 0;
}

// Writes with serialize on a storing archive and reads back with it into a
// fresh record; the whole archive must be consumed.
template <class Record>
Record ArchiveRoundTrip(Record& record, const std::function<void(Record&, CArchive&)>& serialize) {
    const Bytes bytes = StoreBytes([&](CArchive& ar) { serialize(record, ar); });
    Record back;
    const size_t left = LoadBytes(bytes, [&](CArchive& ar) { serialize(back, ar); });
    EXPECT_EQ(left, 0u);
    return back;
}

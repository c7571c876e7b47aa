#pragma once
// Round trips of the shared records through a result block and an archive,
// the bytes they leave, and the report text they print.
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "ArchiveBytes.h"
#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/blockstore/CVnBlockFile.h"

// The block payload a record writes, as bytes.
template <class Record>
Bytes BlockBytes(const Record& record) {
    CVnBlockFile file;
    record.Write(&file);
    const auto& payload = file.GetPayload();
    return Bytes(payload.begin(), payload.end());
}

// Reads a record from its own block; the whole block must be consumed.
template <class Record>
bool ReadBlock(const Bytes& bytes, Record& record) {
    CVnBlockFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
    return record.Read(&file) && file.GetRemaining() == 0;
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

// Little-endian bytes as the block and the archive store them.
class LeBytes {
public:
    LeBytes& I32(std::int32_t value) { return Raw(&value, 4); }
    LeBytes& U32(std::uint32_t value) { return Raw(&value, 4); }
    LeBytes& U64(std::uint64_t value) { return Raw(&value, 8); }
    LeBytes& F64(double value) { return Raw(&value, 8); }
    LeBytes& F64s(std::initializer_list<double> values) {
        for (double value : values) F64(value);
        return *this;
    }
    // A block text: its byte count as 64 bits, then the bytes.
    LeBytes& BlockText(const std::string& text) {
        U64(text.size());
        m_bytes += text;
        return *this;
    }
    // A short archive text: one length byte, then the bytes.
    LeBytes& ArchiveText(const std::string& text) {
        m_bytes += static_cast<char>(text.size());
        m_bytes += text;
        return *this;
    }
    operator Bytes() const { return m_bytes; }

private:
    LeBytes& Raw(const void* data, size_t size) {
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    Bytes m_bytes;
};

// The text that print() sends through VnPrint, collected.
inline CString PrintedText(const std::function<void()>& print) {
    VnMsgFileDirect collect;
    print();
    return VnMsgFileDirect::m_strOutputText;
}

// What a sequence of VnPrint calls with these texts collects: each call adds
// a line break and its text.
inline CString Printed(std::initializer_list<const char*> pieces) {
    CString text;
    for (const char* piece : pieces) {
        text += "\n";
        text += piece;
    }
    return text;
}

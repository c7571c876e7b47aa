#pragma once
// Expected block payloads spelled out field by field, little-endian, and the
// report text that a record prints, for the record tests.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/hostlink/HostLink.h"
#include "support/CapturingSink.h"

class BlockBytes {
public:
    BlockBytes& I32(std::int32_t value) { return Raw(&value, 4); }
    BlockBytes& U32(std::uint32_t value) { return Raw(&value, 4); }
    BlockBytes& U64(std::uint64_t value) { return Raw(&value, 8); }
    BlockBytes& F64(double value) { return Raw(&value, 8); }
    BlockBytes& U8(std::uint8_t value) { return Raw(&value, 1); }
    // A block text: its byte count as 64 bits, then the GBK bytes.
    BlockBytes& Text(const std::string& text) {
        U64(text.size());
        return Raw(text.data(), text.size());
    }
    const std::vector<BYTE>& bytes() const { return m_bytes; }

private:
    BlockBytes& Raw(const void* data, size_t size) {
        const BYTE* begin = static_cast<const BYTE*>(data);
        m_bytes.insert(m_bytes.end(), begin, begin + size);
        return *this;
    }
    std::vector<BYTE> m_bytes;
};

template <class Record>
std::vector<BYTE> BlockOf(const Record& record) {
    CVnBlockFile file;
    record.Write(&file);
    return file.GetPayload();
}

// The payload cut short by one byte, so that every last field is missing.
inline CVnBlockFile Truncated(const std::vector<BYTE>& payload) {
    return CVnBlockFile(std::vector<BYTE>(payload.begin(), payload.end() - 1));
}

// Everything that print() sends through the information output, joined.
template <class Print>
CString ReportOf(Print print) {
    CapturingSink sink;
    print();
    CString text;
    for (const CString& line : sink.Texts(hostlink::kMessageInformation)) text += line;
    return text;
}

#pragma once
// What the result data file knows of a stored block without reading it: its
// path, its type key, the size of its bytes and their checksum.
#include <cstdint>

#include "platform/afx/afxtypes.h"
#include "platform/blockstore/CPathString.h"
#include "platform/blockstore/CVnDataBlock.h"

namespace VnData {

class DataBlockBaseInfo : public CVnDataBlock {
public:
    DataBlockBaseInfo() = default;
    DataBlockBaseInfo(const CPathString& path, const CString& type, ULONGLONG bytes, std::uint32_t crc)
        : m_path(path), m_strType(type), m_nBytes(bytes), m_nCrc(crc) {}

    // The description is not a block of its own: it stores nothing.
    void Write(CVnBlockFile*) const override {}
    void Read(CVnBlockFile*) override {}
    // The stored type key.
    void GetDataType(CString& type) const override { type = m_strType; }

    const CPathString& GetPath() const { return m_path; }
    const CString& GetType() const { return m_strType; }
    ULONGLONG GetByteCount() const { return m_nBytes; }
    std::uint32_t GetCrc() const { return m_nCrc; }

private:
    CPathString m_path;
    CString m_strType;
    ULONGLONG m_nBytes = 0;
    std::uint32_t m_nCrc = 0;
};

}  // namespace VnData

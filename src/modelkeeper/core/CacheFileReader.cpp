#include "modelkeeper/core/CacheFileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/afx/CException.h"
#include "platform/blockstore/PayloadChecksum.h"

namespace {

// The reads that only sum the bytes, through one buffer used again and
// again: it stays in the processor's cache while the system copies the
// file into it (one of 256 KB made the check three times as slow).
constexpr std::size_t kCheckBlockBytes = std::size_t{64} << 10;

}  // namespace

bool CacheFileReader::OpenChecked(const CString& path) {
    if (!Open(path.GetString(), modeRead)) return false;
    try {
        const ULONGLONG length = CFile::GetLength();
        if (length < kCacheTrailerBytes) return false;
        m_payload = length - kCacheTrailerBytes;
        m_position = m_summed = 0;
        m_sum = 0;
        if (!ReadToEnd()) return false;
        unsigned char trailer[kCacheTrailerBytes];
        if (CFile::Read(trailer, sizeof trailer) != sizeof trailer) return false;
        if (std::memcmp(trailer + 4, kCacheChecksumMark, sizeof kCacheChecksumMark) != 0) return false;
        std::uint32_t stored = 0;
        for (int i = 3; i >= 0; --i) stored = (stored << 8) | trailer[i];
        if (stored != m_sum) return false;
        m_checked = stored;
        Rewind();
    } catch (CException* exception) {
        exception->Delete();
        return false;
    }
    return true;
}

void CacheFileReader::Rewind() {
    Seek(0, begin);
    m_summed = 0;
    m_sum = 0;
}

bool CacheFileReader::ReadBytesWereChecked() {
    Seek(static_cast<LONGLONG>(m_summed), begin);
    return ReadToEnd() && m_summed == m_payload && m_sum == m_checked;
}

bool CacheFileReader::ReadToEnd() {
    const auto block = std::make_unique<unsigned char[]>(kCheckBlockBytes);
    while (m_position < m_payload) {
        const auto wanted = static_cast<UINT>(std::min<ULONGLONG>(kCheckBlockBytes, m_payload - m_position));
        if (Read(block.get(), wanted) != wanted) return false;
    }
    return true;
}

UINT CacheFileReader::Read(void* lpBuf, UINT nCount) {
    const auto wanted = static_cast<UINT>(std::min<ULONGLONG>(nCount, m_payload - m_position));
    const UINT got = CFile::Read(lpBuf, wanted);
    Sum(static_cast<const unsigned char*>(lpBuf), m_position, got);
    m_position += got;
    return got;
}

ULONGLONG CacheFileReader::Seek(LONGLONG lOff, UINT nFrom) {
    const ULONGLONG base = nFrom == begin ? 0 : nFrom == current ? m_position : m_payload;
    // -(lOff + 1) is the distance back less one, which no offset overflows.
    const bool outside = lOff < 0 ? static_cast<ULONGLONG>(-(lOff + 1)) >= base
                                  : static_cast<ULONGLONG>(lOff) > m_payload - base;
    if (outside) AfxThrowFileException(CFileException::badSeek, EINVAL, m_strFileName);
    m_position = lOff < 0 ? base - static_cast<ULONGLONG>(-(lOff + 1)) - 1 : base + static_cast<ULONGLONG>(lOff);
    CFile::Seek(static_cast<LONGLONG>(m_position), begin);
    return m_position;
}

void CacheFileReader::Sum(const unsigned char* bytes, ULONGLONG offset, std::size_t count) {
    const ULONGLONG end = offset + count;
    if (offset > m_summed || end <= m_summed) return;
    const auto skipped = static_cast<std::size_t>(m_summed - offset);
    m_sum = PayloadChecksumContinued(m_sum, bytes + skipped, count - skipped);
    m_summed = end;
}

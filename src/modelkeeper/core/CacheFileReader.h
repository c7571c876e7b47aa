#pragma once
// A project's cache file read as an archive asks for its bytes, never held
// whole in memory: a long girder's cache runs to hundreds of megabytes, and
// every page of a buffer that size costs a fault on its first touch.
//
// The cache ends with the CRC-32 of the bytes before it (little-endian) and
// a mark, so that a cache changed after its save, cut short or written by
// an earlier build is told from a good one before any byte of it is read.
// OpenChecked reads the file through once to compare them; the archive's
// reading then sums the bytes it takes again, and ReadBytesWereChecked
// tells whether they were the bytes checked, so that a file changed in
// place between the two is not taken for the one checked.
#include <cstddef>
#include <cstdint>

#include "platform/afx/CFile.h"

inline constexpr char kCacheChecksumMark[] = {'V', 'N', 'C', 'K'};
inline constexpr std::size_t kCacheTrailerBytes = 4 + sizeof kCacheChecksumMark;

class CacheFileReader : public CFile {
public:
    // Opens the cache at path and checks its trailer against its bytes,
    // then stands at its first byte. False when it cannot be opened or
    // read, or its bytes are not those its save wrote.
    bool OpenChecked(const CString& path);
    // Back to the first byte, for another archive to read it from there.
    void Rewind();
    // Once an archive has read what it wanted: the rest of the bytes before
    // the trailer are read and summed too, and the answer is whether all of
    // them were the bytes checked. A failed read throws as Read does.
    bool ReadBytesWereChecked();

    // The bytes before the trailer are the whole file to the archive: it
    // reads, counts and seeks within them alone.
    UINT Read(void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_payload; }

private:
    // Reads and sums from the position to the last byte before the
    // trailer; false when the file ends before it.
    bool ReadToEnd();
    // Adds to the running checksum the bytes at offset that it has not
    // summed yet; bytes after a gap are left for ReadBytesWereChecked.
    void Sum(const unsigned char* bytes, ULONGLONG offset, std::size_t count);

    ULONGLONG m_payload = 0;   // bytes before the trailer
    ULONGLONG m_position = 0;  // where the next Read starts, within them
    ULONGLONG m_summed = 0;    // the running checksum covers [0, m_summed)
    std::uint32_t m_sum = 0;
    std::uint32_t m_checked = 0;  // the trailer's checksum, found to match
};

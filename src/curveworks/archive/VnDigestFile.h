#pragma once
// A file that keeps no bytes, only a digest of what is written to it: the
// stored form of an object passed through a storing archive, so that two
// states of a model compare by 64 bits. FNV-1a over the bytes in order: it
// tells a changed model from the one a product was made from, which is all
// that is asked of it (it is no protection against a forger).
#include <cstdint>

#include "platform/afx/CFile.h"

class CArchive;

class VnDigestFile : public CFile {
public:
    VnDigestFile() = default;

    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG GetPosition() const override { return m_nLength; }
    ULONGLONG GetLength() const override { return m_nLength; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    std::uint64_t GetDigest() const { return m_nDigest; }

    // True when the archive writes into a digest: the stored form then
    // leaves out what says nothing about the design (the modified and
    // synchronise flags, texts kept only while a job runs).
    static bool IsDigesting(const CArchive& ar);

private:
    static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t m_nDigest = kOffsetBasis;
    ULONGLONG m_nLength = 0;
};

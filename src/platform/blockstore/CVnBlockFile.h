#pragma once
// One block of the result data file, as the records write and read it: typed
// values one after another, little-endian, with no names or tags. The order in
// which a record writes is the whole format, so a reader must read the same
// types in the same order.
//
// A read that would run past the end of the payload fails: it reports false,
// leaves its destination as it was and marks the block failed, and every read
// after it fails too, so a truncated or corrupted block can never deliver
// values taken from the wrong place. A record that cannot write itself marks
// the block failed, and the store then refuses to keep it.
//
// It is a platform file over its payload, so records that write raw bytes
// use the file operations they know.
#include <cstddef>
#include <vector>

#include "platform/afx/CFile.h"
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

class CVnBlockFile : public CFile {
public:
    CVnBlockFile() = default;
    explicit CVnBlockFile(std::vector<BYTE> payload);

    bool WriteData(int value);
    bool WriteData(unsigned int value);
    bool WriteData(unsigned long value);
    bool WriteData(unsigned long long value);
    bool WriteData(bool value);
    bool WriteData(char value);
    bool WriteData(unsigned char value);
    bool WriteData(double value);
    bool WriteData(const CString& value);
    // The count is not stored: the reader supplies it.
    bool WriteData(const int* values, int count);
    bool WriteData(const double* values, int count);

    bool ReadData(int& value);
    bool ReadData(unsigned int& value);
    bool ReadData(unsigned long& value);
    bool ReadData(unsigned long long& value);
    bool ReadData(bool& value);
    bool ReadData(char& value);
    bool ReadData(unsigned char& value);
    bool ReadData(double& value);
    bool ReadData(CString& value);
    bool ReadData(int* values, int count);
    bool ReadData(double* values, int count);

    // Raw bytes at the current position, as a platform file does.
    void Write(const void* buffer, UINT count) override;
    UINT Read(void* buffer, UINT count) override;
    // A position past the end is kept: the next write fills the gap with
    // zeros, a read there delivers nothing.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    void SetLength(ULONGLONG length) override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    // Whether the rest of the payload can hold count elements of at least
    // bytesEach bytes: a list reader asks before it sizes its storage, so that
    // a corrupted count cannot make it allocate without bound.
    bool CanHold(ULONGLONG count, std::size_t bytesEach) const;

    const std::vector<BYTE>& GetPayload() const { return m_payload; }
    void SetPayload(std::vector<BYTE> payload);
    // The payload's storage, for the next block to be read into; the file
    // is empty after.
    std::vector<BYTE> TakePayload();
    ULONGLONG GetLength() const override { return m_payload.size(); }
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetRemaining() const { return m_position < m_payload.size() ? m_payload.size() - m_position : 0; }
    // Back to the start, and no longer failed.
    void SeekToBegin();
    bool IsFailed() const { return m_failed; }
    // A writer that cannot give its record whole says so.
    void MarkFailed() { m_failed = true; }

private:
    void PutBytes(const void* bytes, std::size_t count);
    bool TakeBytes(void* bytes, std::size_t count);
    template <typename T> void PutLittleEndian(T value);
    template <typename T> bool TakeLittleEndian(T& value);

    std::vector<BYTE> m_payload;
    std::size_t m_position = 0;
    bool m_failed = false;
};

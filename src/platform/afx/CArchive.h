#pragma once
// The class library's binary archive over a CFile, little-endian, with its
// own buffer. Numbers are their bytes; texts carry a length prefix; objects
// carry their class identity on first appearance and an index afterwards, so
// that a graph with shared objects reads back with the same sharing.
//
// Errors throw CArchiveException (or the file's CFileException) by pointer.
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"

class CFile;

// Values an archive may store and load as one block of bytes: numbers (not
// bool, whose stored byte is only read as zero or not).
template <class T>
inline constexpr bool kArchiveBlockValue = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Closes the archive (a storing archive writes its buffer out) unless
    // bNoFlushOnDelete was given or it was closed or aborted before.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return m_lpBufCur == m_lpBufMax; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being read, once; afterwards (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Raw bytes. Read answers fewer bytes than asked only at the end of the
    // file, and does not throw there.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // A storing archive writes its buffer to the file; a loading archive
    // gives the bytes it read ahead back to the file, so the file stands
    // where the archive stopped reading.
    void Flush();
    void Close();
    void Abort();

    // Text without length prefix or terminator.
    void WriteString(LPCTSTR lpsz);
    // Up to nMax - 1 bytes of one line; the line end ("\n", "\r\n" or "\r")
    // is dropped. Null at the end of the archive.
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    BOOL ReadString(CString& rString);

    // Arrays of plain values as one block of bytes, the same bytes as the
    // values inserted one by one. A record may admit its own point type
    // by specialising kArchiveBlockValue when the type's bytes are its
    // fields in order, with no padding.
    template <class T>
        requires kArchiveBlockValue<T>
    void WriteValues(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!IsStoring()) ThrowReadOnly();
        if constexpr (std::endian::native == std::endian::little) {
            WriteBlock(values.data(), values.size_bytes());
        } else {
            static_assert(std::is_arithmetic_v<T>, "a block of this type needs little-endian bytes");
            for (const T& value : values) Put(value);
        }
    }
    // Fills the whole span, or raises end of file before any of it is
    // written when the archive holds fewer bytes.
    template <class T>
        requires kArchiveBlockValue<T>
    void ReadValues(std::span<T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!IsLoading()) ThrowWriteOnly();
        ReadBlock(values.data(), values.size_bytes());
        if constexpr (std::endian::native == std::endian::big) {
            static_assert(std::is_arithmetic_v<T>, "a block of this type needs little-endian bytes");
            for (T& value : values) value = ByteSwap(value);
        }
    }
    // nCount values in place of what values held; on any failure values is
    // left as it was. A count beyond the bytes there raises end of file
    // before anything is allocated for it.
    template <class T>
        requires kArchiveBlockValue<T>
    void ReadValues(std::vector<T>& values, size_t nCount) {
        if (!IsLoading()) ThrowWriteOnly();
        RequireBytesAhead(nCount, sizeof(T));
        std::vector<T> read(nCount);
        ReadValues(std::span<T>(read));
        values = std::move(read);
    }

    // Objects: null tag, new class with the object, class back-reference
    // with the object, or object back-reference.
    void WriteObject(const CObject* pOb);
    // Reads an object; with pClassRefRequested, the class read must derive
    // from it (bad class otherwise). The caller owns a new object.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    // As ReadObject, for a caller that takes the object over: a reference to
    // an object read before, which its first reader owns already, raises bad
    // index, so that a damaged file never gives one object two owners.
    CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Enters an object in the index without writing it, as if it had been
    // written or read before.
    void MapObject(const CObject* pOb);

    CArchive& operator<<(BYTE by) { return Put(by); }
    CArchive& operator<<(WORD w) { return Put(w); }
    CArchive& operator<<(short w) { return Put(w); }
    CArchive& operator<<(int i) { return Put(i); }
    CArchive& operator<<(unsigned u) { return Put(u); }
    CArchive& operator<<(LONGLONG dwdw) { return Put(dwdw); }
    CArchive& operator<<(ULONGLONG dwdw) { return Put(dwdw); }
    CArchive& operator<<(float f) { return Put(f); }
    CArchive& operator<<(double d) { return Put(d); }
    CArchive& operator<<(char ch) { return Put(ch); }
    CArchive& operator<<(bool b) { return Put(static_cast<BYTE>(b ? 1 : 0)); }
    CArchive& operator<<(const CString& text);
    CArchive& operator<<(LPCSTR text);
    CArchive& operator<<(const CObject* pOb) {
        WriteObject(pOb);
        return *this;
    }

    CArchive& operator>>(BYTE& by) { return Get(by); }
    CArchive& operator>>(WORD& w) { return Get(w); }
    CArchive& operator>>(short& w) { return Get(w); }
    CArchive& operator>>(int& i) { return Get(i); }
    CArchive& operator>>(unsigned& u) { return Get(u); }
    CArchive& operator>>(LONGLONG& dwdw) { return Get(dwdw); }
    CArchive& operator>>(ULONGLONG& dwdw) { return Get(dwdw); }
    CArchive& operator>>(float& f) { return Get(f); }
    CArchive& operator>>(double& d) { return Get(d); }
    CArchive& operator>>(char& ch) { return Get(ch); }
    CArchive& operator>>(bool& b);
    CArchive& operator>>(CString& text);
    CArchive& operator>>(CObject*& pOb) {
        pOb = ReadObject(nullptr);
        return *this;
    }
    CArchive& operator>>(const CObject*& pOb) {
        pOb = ReadObject(nullptr);
        return *this;
    }

    // The name the exceptions report: the file's path.
    CString m_strFileName;

private:
    struct LoadEntry {
        void* pointer;
        bool isClass;
    };

    // The fast path of every number: a local cursor, one comparison and one
    // copy while the buffer has room; the rest of the way is out of line. A number stored
    // travels as an unsigned integer of its size, which stays in a register
    // across the slow path where a floating-point register would be spilled
    // on every call; a number read lands in a local first, so that storing
    // it in the caller's variable cannot be taken to change the archive's
    // own pointers.
    template <class T>
    CArchive& Put(T value) {
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) value = ByteSwap(value);
        const auto bits = std::bit_cast<Bits<T>>(value);
        BYTE* cursor = m_lpBufCur;
        if (reinterpret_cast<std::uintptr_t>(cursor) + sizeof(T) > m_nStoreEnd) [[unlikely]]
            cursor = RoomFor(sizeof(T));
        std::memcpy(cursor, &bits, sizeof(T));
        m_lpBufCur = cursor + sizeof(T);
        return *this;
    }

    template <class T>
    CArchive& Get(T& value) {
        const BYTE* cursor = m_lpBufCur;
        if (reinterpret_cast<std::uintptr_t>(cursor) + sizeof(T) > m_nLoadEnd) [[unlikely]]
            cursor = BytesFor(sizeof(T));
        T read;
        std::memcpy(&read, cursor, sizeof(T));
        m_lpBufCur = const_cast<BYTE*>(cursor) + sizeof(T);
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) read = ByteSwap(read);
        value = read;
        return *this;
    }

    template <class T>
    using Bits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                    std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                                       std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

    template <class T>
    static T ByteSwap(T value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    [[noreturn]] void ThrowReadOnly() const;
    [[noreturn]] void ThrowWriteOnly() const;
    [[noreturn]] void Throw(int cause) const;
    // The slow paths of Put and Get: the direction is checked, then the
    // buffer is written out or refilled until it has nBytes of room or of
    // data (end of file otherwise). The answer is the cursor.
    BYTE* RoomFor(size_t nBytes);
    const BYTE* BytesFor(size_t nBytes);
    // Storing: writes the buffer out. Loading: keeps the unread bytes and
    // reads until nBytesNeeded are there, else end of file.
    void FlushBuffer(size_t nBytesNeeded);
    void FillBuffer(size_t nBytesNeeded);
    // A file that lends its own bytes: the window used so far goes back to
    // it, and a new one starts where that ended.
    void ReturnWindow();
    void SetBufferEnd(BYTE* pEnd);
    void LendWindow(size_t nMinimum);
    // The bytes still to be read: those in the buffer and those after the
    // file's position. RequireBytesAhead raises end of file unless nCount
    // values of nSize bytes are there, and asks the file only when the
    // buffer holds fewer.
    ULONGLONG BytesAhead() const;
    void RequireBytesAhead(size_t nCount, size_t nSize) const;
    void WriteBlock(const void* lpBuf, size_t nBytes);
    // Exactly nBytes, or end of file before any of them is taken.
    void ReadBlock(void* lpBuf, size_t nBytes);
    // The next byte without taking it; -1 at the end.
    int PeekByte();

    void WriteStringLength(size_t nLength);
    // The length of the text that follows, and whether it is UTF-16.
    ULONGLONG ReadStringLength(bool& bWide);
    void ReadBytesInto(std::string& text, ULONGLONG nBytes);
    void CheckCount() const;
    void EnsureMaps();
    // Index for a tag read from the archive.
    DWORD ReadObjectTag(WORD& wTag);

    CFile* m_pFile;
    UINT m_nMode;
    std::unique_ptr<BYTE[]> m_buffer;
    // The buffer is a window on the file's own bytes, lent by the file.
    bool m_bDirect = false;
    size_t m_nBufSize;
    BYTE* m_lpBufStart;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    // The end of the buffer as an address, in the archive's direction only
    // and 0 in the other, so that one comparison tells the fast paths both
    // that the direction is right and that the bytes fit. SetBufferEnd
    // keeps them with m_lpBufMax.
    std::uintptr_t m_nStoreEnd = 0;
    std::uintptr_t m_nLoadEnd = 0;

    UINT m_nObjectSchema = static_cast<UINT>(-1);
    DWORD m_nMapCount = 0;
    int m_nDepth = 0;  // objects being read inside one another
    struct StoreMap;
    std::unique_ptr<StoreMap> m_pStoreMap;
    std::vector<LoadEntry> m_loadArray;
    struct SchemaMap;
    std::unique_ptr<SchemaMap> m_pSchemaMap;
};

// Writing a pointer of any class derived from CObject.
template <class T>
    requires std::derived_from<T, CObject>
CArchive& operator<<(CArchive& ar, T* pOb) {
    ar.WriteObject(pOb);
    return ar;
}

// Reading into a pointer of a class derived from CObject: the class read must
// be that class or one derived from it, else bad class.
template <class T>
    requires(std::derived_from<T, CObject> && !std::same_as<T, CObject>)
CArchive& operator>>(CArchive& ar, T*& pOb) {
    pOb = static_cast<T*>(ar.ReadObject(T::GetThisClass()));
    return ar;
}

#include "platform/afx/CArchive.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CodePage.h"

namespace {

constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
constexpr size_t kMinimumBufferSize = 16;
// Objects read inside one another, deeper than any model nests them; a
// corrupted file cannot run the reader out of stack.
constexpr int kMaxObjectDepth = 1024;
// Texts are read in pieces of this size, so that a corrupted length costs no
// more memory than the bytes that are really there.
constexpr size_t kReadPiece = size_t{1} << 20;
// Blocks of values go through Read and Write in pieces they can count.
constexpr size_t kBlockPiece = size_t{1} << 30;

// UTF-16 little-endian code units to UTF-8, unpaired surrogates as '?'.
std::string Utf16ToUtf8(const std::string& units) {
    std::string out;
    const size_t count = units.size() / 2;
    auto unit = [&](size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(units[2 * i])) |
               (static_cast<unsigned>(static_cast<unsigned char>(units[2 * i + 1])) << 8);
    };
    for (size_t i = 0; i < count; ++i) {
        unsigned code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            out += '?';
            continue;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

}  // namespace

struct CArchive::StoreMap {
    std::unordered_map<const void*, DWORD> indices;
};

struct CArchive::SchemaMap {
    std::unordered_map<const CRuntimeClass*, UINT> schemas;
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile),
      m_nMode(nMode),
      m_nBufSize(std::max(kMinimumBufferSize, static_cast<size_t>(std::max(nBufSize, 0)))) {
    if (!m_pFile) AfxThrowArchiveException(CArchiveException::genericException);
    m_strFileName = m_pFile->GetFilePath();
    BYTE* start = nullptr;
    BYTE* end = nullptr;
    m_bDirect = m_pFile->LendBytes(IsStoring(), 0, start, end);
    if (m_bDirect) {
        m_lpBufStart = m_lpBufCur = start;
        SetBufferEnd(end);
        return;
    }
    m_buffer.reset(new BYTE[m_nBufSize]);
    m_lpBufStart = m_buffer.get();
    m_lpBufCur = m_lpBufStart;
    // A storing buffer is free up to its end; a loading one holds nothing yet.
    SetBufferEnd(IsStoring() ? m_lpBufStart + m_nBufSize : m_lpBufStart);
}

CArchive::~CArchive() {
    if (!m_pFile || (m_nMode & bNoFlushOnDelete)) return;
    try {
        Close();
    } catch (CException* e) {
        e->Delete();
        m_pFile = nullptr;
    } catch (...) {
        m_pFile = nullptr;
    }
}

void CArchive::ThrowReadOnly() const { Throw(CArchiveException::readOnly); }
void CArchive::ThrowWriteOnly() const { Throw(CArchiveException::writeOnly); }
void CArchive::Throw(int cause) const { AfxThrowArchiveException(cause, m_strFileName); }

UINT CArchive::GetObjectSchema() {
    const UINT schema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

// ---- buffer -----------------------------------------------------------------

BYTE* CArchive::RoomFor(size_t nBytes) {
    if (!IsStoring()) ThrowReadOnly();
    FlushBuffer(nBytes);
    return m_lpBufCur;
}

const BYTE* CArchive::BytesFor(size_t nBytes) {
    if (!IsLoading()) ThrowWriteOnly();
    FillBuffer(nBytes);
    return m_lpBufCur;
}

void CArchive::SetBufferEnd(BYTE* pEnd) {
    m_lpBufMax = pEnd;
    const auto end = reinterpret_cast<std::uintptr_t>(pEnd);
    m_nStoreEnd = IsStoring() ? end : 0;
    m_nLoadEnd = IsLoading() ? end : 0;
}

void CArchive::ReturnWindow() {
    const auto used = static_cast<size_t>(m_lpBufCur - m_lpBufStart);
    // The window is dropped first: bytes given back once are never given
    // back again, whatever the file answers.
    m_lpBufStart = m_lpBufCur = nullptr;
    SetBufferEnd(nullptr);
    m_pFile->ReturnBytes(IsStoring(), used);
}

void CArchive::LendWindow(size_t nMinimum) {
    BYTE* start = nullptr;
    BYTE* end = nullptr;
    m_pFile->LendBytes(IsStoring(), nMinimum, start, end);
    m_lpBufStart = m_lpBufCur = start;
    SetBufferEnd(end);
}

void CArchive::FlushBuffer(size_t nBytesNeeded) {
    if (!m_pFile) Throw(CArchiveException::genericException);
    if (m_bDirect) {
        ReturnWindow();
        LendWindow(nBytesNeeded);
        return;
    }
    const auto used = static_cast<UINT>(m_lpBufCur - m_lpBufStart);
    // The buffer is emptied first: a failed write is not written twice.
    m_lpBufCur = m_lpBufStart;
    if (used) m_pFile->Write(m_lpBufStart, used);
}

void CArchive::FillBuffer(size_t nBytesNeeded) {
    if (!m_pFile) Throw(CArchiveException::genericException);
    if (m_bDirect) {
        ReturnWindow();
        LendWindow(0);
        if (static_cast<size_t>(m_lpBufMax - m_lpBufCur) < nBytesNeeded) Throw(CArchiveException::endOfFile);
        return;
    }
    const auto left = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
    if (left && m_lpBufCur != m_lpBufStart) std::memmove(m_lpBufStart, m_lpBufCur, left);
    m_lpBufCur = m_lpBufStart;
    SetBufferEnd(m_lpBufStart + left);
    while (static_cast<size_t>(m_lpBufMax - m_lpBufStart) < nBytesNeeded) {
        const auto room = static_cast<UINT>(m_nBufSize - static_cast<size_t>(m_lpBufMax - m_lpBufStart));
        const UINT got = m_pFile->Read(m_lpBufMax, room);
        if (got == 0) Throw(CArchiveException::endOfFile);
        SetBufferEnd(m_lpBufMax + got);
    }
}

int CArchive::PeekByte() {
    if (m_lpBufCur == m_lpBufMax && m_bDirect) {
        if (m_pFile) {
            ReturnWindow();
            LendWindow(0);
        }
    } else if (m_lpBufCur == m_lpBufMax) {
        const UINT got = m_pFile ? m_pFile->Read(m_lpBufStart, static_cast<UINT>(m_nBufSize)) : 0;
        m_lpBufCur = m_lpBufStart;
        SetBufferEnd(m_lpBufStart + got);
    }
    if (m_lpBufCur == m_lpBufMax) return -1;
    return *m_lpBufCur;
}

ULONGLONG CArchive::BytesAhead() const {
    ULONGLONG ahead = static_cast<ULONGLONG>(m_lpBufMax - m_lpBufCur);
    if (!m_pFile) return ahead;
    const ULONGLONG length = m_pFile->GetLength();
    const ULONGLONG position = m_pFile->GetPosition();
    // A lent window reaches the end of the file: the file's position is
    // where the window starts.
    if (m_bDirect) return length > position ? length - position - static_cast<ULONGLONG>(m_lpBufCur - m_lpBufStart) : 0;
    if (length > position) ahead += length - position;
    return ahead;
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    if (!IsLoading()) ThrowWriteOnly();
    if (nMax == 0) return 0;
    auto* out = static_cast<BYTE*>(lpBuf);
    if (m_bDirect && m_lpBufCur == m_lpBufMax && m_pFile) {
        ReturnWindow();
        LendWindow(0);
    }
    const size_t fromBuffer = std::min<size_t>(nMax, static_cast<size_t>(m_lpBufMax - m_lpBufCur));
    if (fromBuffer) std::memcpy(out, m_lpBufCur, fromBuffer);
    m_lpBufCur += fromBuffer;
    size_t done = fromBuffer;
    // A lent window runs to the end of the file: there is nothing after it.
    if (done == nMax || !m_pFile || m_bDirect) return static_cast<UINT>(done);
    // Large reads go straight to the file, small ones through the buffer.
    if (nMax - done >= m_nBufSize) return static_cast<UINT>(done + m_pFile->Read(out + done, static_cast<UINT>(nMax - done)));
    while (done < nMax) {
        const UINT got = m_pFile->Read(m_lpBufStart, static_cast<UINT>(m_nBufSize));
        m_lpBufCur = m_lpBufStart;
        SetBufferEnd(m_lpBufStart + got);
        if (got == 0) break;
        const size_t take = std::min<size_t>(nMax - done, got);
        std::memcpy(out + done, m_lpBufCur, take);
        m_lpBufCur += take;
        done += take;
    }
    return static_cast<UINT>(done);
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (!IsStoring()) ThrowReadOnly();
    if (nMax == 0) return;
    const auto* in = static_cast<const BYTE*>(lpBuf);
    const auto room = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
    if (nMax <= room) {
        std::memcpy(m_lpBufCur, in, nMax);
        m_lpBufCur += nMax;
        return;
    }
    FlushBuffer(nMax);
    if (nMax >= m_nBufSize && !m_bDirect) {
        m_pFile->Write(in, nMax);
        return;
    }
    std::memcpy(m_lpBufCur, in, nMax);
    m_lpBufCur += nMax;
}

void CArchive::Flush() {
    if (!m_pFile) return;
    if (m_bDirect) {
        ReturnWindow();
        return;
    }
    if (IsStoring()) {
        FlushBuffer(0);
        return;
    }
    const auto unread = static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur);
    m_lpBufCur = m_lpBufStart;
    SetBufferEnd(m_lpBufStart);
    if (unread) m_pFile->Seek(-unread, 0x1 /* CFile::current */);
}

void CArchive::Close() {
    if (!m_pFile) return;
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort() {
    m_pFile = nullptr;
    if (m_bDirect) {
        // What was written into the file's memory never becomes part of it.
        m_lpBufStart = m_lpBufCur = nullptr;
        SetBufferEnd(nullptr);
        return;
    }
    m_lpBufCur = m_lpBufStart;
    SetBufferEnd(IsStoring() ? m_lpBufStart + m_nBufSize : m_lpBufStart);
}

void CArchive::WriteBlock(const void* lpBuf, size_t nBytes) {
    const auto* in = static_cast<const BYTE*>(lpBuf);
    while (nBytes) {
        const size_t piece = std::min(nBytes, kBlockPiece);
        Write(in, static_cast<UINT>(piece));
        in += piece;
        nBytes -= piece;
    }
}

void CArchive::RequireBytesAhead(size_t nCount, size_t nSize) const {
    if (nCount <= static_cast<size_t>(m_lpBufMax - m_lpBufCur) / nSize) return;
    if (nCount > BytesAhead() / nSize) Throw(CArchiveException::endOfFile);
}

void CArchive::ReadBlock(void* lpBuf, size_t nBytes) {
    RequireBytesAhead(nBytes, 1);
    auto* out = static_cast<BYTE*>(lpBuf);
    while (nBytes) {
        const size_t piece = std::min(nBytes, kBlockPiece);
        if (Read(out, static_cast<UINT>(piece)) != piece) Throw(CArchiveException::endOfFile);
        out += piece;
        nBytes -= piece;
    }
}

// ---- texts -------------------------------------------------------------------

// One byte below 0xFF; else 0xFF and a 16-bit length below 0xFFFE (0xFFFE
// would read as the wide-text marker); else 0xFF, 0xFFFF and a 32-bit length
// below 0xFFFFFFFF; else that and a 64-bit length.
void CArchive::WriteStringLength(size_t nLength) {
    if (nLength < 0xFF) {
        *this << static_cast<BYTE>(nLength);
        return;
    }
    *this << static_cast<BYTE>(0xFF);
    if (nLength < 0xFFFE) {
        *this << static_cast<WORD>(nLength);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (nLength < 0xFFFFFFFF) {
        *this << static_cast<DWORD>(nLength);
        return;
    }
    *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<ULONGLONG>(nLength);
}

ULONGLONG CArchive::ReadStringLength(bool& bWide) {
    bWide = false;
    BYTE byteLength = 0;
    *this >> byteLength;
    if (byteLength < 0xFF) return byteLength;
    WORD wordLength = 0;
    *this >> wordLength;
    if (wordLength == 0xFFFE) {
        // UTF-16 text: the length, in code units, starts over.
        bWide = true;
        *this >> byteLength;
        if (byteLength < 0xFF) return byteLength;
        *this >> wordLength;
    }
    if (wordLength < 0xFFFF) return wordLength;
    DWORD dwordLength = 0;
    *this >> dwordLength;
    if (dwordLength < 0xFFFFFFFF) return dwordLength;
    ULONGLONG longLength = 0;
    *this >> longLength;
    return longLength;
}

void CArchive::ReadBytesInto(std::string& text, ULONGLONG nBytes) {
    // A CString holds at most INT_MAX bytes.
    if (nBytes > 0x7FFFFFFF) Throw(CArchiveException::genericException);
    text.clear();
    while (text.size() < nBytes) {
        const size_t piece = std::min<size_t>(kReadPiece, nBytes - text.size());
        const size_t start = text.size();
        text.resize(start + piece);
        if (Read(text.data() + start, static_cast<UINT>(piece)) != piece) Throw(CArchiveException::endOfFile);
    }
}

CArchive& CArchive::operator<<(const CString& text) {
    const auto length = static_cast<size_t>(text.GetLength());
    // A short text whose length byte and bytes fit the buffer goes in at once.
    if (length < 0xFF && reinterpret_cast<std::uintptr_t>(m_lpBufCur) + 1 + length <= m_nStoreEnd) {
        *m_lpBufCur = static_cast<BYTE>(length);
        if (length) std::memcpy(m_lpBufCur + 1, text.GetString(), length);
        m_lpBufCur += 1 + length;
        return *this;
    }
    WriteStringLength(length);
    Write(text.GetString(), static_cast<UINT>(text.GetLength()));
    return *this;
}

CArchive& CArchive::operator<<(LPCSTR text) { return *this << CString(text); }

CArchive& CArchive::operator>>(CString& text) {
    if (!IsLoading()) ThrowWriteOnly();
    // A short text whose length byte and bytes are in the buffer comes out
    // at once, as it went in.
    const auto inBuffer = static_cast<size_t>(m_lpBufMax - m_lpBufCur);
    if (inBuffer > 0 && *m_lpBufCur < 0xFF && *m_lpBufCur < inBuffer) {
        const size_t length = *m_lpBufCur;
        text = CString(std::string_view(reinterpret_cast<const char*>(m_lpBufCur + 1), length));
        m_lpBufCur += 1 + length;
        return *this;
    }
    bool wide = false;
    const ULONGLONG length = ReadStringLength(wide);
    if (wide && length > 0x3FFFFFFF) Throw(CArchiveException::genericException);
    std::string bytes;
    ReadBytesInto(bytes, wide ? length * 2 : length);
    text = wide ? CString(codepage::Utf8ToGbk(Utf16ToUtf8(bytes))) : CString(std::move(bytes));
    return *this;
}

CArchive& CArchive::operator>>(bool& b) {
    BYTE value = 0;
    Get(value);
    b = value != 0;
    return *this;
}

void CArchive::WriteString(LPCTSTR lpsz) {
    if (lpsz) Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax) {
    if (!IsLoading()) ThrowWriteOnly();
    if (!lpsz || nMax == 0) return nullptr;
    UINT count = 0;
    int ch = PeekByte();
    if (ch < 0) return nullptr;
    while (count + 1 < nMax && ch >= 0) {
        ++m_lpBufCur;
        if (ch == '\n') break;
        if (ch == '\r') {
            if (PeekByte() == '\n') ++m_lpBufCur;
            break;
        }
        lpsz[count++] = static_cast<char>(ch);
        ch = PeekByte();
    }
    lpsz[count] = '\0';
    return lpsz;
}

BOOL CArchive::ReadString(CString& rString) {
    if (!IsLoading()) ThrowWriteOnly();
    std::string line;
    int ch = PeekByte();
    if (ch < 0) {
        rString.Empty();
        return FALSE;
    }
    while (ch >= 0) {
        ++m_lpBufCur;
        if (ch == '\n') break;
        if (ch == '\r') {
            if (PeekByte() == '\n') ++m_lpBufCur;
            break;
        }
        line += static_cast<char>(ch);
        ch = PeekByte();
    }
    rString = line;
    return TRUE;
}

// ---- objects -----------------------------------------------------------------

// Index 0 stands for null; classes and objects then share one running index
// in the order they first appear.
void CArchive::EnsureMaps() {
    if (m_nMapCount != 0) return;
    if (IsStoring()) {
        m_pStoreMap = std::make_unique<StoreMap>();
    } else {
        m_loadArray.clear();
        m_loadArray.push_back({nullptr, false});
    }
    m_nMapCount = 1;
}

void CArchive::CheckCount() const {
    if (m_nMapCount >= nMaxMapCount) Throw(CArchiveException::badIndex);
}

void CArchive::MapObject(const CObject* pOb) {
    EnsureMaps();
    if (!pOb) return;
    CheckCount();
    if (IsStoring()) {
        m_pStoreMap->indices.emplace(pOb, m_nMapCount++);
    } else {
        m_loadArray.push_back({const_cast<CObject*>(pOb), false});
        ++m_nMapCount;
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
    if (!IsStoring()) ThrowReadOnly();
    if (!pClassRef || !pClassRef->IsSerializable()) Throw(CArchiveException::badClass);
    EnsureMaps();
    const auto found = m_pStoreMap->indices.find(pClassRef);
    if (found != m_pStoreMap->indices.end()) {
        const DWORD index = found->second;
        if (index < wBigObjectTag) *this << static_cast<WORD>(wClassTag | index);
        else *this << wBigObjectTag << (dwBigClassTag | index);
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    CheckCount();
    m_pStoreMap->indices.emplace(pClassRef, m_nMapCount++);
}

void CArchive::WriteObject(const CObject* pOb) {
    if (!IsStoring()) ThrowReadOnly();
    EnsureMaps();
    if (!pOb) {
        *this << wNullTag;
        return;
    }
    const auto found = m_pStoreMap->indices.find(pOb);
    if (found != m_pStoreMap->indices.end()) {
        const DWORD index = found->second;
        if (index < wBigObjectTag) *this << static_cast<WORD>(index);
        else *this << wBigObjectTag << index;
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    CheckCount();
    m_pStoreMap->indices.emplace(pOb, m_nMapCount++);
    const_cast<CObject*>(pOb)->Serialize(*this);
}

DWORD CArchive::ReadObjectTag(WORD& wTag) {
    *this >> wTag;
    if (wTag == wBigObjectTag) {
        DWORD tag = 0;
        *this >> tag;
        return tag;
    }
    return (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
    if (!IsLoading()) ThrowWriteOnly();
    EnsureMaps();
    WORD wTag = 0;
    const DWORD obTag = ReadObjectTag(wTag);
    if (!(obTag & dwBigClassTag)) {
        // An object reference where a class was asked for.
        if (!pObTag) Throw(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (!pClassRef || !pClassRef->IsSerializable()) Throw(CArchiveException::badClass);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema) {
            if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA)) Throw(CArchiveException::badSchema);
            if (!m_pSchemaMap) m_pSchemaMap = std::make_unique<SchemaMap>();
            m_pSchemaMap->schemas[pClassRef] = nSchema;
        }
        CheckCount();
        m_loadArray.push_back({pClassRef, true});
        ++m_nMapCount;
    } else {
        const DWORD index = obTag & ~dwBigClassTag;
        // The index must name a class read before, never an object.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].isClass) Throw(CArchiveException::badIndex);
        pClassRef = static_cast<CRuntimeClass*>(m_loadArray[index].pointer);
        nSchema = pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA;
        if (m_pSchemaMap) {
            const auto found = m_pSchemaMap->schemas.find(pClassRef);
            if (found != m_pSchemaMap->schemas.end()) nSchema = found->second;
        }
    }

    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested)) Throw(CArchiveException::badClass);
    if (pSchema) *pSchema = nSchema;
    else m_nObjectSchema = nSchema;
    if (pObTag) *pObTag = obTag;
    return pClassRef;
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested) {
    const size_t before = m_loadArray.size();
    CObject* pOb = ReadObject(pClassRefRequested);
    if (!pOb) return nullptr;
    // A new object takes a slot after those there were; a back-reference
    // names one of them.
    for (size_t i = before; i < m_loadArray.size(); ++i) {
        if (!m_loadArray[i].isClass && m_loadArray[i].pointer == pOb) return pOb;
    }
    Throw(CArchiveException::badIndex);
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
    if (IsStoring()) WriteClass(pClassRef);
    else ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
    if (!IsLoading()) ThrowWriteOnly();
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    if (!pClassRef) {
        // A back-reference to an object read before (or null).
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].isClass) Throw(CArchiveException::badIndex);
        auto* pOb = static_cast<CObject*>(m_loadArray[obTag].pointer);
        if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested)) Throw(CArchiveException::badClass);
        return pOb;
    }

    if (m_nDepth >= kMaxObjectDepth) Throw(CArchiveException::genericException);
    CObject* pOb = pClassRef->CreateObject();
    if (!pOb) Throw(CArchiveException::badClass);
    const size_t slot = m_loadArray.size();
    try {
        CheckCount();
    } catch (...) {
        delete pOb;
        throw;
    }
    m_loadArray.push_back({pOb, false});
    ++m_nMapCount;

    const UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    ++m_nDepth;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        --m_nDepth;
        // The half-read object never reaches the caller: it is freed here,
        // and neither it nor anything read inside it can be referred to again.
        for (size_t i = slot; i < m_loadArray.size(); ++i) {
            if (!m_loadArray[i].isClass) m_loadArray[i].pointer = nullptr;
        }
        m_nObjectSchema = nSchemaSave;
        delete pOb;
        throw;
    }
    --m_nDepth;
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

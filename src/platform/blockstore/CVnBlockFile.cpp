#include "platform/blockstore/CVnBlockFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

static_assert(sizeof(int) == 4 && sizeof(unsigned int) == 4, "ints are stored as 32 bits");
static_assert(sizeof(double) == 8, "doubles are stored as IEEE 754 binary64");

namespace {

// On a little-endian machine memory already holds the stored form.
constexpr bool kNativeIsStored = std::endian::native == std::endian::little;

// Integer of the same width, through which a value goes byte by byte.
template <typename T>
using BitsOf = std::conditional_t<sizeof(T) == 8, std::uint64_t,
               std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint8_t>>;

}  // namespace

CVnBlockFile::CVnBlockFile(std::vector<BYTE> payload) : m_payload(std::move(payload)) {}

void CVnBlockFile::SetPayload(std::vector<BYTE> payload) {
    m_payload = std::move(payload);
    SeekToBegin();
}

std::vector<BYTE> CVnBlockFile::TakePayload() {
    std::vector<BYTE> payload = std::move(m_payload);
    m_payload.clear();
    SeekToBegin();
    return payload;
}

void CVnBlockFile::SeekToBegin() {
    m_position = 0;
    m_failed = false;
}

void CVnBlockFile::PutBytes(const void* bytes, std::size_t count) {
    if (count == 0) {
        return;
    }
    const auto* first = static_cast<const BYTE*>(bytes);
    if (m_position == m_payload.size()) {
        // Appending, as a record writes: no zero fill before the copy.
        m_payload.insert(m_payload.end(), first, first + count);
    } else {
        if (m_position + count > m_payload.size()) m_payload.resize(m_position + count);
        std::memcpy(m_payload.data() + m_position, first, count);
    }
    m_position += count;
}

bool CVnBlockFile::TakeBytes(void* bytes, std::size_t count) {
    if (m_failed || count > GetRemaining()) {
        m_failed = true;
        return false;
    }
    if (count > 0) {
        std::memcpy(bytes, m_payload.data() + m_position, count);
    }
    m_position += count;
    return true;
}

template <typename T>
void CVnBlockFile::PutLittleEndian(T value) {
    if constexpr (kNativeIsStored) {
        PutBytes(&value, sizeof(T));
        return;
    }
    BitsOf<T> bits;
    std::memcpy(&bits, &value, sizeof(T));
    BYTE bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes[i] = static_cast<BYTE>(bits >> (8 * i));
    }
    PutBytes(bytes, sizeof(T));
}

template <typename T>
bool CVnBlockFile::TakeLittleEndian(T& value) {
    if constexpr (kNativeIsStored) {
        T read;
        if (!TakeBytes(&read, sizeof(T))) return false;
        value = read;
        return true;
    }
    BYTE bytes[sizeof(T)];
    if (!TakeBytes(bytes, sizeof(T))) {
        return false;
    }
    BitsOf<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits = static_cast<BitsOf<T>>(bits | static_cast<BitsOf<T>>(static_cast<BitsOf<T>>(bytes[i]) << (8 * i)));
    }
    std::memcpy(&value, &bits, sizeof(T));
    return true;
}

bool CVnBlockFile::WriteData(int value) { PutLittleEndian(value); return true; }
bool CVnBlockFile::WriteData(unsigned int value) { PutLittleEndian(value); return true; }
bool CVnBlockFile::WriteData(unsigned long value) { PutLittleEndian(static_cast<std::uint64_t>(value)); return true; }
bool CVnBlockFile::WriteData(unsigned long long value) { PutLittleEndian(static_cast<std::uint64_t>(value)); return true; }
bool CVnBlockFile::WriteData(bool value) { PutLittleEndian(static_cast<BYTE>(value ? 1 : 0)); return true; }
bool CVnBlockFile::WriteData(char value) { PutLittleEndian(static_cast<BYTE>(value)); return true; }
bool CVnBlockFile::WriteData(unsigned char value) { PutLittleEndian(value); return true; }
bool CVnBlockFile::WriteData(double value) { PutLittleEndian(value); return true; }

// A text is its byte count as an unsigned 64-bit integer followed by its
// bytes (GBK, no terminator), so empty texts and any byte survive.
bool CVnBlockFile::WriteData(const CString& value) {
    PutLittleEndian(static_cast<std::uint64_t>(value.str().size()));
    PutBytes(value.str().data(), value.str().size());
    return true;
}

bool CVnBlockFile::WriteData(const int* values, int count) {
    if (count < 0 || (count > 0 && values == nullptr)) {
        return false;
    }
    if constexpr (kNativeIsStored) {
        PutBytes(values, sizeof(int) * static_cast<std::size_t>(count));
        return true;
    }
    for (int i = 0; i < count; ++i) {
        PutLittleEndian(values[i]);
    }
    return true;
}

bool CVnBlockFile::WriteData(const double* values, int count) {
    if (count < 0 || (count > 0 && values == nullptr)) {
        return false;
    }
    if constexpr (kNativeIsStored) {
        PutBytes(values, sizeof(double) * static_cast<std::size_t>(count));
        return true;
    }
    for (int i = 0; i < count; ++i) {
        PutLittleEndian(values[i]);
    }
    return true;
}

bool CVnBlockFile::ReadData(int& value) { return TakeLittleEndian(value); }
bool CVnBlockFile::ReadData(unsigned int& value) { return TakeLittleEndian(value); }

bool CVnBlockFile::ReadData(unsigned long& value) {
    std::uint64_t stored = 0;
    if (!TakeLittleEndian(stored)) {
        return false;
    }
    value = static_cast<unsigned long>(stored);
    return true;
}

bool CVnBlockFile::ReadData(unsigned long long& value) {
    std::uint64_t stored = 0;
    if (!TakeLittleEndian(stored)) {
        return false;
    }
    value = stored;
    return true;
}

bool CVnBlockFile::ReadData(bool& value) {
    BYTE stored = 0;
    if (!TakeLittleEndian(stored)) {
        return false;
    }
    value = stored != 0;
    return true;
}

bool CVnBlockFile::ReadData(char& value) {
    BYTE stored = 0;
    if (!TakeLittleEndian(stored)) {
        return false;
    }
    value = static_cast<char>(stored);
    return true;
}

bool CVnBlockFile::ReadData(unsigned char& value) { return TakeLittleEndian(value); }
bool CVnBlockFile::ReadData(double& value) { return TakeLittleEndian(value); }

bool CVnBlockFile::ReadData(CString& value) {
    const std::size_t start = m_position;
    std::uint64_t length = 0;
    if (!TakeLittleEndian(length)) {
        return false;
    }
    if (length > GetRemaining()) {
        m_position = start;
        m_failed = true;
        return false;
    }
    const auto* first = reinterpret_cast<const char*>(m_payload.data() + m_position);
    value = CString(std::string_view(first, static_cast<std::size_t>(length)));
    m_position += static_cast<std::size_t>(length);
    return true;
}

bool CVnBlockFile::ReadData(int* values, int count) {
    if (count < 0 || (count > 0 && values == nullptr) || !CanHold(static_cast<ULONGLONG>(count), 4)) {
        m_failed = true;
        return false;
    }
    if constexpr (kNativeIsStored) return TakeBytes(values, sizeof(int) * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TakeLittleEndian(values[i]);
    }
    return true;
}

bool CVnBlockFile::ReadData(double* values, int count) {
    if (count < 0 || (count > 0 && values == nullptr) || !CanHold(static_cast<ULONGLONG>(count), 8)) {
        m_failed = true;
        return false;
    }
    if constexpr (kNativeIsStored) return TakeBytes(values, sizeof(double) * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TakeLittleEndian(values[i]);
    }
    return true;
}

void CVnBlockFile::Write(const void* buffer, UINT count) {
    if (buffer != nullptr) {
        PutBytes(buffer, count);
    }
}

// Like a platform file, a raw read delivers what is there, up to count bytes.
UINT CVnBlockFile::Read(void* buffer, UINT count) {
    if (buffer == nullptr || m_failed) {
        return 0;
    }
    const std::size_t available = std::min<std::size_t>(count, GetRemaining());
    TakeBytes(buffer, available);
    return static_cast<UINT>(available);
}

ULONGLONG CVnBlockFile::Seek(LONGLONG offset, UINT from) {
    LONGLONG base = 0;
    if (from == CFile::current) base = static_cast<LONGLONG>(m_position);
    else if (from == CFile::end) base = static_cast<LONGLONG>(m_payload.size());
    const LONGLONG target = base + offset;
    if (target < 0) {
        m_failed = true;
        return m_position;
    }
    m_position = static_cast<std::size_t>(target);
    return m_position;
}

void CVnBlockFile::SetLength(ULONGLONG length) {
    m_payload.resize(static_cast<std::size_t>(length));
    m_position = std::min<std::size_t>(m_position, m_payload.size());
}

bool CVnBlockFile::CanHold(ULONGLONG count, std::size_t bytesEach) const {
    if (m_failed) {
        return false;
    }
    if (bytesEach == 0) {
        return true;
    }
    return count <= GetRemaining() / bytesEach;
}

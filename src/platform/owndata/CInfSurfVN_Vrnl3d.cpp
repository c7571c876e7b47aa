#include "platform/owndata/CInfSurfVN_Vrnl3d.h"

#include <boost/crc.hpp>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/AtomicFile.h"

namespace {

constexpr char kMagic[4] = {'V', 'N', 'I', 'S'};
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kValueBytes = 3 * sizeof(double) + 2 * sizeof(std::uint32_t);
constexpr std::size_t kSurfaceHeadBytes = 4 * sizeof(std::uint32_t);

std::uint32_t Crc32(const char* data, std::size_t size) {
    boost::crc_32_type crc;
    crc.process_bytes(data, size);
    return crc.checksum();
}

// Reads fixed-size little-endian fields; every read past the end fails.
class ByteCursor {
public:
    ByteCursor(const char* data, std::size_t size) : m_data(data), m_size(size) {}

    template <typename T>
    bool Read(T& value) {
        if (Remaining() < sizeof(T)) return false;
        std::memcpy(&value, m_data + m_offset, sizeof(T));
        m_offset += sizeof(T);
        return true;
    }
    std::size_t Remaining() const { return m_size - m_offset; }

private:
    const char* m_data;
    std::size_t m_size;
    std::size_t m_offset = 0;
};

template <typename T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

bool ReadValue(ByteCursor& cursor, InfVal_Node& value) {
    return cursor.Read(value.m_dX) && cursor.Read(value.m_dY) && cursor.Read(value.m_dValue) &&
           cursor.Read(value.m_nNodeID) && cursor.Read(value.m_nElementID);
}

void AppendValue(std::string& bytes, const InfVal_Node& value) {
    Append(bytes, value.m_dX);
    Append(bytes, value.m_dY);
    Append(bytes, value.m_dValue);
    Append(bytes, value.m_nNodeID);
    Append(bytes, value.m_nElementID);
}

// A surface's head and values; nullopt when the bytes end inside it or its
// count promises more values than the bytes hold.
std::optional<InfSurf_Vrnl3d> ReadSurface(ByteCursor& cursor) {
    InfSurf_Vrnl3d surface;
    std::uint32_t count = 0;
    if (!cursor.Read(surface.m_nFirstID) || !cursor.Read(surface.m_nSecondID) || !cursor.Read(surface.m_nSymbol) ||
        !cursor.Read(count))
        return std::nullopt;
    if (count > cursor.Remaining() / kValueBytes) return std::nullopt;
    surface.m_vecValue.resize(count);
    for (InfVal_Node& value : surface.m_vecValue) {
        if (!ReadValue(cursor, value)) return std::nullopt;
    }
    return surface;
}

void AppendSurface(std::string& bytes, const InfSurf_Vrnl3d& surface) {
    Append(bytes, surface.m_nFirstID);
    Append(bytes, surface.m_nSecondID);
    Append(bytes, surface.m_nSymbol);
    Append(bytes, static_cast<std::uint32_t>(surface.m_vecValue.size()));
    for (const InfVal_Node& value : surface.m_vecValue) AppendValue(bytes, value);
}

}  // namespace

CInfSurfVN_Vrnl3d::CInfSurfVN_Vrnl3d(const CString& folder, const CString& key)
    : m_strFileName(FileName(folder, key)) {
    m_bLoaded = Load();
    if (!m_bLoaded) m_mapSurface.clear();
}

InfSurf_Vrnl3d* CInfSurfVN_Vrnl3d::Get_InfSurf(const int& a, const int& b, const InfSymb& c) {
    const auto found = m_mapSurface.find({a, b, static_cast<int>(c)});
    return found == m_mapSurface.end() ? nullptr : &found->second;
}

CString CInfSurfVN_Vrnl3d::FileName(const CString& folder, const CString& key) {
    CString name("InfSurf");
    name += key;
    name += ".vnis";
    if (folder.IsEmpty()) return name;
    return codepage::FromFsPath(codepage::ToFsPath(folder) / codepage::ToFsPath(name));
}

bool CInfSurfVN_Vrnl3d::Load() {
    const std::filesystem::path path = codepage::ToFsPath(m_strFileName);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        vn_print_info(hostlink::kMessageWarning, "影响面文件不存在: %s", m_strFileName.GetString());
        return false;
    }
    std::string bytes;
    if (!win32::ReadWholeFile(path, bytes)) {
        vn_print_info(hostlink::kMessageError, "影响面文件无法读取: %s", m_strFileName.GetString());
        return false;
    }
    const std::size_t headBytes = sizeof(kMagic) + 2 * sizeof(std::uint32_t);
    if (bytes.size() < headBytes + sizeof(std::uint32_t) || bytes.compare(0, 4, kMagic, 4) != 0) {
        vn_print_info(hostlink::kMessageError, "影响面文件 \"%s\" 不完整或格式不符", m_strFileName.GetString());
        return false;
    }
    const std::size_t bodySize = bytes.size() - sizeof(std::uint32_t);
    std::uint32_t storedCrc = 0;
    std::memcpy(&storedCrc, bytes.data() + bodySize, sizeof(storedCrc));
    if (Crc32(bytes.data(), bodySize) != storedCrc) {
        vn_print_info(hostlink::kMessageError, "影响面文件 \"%s\" 已损坏: 校验和不符", m_strFileName.GetString());
        return false;
    }
    ByteCursor cursor(bytes.data() + sizeof(kMagic), bodySize - sizeof(kMagic));
    std::uint32_t format = 0;
    std::uint32_t count = 0;
    cursor.Read(format);
    cursor.Read(count);
    if (format != kFormat) {
        vn_print_info(hostlink::kMessageError, "影响面文件 \"%s\" 的格式版本 %u 无法读取", m_strFileName.GetString(),
                      format);
        return false;
    }
    if (count > cursor.Remaining() / kSurfaceHeadBytes) {
        vn_print_info(hostlink::kMessageError, "影响面文件 \"%s\" 不完整: 影响面数 %u 超出文件长度",
                      m_strFileName.GetString(), count);
        return false;
    }
    for (std::uint32_t n = 0; n < count; ++n) {
        std::optional<InfSurf_Vrnl3d> surface = ReadSurface(cursor);
        if (!surface) {
            vn_print_info(hostlink::kMessageError, "影响面文件 \"%s\" 不完整: 第 %u 个影响面被截断",
                          m_strFileName.GetString(), n + 1);
            return false;
        }
        const std::tuple<int, int, int> key{surface->m_nFirstID, surface->m_nSecondID, surface->m_nSymbol};
        m_mapSurface[key] = std::move(*surface);
    }
    if (cursor.Remaining() != 0) {
        vn_print_info(hostlink::kMessageError, "影响面文件 \"%s\" 已损坏: 末尾有多余数据", m_strFileName.GetString());
        return false;
    }
    return true;
}

bool CInfSurfVN_Vrnl3d::WriteFile(const CString& folder, const CString& key,
                                  const std::vector<InfSurf_Vrnl3d>& surfaces) {
    std::string bytes(kMagic, sizeof(kMagic));
    Append(bytes, kFormat);
    Append(bytes, static_cast<std::uint32_t>(surfaces.size()));
    for (const InfSurf_Vrnl3d& surface : surfaces) AppendSurface(bytes, surface);
    Append(bytes, Crc32(bytes.data(), bytes.size()));
    const CString fileName = FileName(folder, key);
    const std::filesystem::path path = codepage::ToFsPath(fileName);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    bool written = false;
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        stream.flush();
        written = static_cast<bool>(stream);
    }
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        vn_print_info(hostlink::kMessageError, "影响面文件无法写入: %s", fileName.GetString());
        return false;
    }
    return true;
}

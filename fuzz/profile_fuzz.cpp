// Reads arbitrary bytes as an INI file through the profile functions: the
// section list, the keys and one value of the first section, each into a
// buffer whose size the input chooses, then writes a key into a copy of the
// file and reads it back. Whatever the bytes, nothing crashes, no buffer is
// overrun, and a value that was written is the value read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/win32/Profile.h"

namespace {

// A folder of this process's own, made once and removed when the run ends;
// the file in it is written and removed again for every input.
class WorkFolder {
public:
    WorkFolder()
        : m_path(std::filesystem::temp_directory_path() / ("profile_fuzz." + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~WorkFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The first item of a null-separated list, or nothing when the list is empty.
std::string FirstItem(const std::vector<char>& list, DWORD length) {
    if (length == 0) return {};
    return std::string(list.data(), ::strnlen(list.data(), length));
}

// A buffer a little larger than asked for, whose tail must stay untouched.
struct GuardedBuffer {
    static constexpr std::size_t kGuard = 16;
    static constexpr char kFill = '\x5A';
    explicit GuardedBuffer(DWORD size) : bytes(size + kGuard, kFill), size(size) {}
    void CheckGuard() const {
        for (std::size_t i = size; i < bytes.size(); ++i) {
            if (bytes[i] != kFill) std::abort();
        }
    }
    std::vector<char> bytes;
    DWORD size;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sizes the buffers, the rest is the file.
    const DWORD bufferSize = 1 + data[0] % 48;
    static const WorkFolder folder;
    const std::filesystem::path path = folder.path() / "fuzz.ini";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const std::string fileName = path.string();

    GuardedBuffer sections(bufferSize);
    const DWORD sectionsLength =
        GetPrivateProfileString(nullptr, nullptr, "", sections.bytes.data(), sections.size, fileName.c_str());
    sections.CheckGuard();
    if (sectionsLength > bufferSize) std::abort();
    std::string section = FirstItem(sections.bytes, sectionsLength);
    if (section.empty()) section = "Fuzz";

    GuardedBuffer keys(bufferSize);
    const DWORD keysLength =
        GetPrivateProfileString(section.c_str(), nullptr, "", keys.bytes.data(), keys.size, fileName.c_str());
    keys.CheckGuard();
    const std::string key = FirstItem(keys.bytes, keysLength);

    GuardedBuffer value(bufferSize);
    GetPrivateProfileString(section.c_str(), key.c_str(), "default ", value.bytes.data(), value.size,
                            fileName.c_str());
    value.CheckGuard();
    GuardedBuffer entries(bufferSize);
    GetPrivateProfileSection(section.c_str(), entries.bytes.data(), entries.size, fileName.c_str());
    entries.CheckGuard();
    GetPrivateProfileInt(section.c_str(), key.c_str(), 7, fileName.c_str());

    static const char kWritten[] = "fuzz value";
    if (WritePrivateProfileString(section.c_str(), "FuzzKey", kWritten, fileName.c_str())) {
        char readBack[sizeof kWritten + 8] = {};
        GetPrivateProfileString(section.c_str(), "FuzzKey", "", readBack, sizeof readBack, fileName.c_str());
        if (std::strcmp(readBack, kWritten) != 0) std::abort();
    }
    if (!key.empty()) WritePrivateProfileString(section.c_str(), key.c_str(), nullptr, fileName.c_str());

    std::error_code error;
    std::filesystem::remove(path, error);
    return 0;
}

#include "platform/win32/Profile.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/afx/CodePage.h"
#include "platform/win32/IniDocument.h"
#include "platform/win32/ProfileDocuments.h"

namespace {

std::mutex& ProfileMutex() {
    static std::mutex mutex;
    return mutex;
}

// Used under the profile's lock only.
win32::ProfileDocuments& Documents() {
    static win32::ProfileDocuments documents;
    return documents;
}

// The document of the file as it now is; an empty one without a file name.
std::shared_ptr<const win32::IniDocument> ReadDocument(LPCSTR fileName) {
    if (fileName == nullptr) return std::make_shared<const win32::IniDocument>();
    std::lock_guard lock(ProfileMutex());
    return Documents().Read(fileName);
}

// The longest prefix of text, at most limit bytes, that ends on a character
// boundary.
size_t CharacterPrefix(std::string_view text, size_t limit) {
    size_t position = 0;
    while (position < text.size()) {
        const bool lead = CString::IsLeadByte(static_cast<unsigned char>(text[position])) && position + 1 < text.size();
        const size_t next = position + (lead ? 2 : 1);
        if (next > limit) break;
        position = next;
    }
    return position;
}

DWORD CopyText(std::string_view text, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0) return 0;
    if (text.size() < size) {
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return static_cast<DWORD>(text.size());
    }
    const size_t kept = CharacterPrefix(text, size - 1);
    std::memcpy(buffer, text.data(), kept);
    std::memset(buffer + kept, 0, size - kept);
    return size - 1;
}

DWORD CopyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0) return 0;
    std::string joined;
    for (const std::string& item : items) {
        joined += item;
        joined += '\0';
    }
    if (joined.size() + 1 <= size) {
        std::memcpy(buffer, joined.data(), joined.size());
        buffer[joined.size()] = '\0';
        if (joined.empty() && size >= 2) buffer[1] = '\0';
        return static_cast<DWORD>(joined.size());
    }
    std::memset(buffer, 0, size);
    if (size < 2) return 0;
    std::memcpy(buffer, joined.data(), CharacterPrefix(joined, size - 2));
    return size - 2;
}

// The integer functions read a value through a buffer of this size.
constexpr DWORD kProfileIntText = 64;

// The leading decimal number of the text; the default when it is empty.
UINT ProfileInt(const char* text, int defaultValue) {
    const char* cursor = text;
    if (*cursor == '\0') return static_cast<UINT>(defaultValue);
    const bool negative = *cursor == '-';
    if (*cursor == '-' || *cursor == '+') ++cursor;
    UINT number = 0;
    for (; *cursor >= '0' && *cursor <= '9'; ++cursor) number = number * 10u + static_cast<UINT>(*cursor - '0');
    return negative ? 0u - number : number;
}

bool HasLineBreak(LPCSTR text) { return text != nullptr && std::strpbrk(text, "\r\n") != nullptr; }

// Whether the name, as its header holds it (without trailing blanks), ends
// with the first byte of a double-byte character: that byte would take the
// closing bracket as its second byte, so the header would read back as an
// entry of the section before.
bool EndsInLeadByte(LPCSTR name) {
    std::string_view bytes(name);
    while (bytes.ends_with(' ') || bytes.ends_with('\t')) bytes.remove_suffix(1);
    size_t position = 0;
    while (position < bytes.size()) {
        if (CString::IsLeadByte(static_cast<unsigned char>(bytes[position]))) {
            if (position + 1 == bytes.size()) return true;
            position += 2;
        } else {
            ++position;
        }
    }
    return false;
}

bool IsReadOnly(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return false;
    return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName) {
    if (buffer == nullptr || size == 0) return 0;
    const auto loaded = ReadDocument(fileName);
    const win32::IniDocument& document = *loaded;
    if (section == nullptr) return CopyList(document.SectionNames(), buffer, size);
    if (key == nullptr) return CopyList(document.KeyNames(section).value_or(std::vector<std::string>()), buffer, size);
    if (const auto value = document.Value(section, key)) return CopyText(*value, buffer, size);
    std::string_view fallback(defaultValue != nullptr ? defaultValue : "");
    while (fallback.ends_with(' ')) fallback.remove_suffix(1);
    return CopyText(fallback, buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    if (section == nullptr || key == nullptr) return static_cast<UINT>(defaultValue);
    char text[kProfileIntText] = {};
    GetPrivateProfileString(section, key, "", text, sizeof text, fileName);
    return ProfileInt(text, defaultValue);
}

std::vector<UINT> GetPrivateProfileInts(LPCSTR section, const std::vector<ProfileIntKey>& keys, LPCSTR fileName) {
    const auto loaded = ReadDocument(section != nullptr ? fileName : nullptr);
    const win32::IniDocument& document = *loaded;
    std::vector<UINT> values;
    values.reserve(keys.size());
    for (const ProfileIntKey& key : keys) {
        const std::optional<std::string> value =
            section != nullptr && key.key != nullptr ? document.Value(section, key.key) : std::nullopt;
        // The text GetPrivateProfileInt reads: the value cut as its buffer cuts it.
        char text[kProfileIntText] = {};
        if (value) CopyText(*value, text, sizeof text);
        values.push_back(ProfileInt(text, key.defaultValue));
    }
    return values;
}

DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
    if (buffer == nullptr || size == 0) return 0;
    const auto loaded = ReadDocument(fileName);
    const win32::IniDocument& document = *loaded;
    const auto entries = section != nullptr ? document.SectionEntries(section) : std::nullopt;
    return CopyList(entries.value_or(std::vector<std::string>()), buffer, size);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (section == nullptr && key == nullptr && value == nullptr) return TRUE;  // nothing cached to flush
    if (section == nullptr || fileName == nullptr) return FALSE;
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return FALSE;
    if (EndsInLeadByte(section)) return FALSE;

    const std::filesystem::path path = codepage::ToFsPath(fileName);
    std::lock_guard lock(ProfileMutex());
    // Whatever this write does, the next read looks at the file again.
    Documents().Forget(fileName);
    if (IsReadOnly(path)) return FALSE;
    win32::IniDocument document;
    const bool existed = document.Load(path);
    if (key == nullptr || value == nullptr) {
        // Deleting what is not there succeeds and creates no file.
        const bool changed = key == nullptr ? document.DeleteSection(section) : document.DeleteKey(section, key);
        if (!changed) return TRUE;
    } else {
        document.SetValue(section, key, value);
    }
    if (!existed) {
        std::error_code error;
        if (std::filesystem::exists(path, error)) return FALSE;  // there, but not readable
    }
    return document.Save(path) ? TRUE : FALSE;
}

#include "platform/win32/FileServices.h"

#include <filesystem>
#include <system_error>

#include "platform/afx/CodePage.h"
#include "platform/win32/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWritePermissions = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

bool StatusOf(LPCSTR path, fs::file_status& status) {
    if (path == nullptr || *path == '\0') return false;
    std::error_code error;
    status = fs::status(codepage::ToFsPath(path), error);
    return !error && fs::exists(status);
}

bool IsReadOnlyStatus(const fs::file_status& status) {
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

}  // namespace

BOOL PathFileExists(LPCSTR path) {
    fs::file_status status;
    return StatusOf(path, status) ? TRUE : FALSE;
}

DWORD GetFileAttributes(LPCSTR path) {
    fs::file_status status;
    if (!StatusOf(path, status)) return INVALID_FILE_ATTRIBUTES;
    if (fs::is_directory(status)) return FILE_ATTRIBUTE_DIRECTORY;
    return IsReadOnlyStatus(status) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributes(LPCSTR path, DWORD attributes) {
    fs::file_status status;
    if (!StatusOf(path, status)) return FALSE;
    if (fs::is_directory(status)) return TRUE;
    std::error_code error;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        fs::permissions(codepage::ToFsPath(path), kWritePermissions, fs::perm_options::remove, error);
    } else {
        fs::permissions(codepage::ToFsPath(path), fs::perms::owner_write, fs::perm_options::add, error);
    }
    return error ? FALSE : TRUE;
}

BOOL CopyFile(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists) {
    fs::file_status source;
    if (!StatusOf(existingPath, source) || !fs::is_regular_file(source)) return FALSE;
    if (newPath == nullptr || *newPath == '\0') return FALSE;
    fs::file_status target;
    if (StatusOf(newPath, target)) {
        if (failIfExists || !fs::is_regular_file(target) || IsReadOnlyStatus(target)) return FALSE;
    }
    return win32::CopyFileAtomically(codepage::ToFsPath(existingPath), codepage::ToFsPath(newPath)) ? TRUE : FALSE;
}

BOOL DeleteFile(LPCSTR path) {
    fs::file_status status;
    if (!StatusOf(path, status) || fs::is_directory(status) || IsReadOnlyStatus(status)) return FALSE;
    std::error_code error;
    return fs::remove(codepage::ToFsPath(path), error) && !error ? TRUE : FALSE;
}

#include "platform/win32/FileServices.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

BOOL MoveFile(LPCSTR existingPath, LPCSTR newPath) {
    fs::file_status source;
    if (!StatusOf(existingPath, source) || newPath == nullptr || *newPath == '\0') return FALSE;
    const std::string from = codepage::ToFsPath(existingPath).string();
    const std::string to = codepage::ToFsPath(newPath).string();
    // The kernel checks and renames in one step, so a target that appears
    // meanwhile is never replaced.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TRUE;
    if (errno != EINVAL && errno != ENOSYS) return FALSE;
    // A file system without that rename: a hard link fails on an existing
    // target just as well; folders are not moved there.
    if (!fs::is_regular_file(source) || ::link(from.c_str(), to.c_str()) != 0) return FALSE;
    ::unlink(from.c_str());
    return TRUE;
}

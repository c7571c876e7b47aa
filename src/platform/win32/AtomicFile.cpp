#include "platform/win32/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <system_error>

#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/SystemServices.h"

namespace win32 {
namespace {

// A name beside the target that no other thread or process picks at the
// same time and that nobody can guess beforehand: a writer that is handed
// the name opens it itself, and a link planted there would be followed.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    const unsigned long long unguessable = (static_cast<unsigned long long>(device()) << 32) | device();
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%016llx", unguessable);
    std::filesystem::path name = target;
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + suffix;
    return name;
}

// Tries before a temporary file is given up: a name can only be taken by a
// file (or a link) that something else put there.
constexpr int kTemporaryTries = 16;

// A new, empty temporary file beside the target, made by this call: never
// a file or a link that was there before (O_EXCL with O_NOFOLLOW), so that
// nothing planted at the name is written through. The descriptor, open for
// writing, or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path& target, mode_t mode, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
        temporary = TemporaryNameBeside(target);
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    temporary.clear();
    return -1;
}

bool WriteWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

// Syncs and closes the descriptor; false with errno of the first step that
// failed (a full disk shows as late as the sync or the close).
bool SyncAndClose(int descriptor, bool written) {
    int failedStep = written ? 0 : errno;
    if (written && ::fsync(descriptor) != 0) failedStep = errno;
    if (::close(descriptor) != 0 && failedStep == 0) failedStep = errno;
    errno = failedStep;
    return failedStep == 0 && written;
}

bool SyncFile(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

// Removes a temporary file that is not to be put in place; gives false, for
// the caller to return. errno keeps the error of the step that failed: the
// temporary file may never have been made, and the unlink of a file that is
// not there must not turn "permission denied" into "no such file".
bool Discard(const std::filesystem::path& temporary) {
    const int failedStep = errno;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    errno = failedStep;
    return false;
}

// Discards the temporary file after a failed file-system call, whose error
// is the one the caller sees.
bool DiscardAfter(const std::error_code& error, const std::filesystem::path& temporary) {
    errno = error.value();
    return Discard(temporary);
}

// Renames the temporary file over the target; on failure the temporary file
// is removed.
bool RenameIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) return DiscardAfter(error, temporary);
    return true;
}

// Gives the temporary file the permissions of the file it replaces and puts
// it in place; on any failure the temporary file is removed.
bool MoveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code error;
    // The target itself, never what a link there points to: the rename
    // replaces the link.
    const auto status = std::filesystem::symlink_status(target, error);
    if (!error && std::filesystem::is_regular_file(status)) {
        std::filesystem::permissions(temporary, status.permissions(), error);
    }
    return RenameIntoPlace(temporary, target);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path temporary;
    const int descriptor = CreateTemporaryBeside(target, 0666, temporary);
    if (descriptor < 0) return false;
    if (!SyncAndClose(descriptor, WriteWhole(descriptor, bytes))) return Discard(temporary);
    return MoveIntoPlace(temporary, target);
}

bool WriteFileThrough(const std::filesystem::path& target,
                      const std::function<bool(const std::filesystem::path& temporary)>& write) {
    // The writer makes the file itself (a writer that makes none has written
    // nothing): its name is one nobody can guess, and one where nothing,
    // not even a link, was found when it was taken (made new, then removed).
    std::filesystem::path temporary;
    const int descriptor = CreateTemporaryBeside(target, 0600, temporary);
    if (descriptor < 0) return false;
    ::close(descriptor);
    ::unlink(temporary.c_str());
    if (!write(temporary) || !SyncFile(temporary)) return Discard(temporary);
    return MoveIntoPlace(temporary, target);
}

// The copy goes through read and write calls of its own: the library's copy
// reports a copy cut short by a full disk as an input/output error, which a
// user reads as a failing disk.
bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat status {};
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int failedStep = S_ISDIR(status.st_mode) ? EISDIR : errno;
        ::close(in);
        errno = failedStep;
        return false;
    }
    std::filesystem::path temporary;
    const int out = CreateTemporaryBeside(target, status.st_mode & 07777, temporary);
    if (out < 0) {
        const int failedStep = errno;
        ::close(in);
        errno = failedStep;
        return false;
    }
    // The copy takes the source's permissions, as a Windows copy takes its
    // attributes; the mode given at creation is cut by the umask.
    bool copied = ::fchmod(out, status.st_mode & 07777) == 0;
    char buffer[65536];
    while (copied) {
        const ssize_t count = ::read(in, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            copied = count == 0;
            break;
        }
        copied = WriteWhole(out, std::string_view(buffer, static_cast<size_t>(count)));
    }
    const int failedStep = copied ? 0 : errno;
    ::close(in);
    errno = failedStep;
    if (!SyncAndClose(out, copied)) return Discard(temporary);
    return RenameIntoPlace(temporary, target);
}

bool ReadWholeFile(const std::filesystem::path& source, std::string& bytes) {
    bytes.clear();
    const int descriptor = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        errno = EISDIR;
        return false;
    }
    // A regular file's size is known: its bytes go in without regrowing
    // (a recalculation's cache runs to hundreds of megabytes).
    if (S_ISREG(status.st_mode) && status.st_size > 0) bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            const int failedStep = count < 0 ? errno : 0;
            ::close(descriptor);
            errno = failedStep;
            return count == 0;
        }
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

namespace {

// Whether the path is reported for the first time in this process.
bool FirstReportOf(const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::set<std::filesystem::path> reported;
    std::lock_guard lock(mutex);
    return reported.insert(path).second;
}

}  // namespace

bool ReadWholeFileReported(const std::filesystem::path& source, std::string& bytes) {
    errno = 0;
    if (ReadWholeFile(source, bytes)) return true;
    const int error = errno;
    if (error == ENOENT) return false;
    if (FirstReportOf(source)) {
        vn_print_info(hostlink::kMessageError, "无法读取文件\"%s\" (%s)", codepage::FromFsPath(source).GetString(),
                      SystemErrorText(error).GetString());
    }
    errno = error;
    return false;
}

}  // namespace win32

#include "platform/win32/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace win32 {
namespace {

// A name beside the target that no other thread or process of this user
// picks at the same time.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path name = target;
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return name;
}

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    bool written = true;
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            written = false;
            break;
        }
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    written = written && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

bool SyncFile(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

// Removes a temporary file that is not to be put in place; gives false, for
// the caller to return.
bool Discard(const std::filesystem::path& temporary) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

// Renames the temporary file over the target; on failure the temporary file
// is removed.
bool RenameIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) return Discard(temporary);
    return true;
}

// Gives the temporary file the permissions of the file it replaces and puts
// it in place; on any failure the temporary file is removed.
bool MoveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    std::error_code error;
    const auto status = std::filesystem::status(target, error);
    if (!error && std::filesystem::exists(status)) {
        std::filesystem::permissions(temporary, status.permissions(), error);
    }
    return RenameIntoPlace(temporary, target);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryNameBeside(target);
    if (!WriteAndSync(temporary, bytes)) return Discard(temporary);
    return MoveIntoPlace(temporary, target);
}

bool CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target) {
    const std::filesystem::path temporary = TemporaryNameBeside(target);
    std::error_code error;
    std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, error);
    if (error || !SyncFile(temporary)) return Discard(temporary);
    // The copy takes the source's permissions, as a Windows copy takes its
    // attributes; MoveIntoPlace would give it the old target's instead.
    return RenameIntoPlace(temporary, target);
}

}  // namespace win32

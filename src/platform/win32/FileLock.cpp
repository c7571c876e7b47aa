#include "platform/win32/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <string_view>
#include <thread>

namespace win32 {
namespace {

constexpr std::chrono::milliseconds kPollInterval{50};
constexpr std::size_t kHolderBytes = 255;

// The holder's words in the lock file, or a general name while the holder
// has not written them yet. Anyone who may write the file may have written
// them: control bytes are dropped, so that they reach no terminal.
std::string ReadHolder(int descriptor) {
    char text[kHolderBytes + 1];
    const ssize_t count = ::pread(descriptor, text, kHolderBytes, 0);
    std::string holder;
    for (ssize_t at = 0; at < count; ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\n' || byte == '\r') break;
        if (byte >= 0x20 && byte != 0x7F) holder += static_cast<char>(byte);
    }
    return holder.empty() ? std::string("另一任务") : holder;
}

// Written only where the descriptor may write: a lock file of another user
// keeps its maker's words.
void WriteHolder(int descriptor, const std::string& job) {
    const std::string text = job + " (进程 " + std::to_string(::getpid()) + ")\n";
    if (::ftruncate(descriptor, 0) != 0) return;
    ssize_t written = 0;
    while (written < static_cast<ssize_t>(text.size())) {
        const ssize_t count = ::pwrite(descriptor, text.data() + written, text.size() - written, written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        written += count;
    }
}

// True when the open lock file is still the one at path: a holder that let
// go removed it, and a lock on the removed file keeps nobody out.
bool StillInPlace(int descriptor, const std::filesystem::path& path) {
    struct stat opened {}, named {};
    if (::fstat(descriptor, &opened) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The lock file opened without following a link and without blocking on a
// pipe: for reading and writing, made when it is not there, or for reading
// alone where this user may not write it (another user's lock file).
int OpenLockFile(const std::filesystem::path& path) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (descriptor >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS)) return descriptor;
    const int failed = errno;
    const int readOnly = ::open(path.c_str(), O_RDONLY | kFlags);
    if (readOnly < 0) errno = failed;
    return readOnly;
}

// Why the lock file could not be opened, from the open's errno.
FileLock::Refusal RefusalOfOpen(const std::filesystem::path& path, int error) {
    struct stat status {};
    const bool present = ::lstat(path.c_str(), &status) == 0;
    if (present && !S_ISREG(status.st_mode)) return FileLock::Refusal::kNotRegular;
    if (error == EISDIR || error == ELOOP) return FileLock::Refusal::kNotRegular;
    if (!present && (error == ENOENT || error == ENOTDIR)) return FileLock::Refusal::kNoFolder;
    if (present && (error == EACCES || error == EPERM)) return FileLock::Refusal::kUnreadable;
    return FileLock::Refusal::kCannotCreate;
}

}  // namespace

std::filesystem::path FileLock::LockPath(const std::filesystem::path& target) {
    std::filesystem::path path = target;
    path += ".lock";
    return path;
}

bool FileLock::IsLockPath(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    constexpr std::string_view kEnding = ".lock";
    if (name.size() < kEnding.size()) return false;
    std::string ending = name.substr(name.size() - kEnding.size());
    for (char& character : ending) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return ending == kEnding;
}

std::unique_ptr<FileLock> FileLock::Acquire(const std::filesystem::path& target, const std::string& job,
                                            std::chrono::milliseconds wait, Outcome& outcome) {
    outcome = Outcome();
    // The file's own folder, also when it is reached through a link or
    // another spelling of its path.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(target, error);
    const std::filesystem::path path = LockPath(error ? target : canonical);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int descriptor = OpenLockFile(path);
        if (descriptor < 0) {
            outcome.error = errno;
            outcome.refusal = RefusalOfOpen(path, outcome.error);
            // Only a lock file that its holder may still remove is waited for.
            if (outcome.refusal != Refusal::kUnreadable) return nullptr;
        } else {
            struct stat status {};
            if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
                ::close(descriptor);
                outcome.refusal = Refusal::kNotRegular;
                outcome.error = ENOTSUP;
                return nullptr;
            }
            if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
                if (StillInPlace(descriptor, path)) {
                    // Readable by every user whatever the umask, so that a
                    // user who shares the folder is kept out, not refused.
                    if (status.st_uid == ::geteuid()) ::fchmod(descriptor, 0644);
                    WriteHolder(descriptor, job);
                    outcome = Outcome();
                    return std::unique_ptr<FileLock>(new FileLock(path, descriptor));
                }
                ::close(descriptor);
                continue;
            }
            const int failed = errno;
            if (failed != EWOULDBLOCK && failed != EINTR) {
                ::close(descriptor);
                outcome.refusal = Refusal::kCannotCreate;
                outcome.error = failed;
                return nullptr;
            }
            outcome.refusal = Refusal::kHeld;
            outcome.holder = ReadHolder(descriptor);
            ::close(descriptor);
        }
        if (std::chrono::steady_clock::now() >= deadline) return nullptr;
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::unique_ptr<FileLock> FileLock::Acquire(const std::filesystem::path& target, const std::string& job,
                                            std::chrono::milliseconds wait, std::string& holder) {
    Outcome outcome;
    std::unique_ptr<FileLock> lock = Acquire(target, job, wait, outcome);
    holder = outcome.refusal == Refusal::kHeld ? outcome.holder : std::string();
    if (!lock && outcome.refusal != Refusal::kHeld) errno = outcome.error;
    return lock;
}

FileLock::~FileLock() {
    // Removed while still held, so that a job that opens the name after
    // this one finds a new file, and one that opened the old file before
    // sees that it is gone.
    ::unlink(m_path.c_str());
    ::close(m_descriptor);
}

}  // namespace win32

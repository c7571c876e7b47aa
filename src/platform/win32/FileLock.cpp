#include "platform/win32/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace win32 {
namespace {

constexpr std::chrono::milliseconds kPollInterval{50};

// The holder's words in the lock file, or a general name while the holder
// has not written them yet.
std::string ReadHolder(int descriptor) {
    char text[256];
    const ssize_t count = ::pread(descriptor, text, sizeof text - 1, 0);
    std::string holder = count > 0 ? std::string(text, static_cast<size_t>(count)) : std::string();
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r')) holder.pop_back();
    return holder.empty() ? std::string("另一任务") : holder;
}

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
    if (::fstat(descriptor, &opened) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

std::filesystem::path FileLock::LockPath(const std::filesystem::path& target) {
    std::filesystem::path path = target;
    path += ".lock";
    return path;
}

std::unique_ptr<FileLock> FileLock::Acquire(const std::filesystem::path& target, const std::string& job,
                                            std::chrono::milliseconds wait, std::string& holder) {
    holder.clear();
    // The file's own folder, also when it is reached through a link or
    // another spelling of its path.
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(target, error);
    const std::filesystem::path path = LockPath(error ? target : canonical);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0) return nullptr;
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (StillInPlace(descriptor, path)) {
                WriteHolder(descriptor, job);
                return std::unique_ptr<FileLock>(new FileLock(path, descriptor));
            }
            ::close(descriptor);
            continue;
        }
        const int error = errno;
        if (error != EWOULDBLOCK && error != EINTR) {
            ::close(descriptor);
            errno = error;
            return nullptr;
        }
        holder = ReadHolder(descriptor);
        ::close(descriptor);
        if (std::chrono::steady_clock::now() >= deadline) return nullptr;
        std::this_thread::sleep_for(kPollInterval);
    }
}

FileLock::~FileLock() {
    // Removed while still held, so that a job that opens the name after
    // this one finds a new file, and one that opened the old file before
    // sees that it is gone.
    ::unlink(m_path.c_str());
    ::close(m_descriptor);
}

}  // namespace win32

#pragma once
// An advisory lock on a file, taken by a job that writes it: the lock is
// held on "FILE.lock" beside the file (flock), which names the job and the
// process that hold it, so that a second job can say who it waits for. The
// kernel releases the lock however the process ends; the destructor also
// removes the lock file. Only jobs that take the lock are kept apart: it
// does not stop a program that ignores it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace win32 {

class FileLock {
public:
    // The lock on target for the job (a GBK name), waiting at most wait for
    // a holder to let go; null when it is held longer, with holder set to
    // the holder's "job (进程 pid)" in GBK, or when the lock file cannot be
    // made, with holder empty and errno set.
    static std::unique_ptr<FileLock> Acquire(const std::filesystem::path& target, const std::string& job,
                                             std::chrono::milliseconds wait, std::string& holder);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file beside target.
    static std::filesystem::path LockPath(const std::filesystem::path& target);

private:
    FileLock(std::filesystem::path path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

    std::filesystem::path m_path;
    int m_descriptor;
};

}  // namespace win32

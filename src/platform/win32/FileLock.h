#pragma once
// An advisory lock on a file, taken by a job that writes it: the lock is
// held on "FILE.lock" beside the file (flock), which names the job and the
// process that hold it, so that a second job can say who it waits for. The
// kernel releases the lock however the process ends; the destructor also
// removes the lock file. Only jobs that take the lock are kept apart: it
// does not stop a program that ignores it.
//
// flock needs only a descriptor open for reading, so a lock file made by
// another user (readable, not writable for this one) locks both of them
// against each other; its holder words then stay the maker's. The lock file
// is never reached through a link, and anything but a regular file at its
// place (a folder, a link, a pipe) is refused: taking a lock on it would
// either write outside the project or keep nobody out.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace win32 {

class FileLock {
public:
    // Why no lock was taken.
    enum class Refusal {
        kNone,
        kHeld,           // another process holds it (holder names it)
        kNoFolder,       // the folder of the file is not there (or is a file)
        kNotRegular,     // a folder, a link or another non-file at the lock's place
        kUnreadable,     // the lock file is there but this user may not open it
        kCannotCreate,   // no lock file can be made beside the file (errno in error)
    };
    struct Outcome {
        Refusal refusal = Refusal::kNone;
        std::string holder;  // GBK, "job (进程 pid)", for kHeld
        int error = 0;       // errno of the failed step
    };

    // The lock on target for the job (a GBK name), waiting at most wait for
    // a holder to let go or an unreadable lock file to be removed; null when
    // it is not taken, with outcome saying why.
    static std::unique_ptr<FileLock> Acquire(const std::filesystem::path& target, const std::string& job,
                                             std::chrono::milliseconds wait, Outcome& outcome);
    // The same, with the holder alone for callers that only tell who holds
    // it: null with holder set when it is held, holder empty and errno set
    // otherwise.
    static std::unique_ptr<FileLock> Acquire(const std::filesystem::path& target, const std::string& job,
                                             std::chrono::milliseconds wait, std::string& holder);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file beside target.
    static std::filesystem::path LockPath(const std::filesystem::path& target);
    // Whether path names a lock file of this kind (it ends in ".lock").
    static bool IsLockPath(const std::filesystem::path& path);

private:
    FileLock(std::filesystem::path path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}

    std::filesystem::path m_path;
    int m_descriptor;
};

}  // namespace win32

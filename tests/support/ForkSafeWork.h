#pragma once
// fork() copies only the calling thread: a lock that another thread holds
// at that moment (the allocator's, while the thread pool is still starting
// its workers or finishing a task) stays locked in the child for good, and
// the child hangs. A test that forks and goes on running code in the child
// keeps the process's parallel work on the calling thread while it lives,
// so that no new work starts, and forks through ForkWhenQuiet, which waits
// until every other thread of the process sleeps.
#include <sys/types.h>
#include <unistd.h>

#include <tbb/global_control.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

class ForkSafeWork {
public:
    ForkSafeWork() : m_serial(tbb::global_control::max_allowed_parallelism, 1) {}

private:
    tbb::global_control m_serial;
};

// True when every thread of the process but the caller is asleep (state S
// in /proc): a sleeping thread is not inside a critical section of its own.
inline bool OtherThreadsAsleep() {
    const std::string self = std::to_string(::gettid());
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (task.path().filename() == self) continue;
        std::ifstream stat(task.path() / "stat");
        const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The state follows the command name, which is in parentheses.
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos || close + 2 >= text.size()) continue;  // the thread is gone
        if (text[close + 2] != 'S') return false;
    }
    return !error;
}

// fork() once the other threads have been seen asleep twice in a row, or
// after five seconds.
inline pid_t ForkWhenQuiet() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int quiet = 0; quiet < 2 && std::chrono::steady_clock::now() < deadline;) {
        quiet = OtherThreadsAsleep() ? quiet + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return ::fork();
}

#pragma once
// fork() copies only the calling thread: a lock that another thread holds
// at that moment (the allocator's, while the thread pool is still starting
// its workers) stays locked in the child for good, and the child hangs.
// A test that forks and goes on running code in the child keeps the
// process's parallel work on the calling thread while it lives, so that no
// worker is busy, or being started, when it forks.
#include <tbb/global_control.h>

class ForkSafeWork {
public:
    ForkSafeWork() : m_serial(tbb::global_control::max_allowed_parallelism, 1) {}

private:
    tbb::global_control m_serial;
};

#include "modelkeeper/core/WorkersKeptAwake.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

#include <tbb/task_arena.h>

#include "modelkeeper/core/AllowedThreads.h"

namespace {

// How long a spinning task keeps its worker before the scheduler may take
// it back for real work.
constexpr auto kSpinTime = std::chrono::microseconds(10);

struct Keeper {
    std::mutex mutex;
    int keepers = 0;
    std::uint64_t generation = 0;
    // The generation whose tasks go on spinning; 0 while no keeper lives.
    // A task of an earlier generation ends, so that a keeper made just after
    // the last one went never doubles the spinning.
    std::atomic<std::uint64_t> spinning{0};
    // As many slots as spinning tasks, none kept for a calling thread: an
    // arena asking for more workers than the process may have makes the
    // scheduler print a notice on stderr.
    tbb::task_arena arena{static_cast<int>(std::max<std::size_t>(AllowedThreads(), 2) - 1), 0,
                          tbb::task_arena::priority::low};
};

// Never destroyed: a last spinning task may still be queued at exit.
Keeper& TheKeeper() {
    static Keeper* const keeper = new Keeper;
    return *keeper;
}

void Spin(std::uint64_t generation) {
    Keeper& keeper = TheKeeper();
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    while (keeper.spinning.load(std::memory_order_relaxed) == generation &&
           std::chrono::steady_clock::now() < until) {
    }
    if (keeper.spinning.load(std::memory_order_relaxed) == generation)
        keeper.arena.enqueue([generation] { Spin(generation); });
}

}  // namespace

WorkersKeptAwake::WorkersKeptAwake() {
    const std::size_t threads = AllowedThreads();
    if (threads <= 1) return;
    m_bActive = true;
    Keeper& keeper = TheKeeper();
    const std::lock_guard<std::mutex> lock(keeper.mutex);
    if (keeper.keepers++ > 0) return;
    const std::uint64_t generation = ++keeper.generation;
    keeper.spinning.store(generation, std::memory_order_relaxed);
    // One task for each worker: the calling thread works on.
    for (std::size_t task = 1; task < threads; ++task) keeper.arena.enqueue([generation] { Spin(generation); });
}

WorkersKeptAwake::~WorkersKeptAwake() {
    if (!m_bActive) return;
    Keeper& keeper = TheKeeper();
    const std::lock_guard<std::mutex> lock(keeper.mutex);
    if (--keeper.keepers == 0) keeper.spinning.store(0, std::memory_order_relaxed);
}

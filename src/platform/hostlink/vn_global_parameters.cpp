#include "platform/hostlink/vn_global_parameters.h"

#include <atomic>

namespace {

// A signal handler may only touch a lock-free atomic.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> g_stopRequested{false};
std::atomic<bool> g_calculating{false};

}  // namespace

namespace vn_global_parameters {

bool need_stop_calculate() {
    return g_stopRequested.load(std::memory_order_relaxed);
}

void request_stop_calculate() {
    g_stopRequested.store(true, std::memory_order_relaxed);
}

void clear_stop_calculate() {
    g_stopRequested.store(false, std::memory_order_relaxed);
}

bool is_calculating() {
    return g_calculating.load(std::memory_order_relaxed);
}

void set_calculating(bool calculating) {
    g_calculating.store(calculating, std::memory_order_relaxed);
}

}  // namespace vn_global_parameters

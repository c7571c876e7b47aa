#pragma once
// The process-wide counters of the effect combinations: the first counts
// the combination calls (the stage loop's timing report prints it), the
// second the node and element-side load combinations. Combinations run on
// worker threads, so the counts are atomic.
#include <atomic>

extern std::atomic<int> g_nCombCallCount;
extern std::atomic<int> g_nCombCallCount2;

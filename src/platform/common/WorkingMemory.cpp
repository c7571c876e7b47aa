#include "platform/common/WorkingMemory.h"

#include <malloc.h>

#include <mutex>

namespace workingmemory {

namespace {

// Blocks up to WorkingMemoryKeptBlockBytes come from the heap instead of
// their own mappings, and freed memory up to WorkingMemoryKeptFreeBytes
// stays in the heap for the next round.
constexpr int WorkingMemoryKeptBlockBytes = 32 << 20;  // the largest the C library accepts
constexpr int WorkingMemoryKeptFreeBytes = 512 << 20;

}  // namespace

void KeepWorkingMemory() {
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, WorkingMemoryKeptBlockBytes);
        mallopt(M_TRIM_THRESHOLD, WorkingMemoryKeptFreeBytes);
    });
}

}  // namespace workingmemory

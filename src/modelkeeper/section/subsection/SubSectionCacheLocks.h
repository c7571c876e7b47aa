#pragma once
// The locks of one sub-section's own geometry caches, held in the
// sub-section itself: threads that work on different sub-sections never
// take the same lock, nor write to a line that holds another's. Locks are
// not copied: a copy, or the target of an assignment, keeps locks of its
// own.
#include <mutex>

struct SubSectionCacheLocks {
    SubSectionCacheLocks() = default;
    SubSectionCacheLocks(const SubSectionCacheLocks&) {}
    SubSectionCacheLocks& operator=(const SubSectionCacheLocks&) { return *this; }

    std::mutex rectangle;
    std::mutex recalculation;
    std::mutex polygons;
    std::mutex staticMoments;  // held to look up or store an answer, never while one is computed
};

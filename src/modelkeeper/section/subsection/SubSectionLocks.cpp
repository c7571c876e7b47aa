#include "modelkeeper/section/subsection/SubSectionLocks.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "modelkeeper/section/subsection/CVND_SubSection.h"

namespace subsection_locks {

namespace {

constexpr std::size_t kSubSectionLockStripes = 256;
// A stripe fills a cache line of its own, so that two threads taking the
// locks of different sub-sections do not fight over the line.
constexpr std::size_t kCacheLineBytes = 64;

template <typename Mutex>
struct alignas(kCacheLineBytes) Stripe {
    Mutex mutex;
};

std::size_t SubSectionLockStripeOf(const void* object) {
    // The low bits of an address are the same for every object.
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    return (address >> 6 ^ address >> 12) % kSubSectionLockStripes;
}

template <typename Mutex>
Mutex& SubSectionStripedLock(std::array<Stripe<Mutex>, kSubSectionLockStripes>& stripes,
                             const void* object) {
    return stripes[SubSectionLockStripeOf(object)].mutex;
}

// Never destroyed: destructors of sub-sections take them at exit.
template <typename Mutex>
std::array<Stripe<Mutex>, kSubSectionLockStripes>& NewSubSectionLockStripes() {
    return *new std::array<Stripe<Mutex>, kSubSectionLockStripes>;
}

}  // namespace

std::mutex& Rectangle(const CVND_SubSection* subSection) { return subSection->cache_locks().rectangle; }

std::mutex& Recalculation(const CVND_SubSection* subSection) { return subSection->cache_locks().recalculation; }

std::mutex& Polygons(const CVND_SubSection* subSection) { return subSection->cache_locks().polygons; }

std::shared_mutex& PointInSection(const CVND_SubSection* subSection) {
    static auto& stripes = NewSubSectionLockStripes<std::shared_mutex>();
    return SubSectionStripedLock(stripes, subSection);
}

std::shared_mutex& SolidHeights(const CVND_SubSection* subSection) {
    static auto& stripes = NewSubSectionLockStripes<std::shared_mutex>();
    return SubSectionStripedLock(stripes, subSection);
}

std::shared_mutex& SolidWidths(const CVND_SubSection* subSection) {
    static auto& stripes = NewSubSectionLockStripes<std::shared_mutex>();
    return SubSectionStripedLock(stripes, subSection);
}

std::mutex& ThroughRecords(const CVND_SectionInst* section) {
    static auto& stripes = NewSubSectionLockStripes<std::mutex>();
    return SubSectionStripedLock(stripes, section);
}

}  // namespace subsection_locks

#pragma once
// A shared-exclusive mutex for caches that many worker threads read at once
// and that are written rarely. A reader locks only the shard of its thread,
// so readers on different shards touch no common cache line; a writer locks
// every shard, in order. Usable with std::shared_lock and std::unique_lock.
#include <array>
#include <cstddef>
#include <shared_mutex>

class ShardedSharedMutex {
public:
    static constexpr std::size_t kShardCount = 16;

    void lock_shared() { m_shards[ThreadShard()].mutex.lock_shared(); }
    void unlock_shared() { m_shards[ThreadShard()].mutex.unlock_shared(); }
    void lock();
    void unlock();

private:
    // The shard of the calling thread: threads take the shards in turn, so
    // that up to kShardCount threads each read on a shard of their own.
    static std::size_t ThreadShard();

    struct alignas(64) Shard {
        std::shared_mutex mutex;
    };
    std::array<Shard, kShardCount> m_shards;
};

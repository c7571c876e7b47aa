#include "resulthub/log/ShardedSharedMutex.h"

#include <atomic>

void ShardedSharedMutex::lock() {
    for (Shard& shard : m_shards) shard.mutex.lock();
}

void ShardedSharedMutex::unlock() {
    for (auto shard = m_shards.rbegin(); shard != m_shards.rend(); ++shard) shard->mutex.unlock();
}

std::size_t ShardedSharedMutex::ThreadShard() {
    static std::atomic<std::size_t> s_next{0};
    thread_local const std::size_t shard = s_next.fetch_add(1, std::memory_order_relaxed) % kShardCount;
    return shard;
}

#include "analysis/BackgroundBlockStore.h"

#include <utility>

namespace solver {

BackgroundBlockStore::BackgroundBlockStore(CVnDataFile& file, std::size_t boundBytes)
    : m_file(file), m_bound(boundBytes), m_thread([this] { Run(); }) {}

BackgroundBlockStore::~BackgroundBlockStore() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        m_waiting.clear();
        m_waitingBytes = 0;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool BackgroundBlockStore::Store(CVnDataFile::EncodedBlock&& encoded) {
    std::unique_lock lock(m_mutex);
    const std::size_t bytes = encoded.payload.size();
    m_changed.wait(lock, [&] { return m_failed || m_waiting.empty() || m_waitingBytes + bytes <= m_bound; });
    if (m_failed) return false;
    m_waitingBytes += bytes;
    m_waiting.push_back(std::move(encoded));
    lock.unlock();
    m_changed.notify_all();
    return true;
}

bool BackgroundBlockStore::Wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_failed || (m_waiting.empty() && !m_storing); });
    return !m_failed;
}

void BackgroundBlockStore::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stop || !m_waiting.empty(); });
        if (m_stop) return;
        CVnDataFile::EncodedBlock block = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_storing = true;
        lock.unlock();
        // A store that throws (memory, say) fails as a refused one does:
        // the thread must not end the process.
        bool stored = false;
        try {
            stored = m_file.WriteEncoded(block) != 0;
        } catch (...) {
            stored = false;
        }
        const std::size_t bytes = block.payload.size();
        // Freed before the lock is taken again: nobody waits on it.
        block = CVnDataFile::EncodedBlock{};
        lock.lock();
        m_waitingBytes -= bytes;
        m_storing = false;
        if (!stored) {
            // What follows a block that is missing would be a file with a
            // hole: nothing more is stored.
            m_failed = true;
            m_waiting.clear();
            m_waitingBytes = 0;
        }
        m_changed.notify_all();
    }
}

}  // namespace solver

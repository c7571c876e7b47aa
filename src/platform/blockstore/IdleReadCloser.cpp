#include "platform/blockstore/IdleReadCloser.h"

#include <system_error>
#include <utility>

IdleReadCloser::IdleReadCloser(Closing closing, long pauseMicroseconds)
    : m_closing(std::move(closing)), m_pauseMicroseconds(pauseMicroseconds) {}

IdleReadCloser::~IdleReadCloser() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

bool IdleReadCloser::Arm() {
    std::lock_guard lock(m_mutex);
    ++m_armings;
    if (m_stopping) return false;
    if (m_armed) return true;
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            return false;
        }
    }
    m_armed = true;
    m_wake.notify_one();
    return true;
}

void IdleReadCloser::Run() {
    const std::chrono::microseconds pause(m_pauseMicroseconds);
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_armed) {
            m_wake.wait(lock, [this] { return m_armed || m_stopping; });
            continue;
        }
        if (m_wake.wait_for(lock, pause, [this] { return m_stopping; })) break;
        // The closing takes the file's own lock: never under this one,
        // which its reader's arming takes.
        // An arming while it ran may be of a read it did not see.
        const unsigned long armings = m_armings;
        lock.unlock();
        const bool closed = m_closing();
        lock.lock();
        if (closed && armings == m_armings) m_armed = false;
    }
}

#pragma once
// A thread of its own that, once armed, calls its closing after every
// pause until the closing answers that nothing is left to close; arming it
// again starts it over. A query file under a rollback journal keeps a
// short read transaction from query to query, and this ends it when its
// reader leaves it idle, so that a writer never waits on an idle reader.
// The thread starts with the first arming and ends with the object.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class IdleReadCloser {
public:
    // Answers true when nothing is left open, false when it must be asked
    // again after the next pause.
    using Closing = std::function<bool()>;

    IdleReadCloser(Closing closing, long pauseMicroseconds);
    ~IdleReadCloser();
    IdleReadCloser(const IdleReadCloser&) = delete;
    IdleReadCloser& operator=(const IdleReadCloser&) = delete;

    // False when the closer cannot run (its thread could not start): what
    // it would close must then be closed at once.
    bool Arm();

private:
    void Run();

    const Closing m_closing;
    const long m_pauseMicroseconds;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_armed = false;
    unsigned long m_armings = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

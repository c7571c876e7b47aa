#include "analysis/OrderedPipeline.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace solver {

namespace {

// Every thread makes items; the thread that finds the next item in order
// ready while nobody hands items on takes that turn and hands on every
// item ready in order, so that the handing on never keeps a core idle.
class OrderedPipelineRun {
public:
    OrderedPipelineRun(std::size_t count, std::size_t window, const std::function<bool(std::size_t)>& make,
                       const std::function<bool(std::size_t)>& consume)
        : m_count(count), m_window(std::max<std::size_t>(window, 1)), m_make(make), m_consume(consume),
          m_ready(count, 0) {}

    // Makes and hands on items until every item is handed on or the run
    // has failed, waiting while the window is full.
    void Work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (m_failed || m_consumed >= m_count) return;
            if (!m_consuming && m_consumed < m_count && m_ready[m_consumed]) {
                ConsumeReady(lock);
            } else if (m_next < m_count && m_next < m_consumed + m_window) {
                MakeNext(lock);
            } else {
                m_changed.wait(lock);
            }
        }
    }

    bool Succeeded() const { return !m_failed && m_consumed == m_count; }

private:
    // Isolated: a parallel loop inside make or consume must not pick up
    // another thread's Work, which could wait for an item that only this
    // thread would finish.
    void MakeNext(std::unique_lock<std::mutex>& lock) {
        const std::size_t item = m_next++;
        lock.unlock();
        const bool made = tbb::this_task_arena::isolate([&] { return m_make(item); });
        lock.lock();
        if (made)
            m_ready[item] = 1;
        else
            m_failed = true;
        m_changed.notify_all();
    }

    void ConsumeReady(std::unique_lock<std::mutex>& lock) {
        m_consuming = true;
        while (!m_failed && m_consumed < m_count && m_ready[m_consumed]) {
            const std::size_t item = m_consumed;
            lock.unlock();
            const bool consumed = tbb::this_task_arena::isolate([&] { return m_consume(item); });
            lock.lock();
            if (consumed)
                ++m_consumed;
            else
                m_failed = true;
            m_changed.notify_all();
        }
        m_consuming = false;
    }

    const std::size_t m_count;
    const std::size_t m_window;
    const std::function<bool(std::size_t)>& m_make;
    const std::function<bool(std::size_t)>& m_consume;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<char> m_ready;
    std::size_t m_next = 0;      // the next item to start
    std::size_t m_consumed = 0;  // items handed on
    bool m_consuming = false;    // a thread is handing items on
    bool m_failed = false;
};

}  // namespace

bool RunOrdered(std::size_t count, std::size_t window, const std::function<bool(std::size_t)>& make,
                const std::function<bool(std::size_t)>& consume) {
    if (count == 0) return true;
    OrderedPipelineRun run(count, window, make, consume);
    const int workers = std::max(0, tbb::this_task_arena::max_concurrency() - 1);
    tbb::task_group group;
    for (int w = 0; w < workers; ++w) group.run([&run] { run.Work(); });
    run.Work();
    group.wait();
    return run.Succeeded();
}

}  // namespace solver

#pragma once
// Encoded blocks stored into a result file on a thread of their own, in the
// order they are handed over, so that whoever makes them goes on while the
// file copies them and syncs its commits. At most a bounded number of bytes
// wait at a time: a hand-over that would pass the bound waits for room.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/blockstore/CVnDataFile.h"

namespace solver {

class BackgroundBlockStore {
public:
    // The bound (bytes of payload waiting) is passed by a block alone when
    // nothing else waits.
    BackgroundBlockStore(CVnDataFile& file, std::size_t boundBytes);
    // Blocks not yet stored are dropped.
    ~BackgroundBlockStore();
    BackgroundBlockStore(const BackgroundBlockStore&) = delete;
    BackgroundBlockStore& operator=(const BackgroundBlockStore&) = delete;

    // Queues the block after those handed over before it; false, and the
    // block dropped, once a block could not be stored: nothing after a
    // failed block is stored.
    bool Store(CVnDataFile::EncodedBlock&& encoded);
    // Returns once every block handed over is stored; false when one could
    // not be (the file has named why).
    bool Wait();

private:
    void Run();

    CVnDataFile& m_file;
    const std::size_t m_bound;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CVnDataFile::EncodedBlock> m_waiting;
    std::size_t m_waitingBytes = 0;
    bool m_storing = false;  // the thread holds a block taken off the queue
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_thread;  // last: it starts once the rest is set
};

}  // namespace solver

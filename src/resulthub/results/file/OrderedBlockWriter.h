#pragma once
// Writes a sequence of result blocks in the order they are handed in, while
// each block's stored form is made on another thread: a loop that computes
// one large block after another (in parallel inside) then no longer leaves
// the other cores idle while one thread serializes, and frees, the block it
// has just made; blocks made together are serialized side by side.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

class CVnDataIndex;
class CVnResultHub;
class DataBlock;

class OrderedBlockWriter {
public:
    // At most `waiting` blocks wait for their turn at once: handing in one
    // more stores the oldest first, so that large blocks are not all held.
    OrderedBlockWriter(CVnResultHub& hub, std::size_t waiting);
    // Stores what is still waiting, as Finish does.
    ~OrderedBlockWriter();
    OrderedBlockWriter(const OrderedBlockWriter&) = delete;
    OrderedBlockWriter& operator=(const OrderedBlockWriter&) = delete;

    // Takes the block and writes it as the hub's WriteObject would: traced
    // now, stored in its turn (an invalid block clears its path), then
    // freed on other threads while the caller goes on (the file's Close
    // waits for that).
    void Write(const CVnDataIndex& path, std::unique_ptr<DataBlock> block);
    // Hands the block to the file as the hub's WritePointer would, traced
    // now; in its turn `handed` is told whether the file kept it (else the
    // block is the caller's again, an invalid one traced as refused).
    void Hand(const CVnDataIndex& path, DataBlock* block, std::function<void(bool kept)> handed);
    // Stores every block still waiting; from then on every block handed in
    // can be read back. False when a valid block was refused (with its
    // message) since the last Finish; a block's store runs on while the
    // caller goes on (a handed block is the file's at once), and one that
    // fails then is counted and reported by the file.
    bool Finish();

private:
    struct Waiting;
    void Launch(std::unique_ptr<Waiting> waiting, std::unique_ptr<DataBlock> freed);
    void StoreOldest();

    CVnResultHub& m_hub;
    std::size_t m_waitingMost;
    std::deque<std::unique_ptr<Waiting>> m_waiting;
    bool m_allStored = true;
};

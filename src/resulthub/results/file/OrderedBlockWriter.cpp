#include "resulthub/results/file/OrderedBlockWriter.h"

#include <tbb/task_group.h>

#include <algorithm>

#include "modelkeeper/cases/VnMessage.h"
#include "platform/blockstore/CVnDataFile.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

// A block handed in, its stored form being made on another thread; an
// invalid block is not serialized but handled as the file handles it when
// its turn comes.
struct OrderedBlockWriter::Waiting {
    CVnDataIndex path;
    bool valid = false;
    DataBlock* handed = nullptr;  // a block the file is to keep
    std::function<void(bool)> handedTo;
    std::unique_ptr<DataBlock> owned;  // a written block, freed once serialized
    bool encoded = false;
    CVnDataFile::EncodedBlock stored;
    tbb::task_group encoding;
};

OrderedBlockWriter::OrderedBlockWriter(CVnResultHub& hub, std::size_t waiting)
    : m_hub(hub), m_waitingMost(std::max<std::size_t>(waiting, 1)) {}

OrderedBlockWriter::~OrderedBlockWriter() { Finish(); }

void OrderedBlockWriter::Write(const CVnDataIndex& path, std::unique_ptr<DataBlock> block) {
    if (!block) return;
    auto waiting = std::make_unique<Waiting>();
    waiting->path = path;
    Launch(std::move(waiting), std::move(block));
}

void OrderedBlockWriter::Hand(const CVnDataIndex& path, DataBlock* block, std::function<void(bool)> handed) {
    if (!block) return;
    auto waiting = std::make_unique<Waiting>();
    waiting->path = path;
    waiting->handed = block;
    waiting->handedTo = std::move(handed);
    Launch(std::move(waiting), nullptr);
}

void OrderedBlockWriter::Launch(std::unique_ptr<Waiting> waiting, std::unique_ptr<DataBlock> freed) {
    while (m_waiting.size() >= m_waitingMost) StoreOldest();
    const DataBlock& block = freed ? *freed : *waiting->handed;
    waiting->valid = block.IsDataValid();
    if (waiting->valid) {
        VnPrintTrace("    %s", waiting->path.c_str().GetString());
        Waiting* made = waiting.get();
        made->owned = std::move(freed);
        made->encoding.run([made, source = &block] {
            made->encoded = CVnDataFile::Encode(made->path, *source, made->stored);
        });
    }
    m_waiting.push_back(std::move(waiting));
}

bool OrderedBlockWriter::Finish() {
    while (!m_waiting.empty()) StoreOldest();
    const bool allStored = m_allStored;
    m_allStored = true;
    return allStored;
}

void OrderedBlockWriter::StoreOldest() {
    const std::unique_ptr<Waiting> waiting = std::move(m_waiting.front());
    m_waiting.pop_front();
    waiting->encoding.wait();
    CVnResultFile& file = *m_hub.GetResultFile();
    // A large block takes as long to free as to serialize: the last one of
    // a sequence, freed here, held the caller up while the other cores
    // waited.
    file.FreeMeanwhile(std::move(waiting->owned));
    if (waiting->handed) {
        bool kept = false;
        if (!waiting->valid) {
            // Refused as the file refuses an invalid block, with its trace.
            kept = file.WritePointer(waiting->path, waiting->handed) != 0;
        } else {
            // Kept at once, stored while the caller goes on, as a written
            // block is.
            kept = waiting->encoded && file.WriteEncodedMeanwhile(std::move(waiting->stored), waiting->handed) != 0;
            if (!kept) m_allStored = false;
        }
        if (waiting->handedTo) waiting->handedTo(kept);
        return;
    }
    if (!waiting->valid) {
        file.RemoveResult(waiting->path);
        return;
    }
    // Stored while the caller goes on: a store that fails then is counted
    // and reported by the file.
    if (!waiting->encoded || file.WriteEncodedMeanwhile(std::move(waiting->stored)) == 0) m_allStored = false;
}

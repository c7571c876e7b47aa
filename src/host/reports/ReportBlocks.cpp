#include "host/reports/ReportBlocks.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <set>

#include "modelkeeper/cases/VnMsgHold.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace host {

namespace {

// The connections not in use, each taken by one read at a time.
class FreeReaders {
public:
    explicit FreeReaders(const std::vector<std::unique_ptr<CVnResultFile>>& readers) {
        for (const std::unique_ptr<CVnResultFile>& reader : readers) free_.push_back(reader.get());
    }
    CVnResultFile* Take() {
        const std::lock_guard lock(mutex_);
        CVnResultFile* reader = free_.back();
        free_.pop_back();
        return reader;
    }
    void Give(CVnResultFile* reader) {
        const std::lock_guard lock(mutex_);
        free_.push_back(reader);
    }

private:
    std::mutex mutex_;
    std::vector<CVnResultFile*> free_;
};

}  // namespace

ReportBlocks::ReportBlocks(const CString& resultFile, int threads) : file_(resultFile) {
    readers_.resize(static_cast<std::size_t>(std::max(threads, 1)));
}

namespace {

// A connection's close frees the blocks it decoded: a run's blocks take as
// long to free as to read. They are freed on the checks' worker threads,
// whose memory they were read into. Plain tasks, every connection closed
// also in a stopped run: this is no element loop of the checks, whose
// timing report counts those loops alone.
void CloseReaders(std::vector<std::unique_ptr<CVnResultFile>>& readers) {
    tbb::parallel_for(0, static_cast<int>(readers.size()),
                      [&readers](int at) { readers[static_cast<std::size_t>(at)].reset(); });
}

}  // namespace

ReportBlocks::~ReportBlocks() {
    if (releasing_.joinable()) {
        releasing_.join();
        return;
    }
    CloseReaders(readers_);
}

void ReportBlocks::ReleaseMeanwhile() {
    if (releasing_.joinable()) return;
    blocks_.clear();
    releasing_ = std::thread([this] { CloseReaders(readers_); });
}

bool ReportBlocks::Open() {
    for (std::unique_ptr<CVnResultFile>& reader : readers_) {
        reader = std::make_unique<CVnResultFile>();
        if (!reader->OpenEx(file_, CVnDataFile::modeQuery, CVnFileVersion::nVersion)) {
            vn_print_info(hostlink::kMessageError, "无法打开结果文件 \"%s\", 验算报告未写出", file_.GetString());
            readers_.clear();
            readers_.resize(1);
            return false;
        }
    }
    paths_.clear();
    bytes_.clear();
    for (const VnData::DataBlockBaseInfo& info : readers_.front()->GetBlockList(CPathString())) {
        paths_.emplace_back(info.GetPath().c_str());
        bytes_.emplace(paths_.back(), info.GetByteCount());
    }
    return true;
}

bool ReportBlocks::Read(const std::vector<CString>& paths) {
    if (releasing_.joinable() || !readers_.front()) return false;
    std::vector<CString> wanted;
    std::set<CString> asked;
    for (const CString& path : paths)
        if (!path.IsEmpty() && blocks_.find(path) == blocks_.end() && asked.insert(path).second) wanted.push_back(path);
    // On the checks' worker threads: the memory the checks freed is theirs,
    // and a block read there takes it again. The largest blocks are taken
    // first: a large block begun last would decode alone while the other
    // threads wait. Each block's messages are held and given in the order
    // the paths were asked for, whatever the order of reading.
    std::vector<const DataBlock*> read(wanted.size(), nullptr);
    std::vector<VnHeldMessages> held(wanted.size());
    const std::vector<std::size_t> order = LargestFirst(wanted);
    FreeReaders free(readers_);
    std::atomic<std::size_t> next{0};
    const auto readAll = [&] {
        tbb::parallel_for(0, static_cast<int>(readers_.size()), [&](int) {
            CVnResultFile* reader = free.Take();
            for (std::size_t taken = next++; taken < order.size() && CVnResultHub::IsCaculationContinue(); taken = next++) {
                const std::size_t at = order[taken];
                const VnMsgHold hold(held[at]);
                read[at] = reader->ReadResult(wanted[at], -1);
            }
            free.Give(reader);
        });
    };
    try {
        readAll();
    } catch (...) {
        for (VnHeldMessages& messages : held) messages.Release();
        throw;
    }
    for (VnHeldMessages& messages : held) messages.Release();
    // A stopped run leaves paths unread: they are not taken as empty.
    if (!CVnResultHub::IsCaculationContinue()) return false;
    for (std::size_t at = 0; at < wanted.size(); ++at) blocks_.emplace(wanted[at], read[at]);
    return true;
}

std::vector<std::size_t> ReportBlocks::LargestFirst(const std::vector<CString>& paths) const {
    std::vector<unsigned long long> bytes(paths.size(), 0);
    for (std::size_t at = 0; at < paths.size(); ++at) {
        const auto found = bytes_.find(paths[at]);
        if (found != bytes_.end()) bytes[at] = found->second;
    }
    std::vector<std::size_t> order(paths.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&bytes](std::size_t a, std::size_t b) { return bytes[a] > bytes[b]; });
    return order;
}

const DataBlock* ReportBlocks::Find(const CString& path) const {
    const auto found = blocks_.find(path);
    return found == blocks_.end() ? nullptr : found->second;
}

}  // namespace host

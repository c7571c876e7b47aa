#include "host/reports/ReportBlocks.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/hostlink/HostLink.h"
#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"

namespace host {

namespace {

// Runs work(thread) for the threads 0 to count − 1 at once, the first on
// the calling thread.
void OnThreads(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::thread> pool;
    for (std::size_t thread = 1; thread < count; ++thread) pool.emplace_back(work, thread);
    if (count > 0) work(0);
    for (std::thread& thread : pool) thread.join();
}

}  // namespace

ReportBlocks::ReportBlocks(const CString& resultFile, int threads) : file_(resultFile) {
    readers_.resize(static_cast<std::size_t>(std::max(threads, 1)));
}

ReportBlocks::~ReportBlocks() {
    // A connection's close frees the blocks it decoded: a run's blocks take
    // as long to free as to read.
    OnThreads(readers_.size(), [this](std::size_t thread) { readers_[thread].reset(); });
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
    for (const VnData::DataBlockBaseInfo& info : readers_.front()->GetBlockList(CPathString()))
        paths_.emplace_back(info.GetPath().c_str());
    return true;
}

void ReportBlocks::Read(const std::vector<CString>& paths) {
    if (!readers_.front()) return;
    std::vector<CString> wanted;
    for (const CString& path : paths)
        if (!path.IsEmpty() && blocks_.find(path) == blocks_.end() &&
            std::find(wanted.begin(), wanted.end(), path) == wanted.end())
            wanted.push_back(path);
    std::vector<const DataBlock*> read(wanted.size(), nullptr);
    std::atomic<std::size_t> next{0};
    OnThreads(std::min(readers_.size(), wanted.size()), [&](std::size_t thread) {
        CVnResultFile& reader = *readers_[thread];
        for (std::size_t at = next++; at < wanted.size(); at = next++) read[at] = reader.ReadResult(wanted[at], -1);
    });
    for (std::size_t at = 0; at < wanted.size(); ++at) blocks_.emplace(wanted[at], read[at]);
}

const DataBlock* ReportBlocks::Find(const CString& path) const {
    const auto found = blocks_.find(path);
    return found == blocks_.end() ? nullptr : found->second;
}

}  // namespace host

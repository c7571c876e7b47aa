#pragma once
// The result blocks the reports of a post-processing run read, each read
// and decoded once for all of them: the summaries of the operation stage and
// of the construction stages and the calculation book's appendix ask for the
// same blocks, and a result file decodes one block at a time. The blocks are
// read on the cores the process may use, each thread through a connection of
// its own, and released the same way when the reports are written.
// Each ReportBlocks is used by one thread at a time.
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/afx/CString.h"

class CVnResultFile;
class DataBlock;

namespace host {

class ReportBlocks {
public:
    // Reads the result file at the path on that many threads (at least one).
    ReportBlocks(const CString& resultFile, int threads);
    ~ReportBlocks();
    ReportBlocks(const ReportBlocks&) = delete;
    ReportBlocks& operator=(const ReportBlocks&) = delete;

    // Opens the file on every thread's connection; false, reported, when it
    // does not open.
    bool Open();
    const CString& FileName() const { return file_; }
    // The paths of the file's blocks, in the file's key order.
    const std::vector<CString>& Paths() const { return paths_; }
    // Reads the blocks at the paths not read before, all at once: a path
    // that holds nothing, or a block the file refuses (reported), reads as
    // null. False when the run is stopped meanwhile: what was read then is
    // not whole.
    bool Read(const std::vector<CString>& paths);
    // The block read at the path; null where none was, or the path was
    // never read.
    const DataBlock* Find(const CString& path) const;
    // Starts freeing the blocks on a thread of its own, so that the caller
    // may write meanwhile what needs them no more; Find answers null from
    // then on, Read reads nothing, and the end of the ReportBlocks waits for
    // the freeing.
    void ReleaseMeanwhile();

private:
    // The positions of the paths, the largest stored block first.
    std::vector<std::size_t> LargestFirst(const std::vector<CString>& paths) const;

    CString file_;
    std::vector<std::unique_ptr<CVnResultFile>> readers_;  // one per thread
    std::vector<CString> paths_;
    std::map<CString, unsigned long long> bytes_;  // stored size of each path's block
    std::map<CString, const DataBlock*> blocks_;
    std::thread releasing_;
};

}  // namespace host

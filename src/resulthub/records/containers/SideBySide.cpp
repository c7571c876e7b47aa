#include "resulthub/records/containers/SideBySide.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"

namespace vncontainer {

namespace {

// Runs per core, so that a run of costly records does not leave the other
// cores waiting at the end.
constexpr std::size_t kSideBySideRunsPerCore = 4;

std::size_t SideBySideCores() { return static_cast<std::size_t>(std::max(tbb::this_task_arena::max_concurrency(), 1)); }

// Isolated: a thread waiting here for the runs takes no other work, which
// would hold up the block a caller may be waiting for.
void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& run) {
    tbb::this_task_arena::isolate([&] { tbb::parallel_for(std::size_t{0}, count, run); });
}

}  // namespace

void ForEachSideBySide(std::size_t count, const std::function<void(std::size_t)>& step) {
    if (SideBySideCores() <= 1 || count <= 1) {
        for (std::size_t at = 0; at < count; ++at) step(at);
        return;
    }
    RunSideBySide(count, step);
}

void WriteSideBySide(CVnBlockFile& file, std::size_t count,
                     const std::function<void(std::size_t, CVnBlockFile&)>& writeAt) {
    const std::size_t cores = SideBySideCores();
    const std::size_t runs = std::min(count, cores * kSideBySideRunsPerCore);
    if (cores <= 1 || runs <= 1) {
        for (std::size_t at = 0; at < count; ++at) writeAt(at, file);
        return;
    }
    std::vector<CVnBlockFile> parts(runs);
    RunSideBySide(runs, [&](std::size_t run) {
        const std::size_t first = count * run / runs;
        const std::size_t last = count * (run + 1) / runs;
        for (std::size_t at = first; at < last; ++at) writeAt(at, parts[run]);
    });
    for (CVnBlockFile& part : parts) {
        if (part.IsFailed()) file.MarkFailed();
        const std::vector<BYTE> bytes = part.TakePayload();
        if (!bytes.empty()) file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
}

}  // namespace vncontainer

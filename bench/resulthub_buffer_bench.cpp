// The per-load-case buffer of the post-processor, read from the checks'
// worker threads: once a case is buffered, every call is a shared-lock
// look-up. Compare the items per second of 8 threads with 1.
#include <benchmark/benchmark.h>

#include "resulthub/records/containers/ResultFlags.h"
#include "resulthub/vnresulthub/CVnResultHub.h"

namespace {

// The element effect comes from memory: only the buffer is measured.
class MemoryHub : public CVnResultHub {
public:
    const DataBlock* GetElementEffect(const Vn::LoadCase&) const override { return &m_block; }

private:
    VnData::ResultFlags m_block;
};

MemoryHub& Hub() {
    static MemoryHub hub;
    return hub;
}

Vn::LoadCase BufferedCase() {
    Vn::LoadCase loadCase;
    loadCase.m_strName = "二期恒载";
    loadCase.m_eStageType = Vn::STAGE_OPERATION;
    return loadCase;
}

void BM_GetElementForceBuffer(benchmark::State& state) {
    const Vn::LoadCase loadCase = BufferedCase();
    Hub().GetElementForceBuffer(loadCase);
    for (auto _ : state) benchmark::DoNotOptimize(Hub().GetElementForceBuffer(loadCase));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_GetElementForceBuffer)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// Look-ups in the process-wide effective-width cache holding 1,000 parameter
// sets, from one and from four threads: the cache is read under a shared
// lock, so readers should scale with the cores.
#include <benchmark/benchmark.h>

#include <vector>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/effective/VnEffectiveWidthParameters.h"

namespace {

constexpr int kCachedSets = 1000;

VnEffectiveWidthParameters Key(int index) {
    VnEffectiveWidthParameters key;
    key.m_dPos = index * 0.5;
    key.m_strMode = "JTG3362";
    key.m_strCode = "2018公路规范";
    key.m_vecValue = {{"bw", {0.5}}, {"L", {30.0, 40.0}}, {"h", {2.2}}};
    return key;
}

void FillCache() {
    CVNM_SynModel::clear_effective_widths();
    for (int index = 0; index < kCachedSets; ++index) CVNM_SynModel::AddEffectiveWidth(Key(index), index * 0.001);
}

void BM_EffectiveWidthLookup(benchmark::State& state) {
    // Filled once, before any thread looks up.
    static const bool filled = (FillCache(), true);
    benchmark::DoNotOptimize(filled);
    // Spread over the cache: every thread walks to a different depth.
    std::vector<VnEffectiveWidthParameters> keys;
    for (int index = state.thread_index(); index < kCachedSets; index += 7) keys.push_back(Key(index));
    std::size_t next = 0;
    for (auto _ : state) {
        double width = 0.0;
        benchmark::DoNotOptimize(CVNM_SynModel::GetEffectiveWidth(keys[next], width));
        benchmark::DoNotOptimize(width);
        next = (next + 1) % keys.size();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_EffectiveWidthLookup)->Threads(1)->Threads(4)->UseRealTime();

BENCHMARK_MAIN();

// The recalculation of a model whose girder has 1,000 elements: every
// tenth row names a section, alternately 2 m and 3 m deep rectangles, and
// the rows between are fitted linearly, so that most of the 2,000 element
// ends are instanced sections of their own. "parallel_speedup" is the time
// of the recalculation on one thread over its time on every thread the
// process may use (target: at least 5 on 8 cores, 1.7 on 2), both the
// minima of alternated runs so that a busy machine biases neither, each run
// freeing what the run before made; "threads" says how many that was. Run
// it under taskset to choose the cores.
#include <benchmark/benchmark.h>

#include <tbb/global_control.h>
#include <tbb/info.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "BenchGirder.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/stage/table/CVNM_ConstructStage.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/RecordingSink.h"

namespace {

constexpr int kRecalcElements = 1000;
constexpr int kRecalcAlternations = 30;

// A road-code model with one concrete, one construction stage and the
// girder.
struct RecalcGirderModel {
    explicit RecalcGirderModel(int elements) {
        model.SetName("桥");
        model.m_SynModelGeneral.m_General.m_strCurCode = "2018公路规范";
        model.SetRelationPointer();
        auto* stage = new CVNM_ConstructStage;
        stage->SetName("一期");
        model.m_ConsStageDefineTable.push_back(stage);
        model.SetDesignModel(new CVND_SynModel);
        girder = bench_girder::AddGirder(model, elements + 1);
        options.m_bReinstallAll = true;
    }

    void Recalc() { model.Recalc(options); }

    VnModelPreprocessingOptions options;
    CVNM_SynModel model;
    CVND_CurveComponent* girder = nullptr;
};

// Messages of the recalculation are not what is measured: they are
// recorded, not printed.
struct RecalcQuietHost {
    hostlink::MessageSinkScope scope{std::make_shared<hostlink::RecordingSink>()};
};

double TimedRecalc(RecalcGirderModel& girder, int threads) {
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(threads));
    const double start = bench_girder::Now();
    girder.Recalc();
    return bench_girder::Now() - start;
}

void BM_GirderRecalc(benchmark::State& state) {
    RecalcQuietHost quiet;
    RecalcGirderModel girder(kRecalcElements);
    const int threads = state.range(0) == 0 ? tbb::info::default_concurrency() : static_cast<int>(state.range(0));
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(threads));
    for (auto _ : state) girder.Recalc();
    state.counters["threads"] = threads;
    state.counters["instances"] = static_cast<double>(girder.girder->m_mapCompSection.size());
}
BENCHMARK(BM_GirderRecalc)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_GirderRecalcParallelSpeedup(benchmark::State& state) {
    RecalcQuietHost quiet;
    RecalcGirderModel girder(kRecalcElements);
    const int threads = tbb::info::default_concurrency();
    double sequential = std::numeric_limits<double>::max();
    double parallel = std::numeric_limits<double>::max();
    // A first recalculation has no instances and models of an earlier one
    // to free: one untimed run first makes every timed run the same work.
    girder.Recalc();
    for (auto _ : state) {
        for (int run = 0; run < kRecalcAlternations; ++run) {
            sequential = std::min(sequential, TimedRecalc(girder, 1));
            parallel = std::min(parallel, TimedRecalc(girder, threads));
        }
    }
    state.counters["threads"] = threads;
    state.counters["ms_sequential"] = sequential * 1e3;
    state.counters["ms_parallel"] = parallel * 1e3;
    state.counters["parallel_speedup"] = sequential / parallel;
}
BENCHMARK(BM_GirderRecalcParallelSpeedup)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// The installation of a straight girder of N rows: every tenth row names a
// section, alternately 2 m and 3 m deep rectangles, and the rows between
// are fitted linearly, so that most instances are interpolated. The
// installation should grow about linearly with the rows: "ratio" is the
// time of 2,000 rows over that of 1,000 (target: at most 2.5), both the
// minima of alternated runs so that a busy machine biases neither.
// "growth_exponent" is the slope of the least-squares line through the
// logarithms of rows and time, from 1,000 to 32,000 rows doubling (target:
// at most 1.15).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "BenchGirder.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "platform/hostlink/MessageSink.h"
#include "platform/hostlink/RecordingSink.h"

namespace {

constexpr int kAlternations = 3;

using bench_girder::Now;

struct Girder {
    explicit Girder(int rows) {
        girder = bench_girder::AddGirder(model, rows);
        options.m_bReinstallAll = true;
    }

    void Install() { girder->Install(options); }

    VnModelPreprocessingOptions options;
    CVNM_SynModel model;
    CVND_CurveComponent* girder = nullptr;
};

// Messages of the installation are not what is measured: they are
// recorded, not printed.
struct QuietHost {
    hostlink::MessageSinkScope scope{std::make_shared<hostlink::RecordingSink>()};
};

void BM_CurveGirderInstall(benchmark::State& state) {
    QuietHost quiet;
    Girder girder(static_cast<int>(state.range(0)));
    for (auto _ : state) girder.Install();
    state.counters["instances"] = static_cast<double>(girder.girder->m_mapCompSection.size());
}
BENCHMARK(BM_CurveGirderInstall)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_CurveGirderInstallRatio(benchmark::State& state) {
    QuietHost quiet;
    Girder small(1000);
    Girder large(2000);
    double smallTime = std::numeric_limits<double>::max();
    double largeTime = std::numeric_limits<double>::max();
    for (auto _ : state) {
        for (int run = 0; run < kAlternations; ++run) {
            double start = Now();
            small.Install();
            smallTime = std::min(smallTime, Now() - start);
            start = Now();
            large.Install();
            largeTime = std::min(largeTime, Now() - start);
        }
    }
    state.counters["ms_1000"] = smallTime * 1e3;
    state.counters["ms_2000"] = largeTime * 1e3;
    state.counters["ratio"] = largeTime / smallTime;
}
BENCHMARK(BM_CurveGirderInstallRatio)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CurveGirderInstallGrowth(benchmark::State& state) {
    QuietHost quiet;
    std::vector<std::unique_ptr<Girder>> girders;
    for (int rows = 1000; rows <= 32000; rows *= 2) girders.push_back(std::make_unique<Girder>(rows));
    std::vector<double> times(girders.size(), std::numeric_limits<double>::max());
    for (auto _ : state) {
        for (int run = 0; run < kAlternations; ++run) {
            for (std::size_t i = 0; i < girders.size(); ++i) {
                const double start = Now();
                girders[i]->Install();
                times[i] = std::min(times[i], Now() - start);
            }
        }
    }
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    const double n = static_cast<double>(girders.size());
    for (std::size_t i = 0; i < girders.size(); ++i) {
        const double x = std::log(1000.0 * std::pow(2.0, static_cast<double>(i)));
        const double y = std::log(times[i]);
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    state.counters["ms_1000"] = times.front() * 1e3;
    state.counters["ms_32000"] = times.back() * 1e3;
    state.counters["growth_exponent"] = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}
BENCHMARK(BM_CurveGirderInstallGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

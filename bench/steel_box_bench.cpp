// Instancing and properties of the shipped two-cell steel box at ten
// positions along a component, as a girder's recalculation makes them:
// cold, every section cache emptied before each position (each unites its
// plates and ribs, meshes and solves), against warm, the caches holding
// the box from an earlier run (each position takes its united outline, its
// mesh with the values and its stress-point stresses). "speedup" is cold over warm, both the minima
// of alternated runs so that a busy machine biases neither; the caches are
// meant to make the warm run at least five times faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <time.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/win32/SystemServices.h"

namespace {

constexpr int kPositions = 10;
constexpr double kPositionStep = 5000;
constexpr int kAlternations = 5;

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct SteelBox {
    SteelBox() {
        options.m_bSectionMesh = true;
        options.m_bStirrupRegionMesh = true;
        if (!SectionTemplateFile::Read(win32::ApplicationFolder() + "/template/steel-box.json", section)) std::abort();
        // The model with the template's steel and the default ribs.
        CVND_SectionInst first;
        SectionTemplateFile::InstanceAt(section, model, first, options, 0);
    }

    // One instance per position, instanced and computed; false when one
    // fails.
    bool TenPositions(bool cold) {
        bool done = true;
        for (int i = 0; i < kPositions; ++i) {
            if (cold) CVNDataBase::ClearSectionCaches();
            CVND_SectionInst instance;
            instance.SetModel(&model);
            section.Transfer(&instance);
            sectinstance request;
            request.m_dPos = i * kPositionStep;
            instance.Instance(options, request);
            done = instance.CalcProperties(options) && done;
        }
        return done;
    }

    VnModelPreprocessingOptions options;
    CVNM_SynModel model;
    CVND_Section section;
};

SteelBox& Box() {
    static SteelBox box;
    return box;
}

void BM_SteelBoxTenPositionsCold(benchmark::State& state) {
    SteelBox& box = Box();
    for (auto _ : state) benchmark::DoNotOptimize(box.TenPositions(true));
}
BENCHMARK(BM_SteelBoxTenPositionsCold)->Unit(benchmark::kMillisecond);

void BM_SteelBoxTenPositionsWarm(benchmark::State& state) {
    SteelBox& box = Box();
    box.TenPositions(false);
    for (auto _ : state) benchmark::DoNotOptimize(box.TenPositions(false));
}
BENCHMARK(BM_SteelBoxTenPositionsWarm)->Unit(benchmark::kMillisecond);

void BM_SteelBoxWarmSpeedup(benchmark::State& state) {
    SteelBox& box = Box();
    double cold = std::numeric_limits<double>::max();
    double warm = std::numeric_limits<double>::max();
    for (auto _ : state) {
        for (int run = 0; run < kAlternations; ++run) {
            double start = Now();
            if (!box.TenPositions(true)) std::abort();
            cold = std::min(cold, Now() - start);
            start = Now();
            if (!box.TenPositions(false)) std::abort();
            warm = std::min(warm, Now() - start);
        }
    }
    state.counters["cold_ms"] = cold * 1e3;
    state.counters["warm_ms"] = warm * 1e3;
    state.counters["speedup"] = cold / warm;
}
BENCHMARK(BM_SteelBoxWarmSpeedup)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

// The properties of the shipped box-girder template's main sub-section on a
// mesh-cache miss (mesh, torsion, shear and warping solutions) and on a hit
// (the engine's set-up on the cached mesh and the stress-point values).
// "speedup" is the miss's time over the hit's, both the minima of
// alternated runs so that a busy machine biases neither; the cache is meant
// to make a hit at least ten times faster. A hit still solves the torsion
// function for the shear stresses at the stress points, so the speedup is
// measured with the template's stress points and without them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <time.h>
#include <vector>

#include "curveworks/section/CMesh_SubSection.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/template/SectionTemplateFile.h"
#include "platform/common/FileTools.h"

namespace {

constexpr int kAlternations = 5;

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The template instanced once, as the host's section job does.
struct BoxGirder {
    BoxGirder() {
        options.m_bSectionMesh = true;
        options.m_bStirrupRegionMesh = true;
        const CString path = file_tools::get_app_path_with_xg() + "template/box-girder.json";
        if (!SectionTemplateFile::Read(path, section)) std::abort();
        SectionTemplateFile::InstanceAt(section, model, instance, options);
        girder = dynamic_cast<CVND_SubSection_Coord*>(instance.GetMainSubSection());
        if (!girder) std::abort();
    }

    bool Calc() { return girder->CalcProperties(options, CMesh_SubSection(), &model, nullptr); }

    VnModelPreprocessingOptions options;
    CVND_Section section;
    CVNM_SynModel model;
    CVND_SectionInst instance;
    CVND_SubSection_Coord* girder = nullptr;
};

BoxGirder& Girder() {
    static BoxGirder girder;
    return girder;
}

void BM_BoxGirderCacheMiss(benchmark::State& state) {
    BoxGirder& girder = Girder();
    for (auto _ : state) {
        CVND_SubSection_Coord::clear_coord_meshes();
        benchmark::DoNotOptimize(girder.Calc());
    }
}
BENCHMARK(BM_BoxGirderCacheMiss)->Unit(benchmark::kMillisecond);

void BM_BoxGirderCacheHit(benchmark::State& state) {
    BoxGirder& girder = Girder();
    CVND_SubSection_Coord::clear_coord_meshes();
    girder.Calc();
    for (auto _ : state) benchmark::DoNotOptimize(girder.Calc());
    CVND_SubSection_Coord::clear_coord_meshes();
}
BENCHMARK(BM_BoxGirderCacheHit)->Unit(benchmark::kMillisecond);

void BM_BoxGirderHitSpeedup(benchmark::State& state) {
    BoxGirder& girder = Girder();
    const std::vector<CVND_SectionStressPoint> points = girder.girder->m_StressPointList;
    if (state.range(0) == 0) girder.girder->m_StressPointList.clear();
    double miss = std::numeric_limits<double>::max();
    double hit = std::numeric_limits<double>::max();
    for (auto _ : state) {
        for (int run = 0; run < kAlternations; ++run) {
            CVND_SubSection_Coord::clear_coord_meshes();
            double start = Now();
            girder.Calc();
            miss = std::min(miss, Now() - start);
            start = Now();
            girder.Calc();
            hit = std::min(hit, Now() - start);
        }
    }
    CVND_SubSection_Coord::clear_coord_meshes();
    girder.girder->m_StressPointList = points;
    state.counters["miss_ms"] = miss * 1e3;
    state.counters["hit_ms"] = hit * 1e3;
    state.counters["speedup"] = miss / hit;
}
// The argument: 1 with the stress points, 0 without.
BENCHMARK(BM_BoxGirderHitSpeedup)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();

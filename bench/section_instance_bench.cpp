// The properties of a steel and concrete composite girder (a steel I under
// a slab, modular ratio 6) through its section instance: on a miss of the
// instances' caches of merged outlines and meshes (meshing the union,
// weighting its triangles and solving it) and on a hit. The sub-sections'
// own caches stay warm in both, so the difference is the instances'
// caches alone; "cold_ms" adds a run with every section cache emptied.
// "speedup" is the miss's time over the hit's, both the minima of
// alternated runs so that a busy machine biases neither; the caches are
// meant to make a hit at least ten times faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <time.h>

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_SectionEdge.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Coord.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"

namespace {

constexpr int kAlternations = 5;
constexpr double kSteelModulus = 2.06e5;

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void AddMaterial(CVNM_SynModel& model, const char* name, unsigned id, double modulus, double unitWeight) {
    auto* material = new CVND_Material;
    material->m_MatInfo = VND_MatInfo(name, VND_MAT_CONCRETE);
    material->m_MatInfo.set_id(id);
    material->set_id(id);
    material->m_fE = modulus;
    material->m_fGama = unitWeight;
    model.m_Material.AddMaterial(material);
}

void Use(CVND_SubSection& part, const char* name, unsigned id) {
    part.m_MatInfo = VND_MatInfo(name, VND_MAT_CONCRETE);
    part.m_MatInfo.set_id(id);
}

// Flanges 300 x 20, web 760 x 12, 800 deep, standing on y = 0.
std::unique_ptr<CVND_SubSection_Coord> SteelI() {
    const double points[][2] = {{-150, 0}, {150, 0},   {150, 20},   {6, 20},    {6, 780},  {150, 780},
                                {150, 800}, {-150, 800}, {-150, 780}, {-6, 780}, {-6, 20}, {-150, 20}};
    auto steel = std::make_unique<CVND_SubSection_Coord>();
    steel->m_strName = "钢梁";
    steel->m_bMainSection = 1;
    steel->m_nTriangleNum = 400;
    auto edge = std::make_unique<CVND_SectionPolygon>();
    edge->m_bSolid = 1;
    unsigned number = 0;
    for (const auto& point : points) {
        CString name;
        name.Format("%u", ++number);
        steel->m_CoorList.emplace_back(name, point[0], point[1], 0.0);
        edge->m_nPointList.push_back(number);
    }
    steel->m_EdgeList.push_back(std::move(edge));
    Use(*steel, "钢", 1);
    return steel;
}

std::unique_ptr<CVND_SubSection_Rect> Slab() {
    auto slab = std::make_unique<CVND_SubSection_Rect>();
    slab->m_strName = "桥面板";
    slab->m_Center.m_X.SetValue(0.0);
    slab->m_Center.m_Y.SetValue(900.0);
    slab->m_l.SetValue(2000.0);
    slab->m_h.SetValue(200.0);
    Use(*slab, "混凝土", 2);
    return slab;
}

struct CompositeGirder {
    CompositeGirder() {
        options.m_bSectionMesh = true;
        options.m_bStirrupRegionMesh = true;
        AddMaterial(model, "钢", 1, kSteelModulus, 78.5);
        AddMaterial(model, "混凝土", 2, kSteelModulus / 6, 26);
        instance.SetModel(&model);
        instance.m_Basic.SetName("组合梁");
        instance.AddSubSection(SteelI());
        instance.AddSubSection(Slab());
        if (!Calc()) std::abort();
    }

    bool Calc() { return instance.CalcProperties(options); }

    VnModelPreprocessingOptions options;
    CVNM_SynModel model;
    CVND_SectionInst instance;
};

CompositeGirder& Girder() {
    static CompositeGirder girder;
    return girder;
}

void ClearInstanceCaches() {
    CVND_SectionInst::clear_multimat_geometries();
    CVND_SectionInst::clear_multimat_meshes();
}

void BM_CompositeGirderCacheMiss(benchmark::State& state) {
    CompositeGirder& girder = Girder();
    for (auto _ : state) {
        ClearInstanceCaches();
        benchmark::DoNotOptimize(girder.Calc());
    }
}
BENCHMARK(BM_CompositeGirderCacheMiss)->Unit(benchmark::kMillisecond);

void BM_CompositeGirderCacheHit(benchmark::State& state) {
    CompositeGirder& girder = Girder();
    girder.Calc();
    for (auto _ : state) benchmark::DoNotOptimize(girder.Calc());
}
BENCHMARK(BM_CompositeGirderCacheHit)->Unit(benchmark::kMillisecond);

void BM_CompositeGirderHitSpeedup(benchmark::State& state) {
    CompositeGirder& girder = Girder();
    double cold = std::numeric_limits<double>::max();
    double miss = std::numeric_limits<double>::max();
    double hit = std::numeric_limits<double>::max();
    for (auto _ : state) {
        for (int run = 0; run < kAlternations; ++run) {
            CVNDataBase::ClearSectionCaches();
            double start = Now();
            girder.Calc();
            cold = std::min(cold, Now() - start);
            ClearInstanceCaches();
            start = Now();
            girder.Calc();
            miss = std::min(miss, Now() - start);
            start = Now();
            girder.Calc();
            hit = std::min(hit, Now() - start);
        }
    }
    state.counters["cold_ms"] = cold * 1e3;
    state.counters["miss_ms"] = miss * 1e3;
    state.counters["hit_ms"] = hit * 1e3;
    state.counters["speedup"] = miss / hit;
}
BENCHMARK(BM_CompositeGirderHitSpeedup)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

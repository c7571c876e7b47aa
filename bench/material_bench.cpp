// Look-up of a material by reference in a table of 500, a hit and a miss,
// beside a plain std::map find of the name: a hit should stay within three
// times the plain find (the table adds its lock and the type test), and a
// miss within three times a hit ("miss_ratio_to_hit", the ratio of the
// fastest of alternated batches).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <time.h>
#include <vector>

#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"

namespace {

constexpr int kMaterials = 500;

CString MaterialName(int index) { return CString(("材料" + std::to_string(index)).c_str()); }

struct Table {
    Table() {
        for (int index = 0; index < kMaterials; ++index) {
            auto* material = new CVND_Concrete;
            material->m_MatInfo = VND_MatInfo(MaterialName(index), VND_MAT_CONCRETE);
            material->set_id(static_cast<UINT>(index + 1));
            model.m_Material.AddMaterial(material);
            names[MaterialName(index)] = material;
        }
    }
    CVNM_SynModel model;
    std::map<CString, CVND_Material*> names;
};

Table& SharedTable() {
    static Table table;
    return table;
}

void BM_LookupHit(benchmark::State& state) {
    const CVNM_Material& table = SharedTable().model.m_Material;
    const VND_MatInfo reference(MaterialName(kMaterials / 2), VND_MAT_CONCRETE);
    for (auto _ : state) benchmark::DoNotOptimize(table.GetMaterial(reference, CString()));
}
BENCHMARK(BM_LookupHit);

void BM_LookupMiss(benchmark::State& state) {
    const CVNM_Material& table = SharedTable().model.m_Material;
    const VND_MatInfo reference("未知材料", VND_MAT_CONCRETE);
    for (auto _ : state) benchmark::DoNotOptimize(table.GetMaterial(reference, CString()));
}
BENCHMARK(BM_LookupMiss);

void BM_PlainMapFind(benchmark::State& state) {
    const std::map<CString, CVND_Material*>& names = SharedTable().names;
    const CString name = MaterialName(kMaterials / 2);
    for (auto _ : state) benchmark::DoNotOptimize(names.find(name));
}
BENCHMARK(BM_PlainMapFind);

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class LookUp>
double BatchSeconds(LookUp lookUp) {
    constexpr int kBatch = 20000;
    const double start = Now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(lookUp());
    return Now() - start;
}

void BM_LookupMissAgainstHit(benchmark::State& state) {
    const CVNM_Material& table = SharedTable().model.m_Material;
    const VND_MatInfo hit(MaterialName(kMaterials / 2), VND_MAT_CONCRETE);
    const VND_MatInfo miss("未知材料", VND_MAT_CONCRETE);
    double hitBest = std::numeric_limits<double>::infinity();
    double missBest = hitBest;
    for (auto _ : state) {
        hitBest = std::min(hitBest, BatchSeconds([&] { return table.GetMaterial(hit, CString()); }));
        missBest = std::min(missBest, BatchSeconds([&] { return table.GetMaterial(miss, CString()); }));
    }
    state.counters["hit_ns"] = hitBest / 20000 * 1e9;
    state.counters["miss_ns"] = missBest / 20000 * 1e9;
    state.counters["miss_ratio_to_hit"] = missBest / hitBest;
}
BENCHMARK(BM_LookupMissAgainstHit)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();

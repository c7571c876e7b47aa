// The ultimate resistance of a 400 x 400 reinforced column by the highway
// engine: in one plane, biaxially at a held axial force with both moments
// free (a ray of the moment plane), with every force free (a ray from the
// origin) and with the moment about y held as well, whose line misses the
// axis; the last two are searched step by step along their line.
#include <benchmark/benchmark.h>

#include <utility>

#include "platform/profiles/CSectionBase.h"
#include "platform/profiles/SectionEngines.h"

namespace {

CSection_Export SquareColumn() {
    CSection_Export section(nullptr, false);
    obj_sect sect;
    sect.matId = 1;
    section.set_sect(sect);
    obj_loop loop;
    loop.matId = 1;
    loop.id = 1;
    loop.y = {-0.2, 0.2, 0.2, -0.2};
    loop.z = {-0.2, -0.2, 0.2, 0.2};
    section.append_loop(loop);
    for (const auto& [y, z] : {std::pair{-0.15, -0.15}, std::pair{0.15, -0.15}, std::pair{0.15, 0.15},
                               std::pair{-0.15, 0.15}}) {
        obj_rbar bar;
        bar.matId = 2;
        bar.diameter = 0.025;
        bar.number = 1;
        bar.y = y;
        bar.z = z;
        section.append_rbar(bar);
    }
    obj_mate concrete;
    concrete.id = 1;
    concrete.type = 5;
    concrete.E = 3.0e10;
    concrete.grade = 3.0e7;
    concrete.fcd = -13.8e6;
    concrete.fck = -20.1e6;
    concrete.ftd = 1.39e6;
    concrete.ftk = 2.01e6;
    section.append_mate(concrete);
    obj_mate bar;
    bar.id = 2;
    bar.type = 4;
    bar.E = 2.0e11;
    bar.ftd = 330e6;
    bar.fcd = -330e6;
    bar.ftk = 400e6;
    bar.fck = -400e6;
    section.append_mate(bar);
    return section;
}

void RunUltimate(benchmark::State& state, bool plane, int option, double myHeld) {
    const CSection_Export section = SquareColumn();
    for (auto _ : state) {
        JTG33622018res_ultimate record;
        record.Nx = -5.0e5;
        record.My = plane ? -5.0e4 : myHeld;
        record.Mz = plane ? 0.0 : -5.0e4;
        record.option = option;
        record.is2Dcheck = plane;
        benchmark::DoNotOptimize(CJtg3362_2018_Export().analyze(section, record));
        benchmark::DoNotOptimize(record.capacity.data());
    }
}

void BM_PlaneUltimate(benchmark::State& state) { RunUltimate(state, true, StrengthOptionMomentYFree, 0.0); }
BENCHMARK(BM_PlaneUltimate)->Unit(benchmark::kMillisecond);

void BM_BiaxialUltimateBothMomentsFree(benchmark::State& state) {
    RunUltimate(state, false, StrengthOptionMomentYFree | StrengthOptionMomentZFree, -5.0e4);
}
BENCHMARK(BM_BiaxialUltimateBothMomentsFree)->Unit(benchmark::kMillisecond);

void BM_BiaxialUltimateAllFree(benchmark::State& state) {
    RunUltimate(state, false, StrengthOptionAxialFree | StrengthOptionMomentYFree | StrengthOptionMomentZFree, -5.0e4);
}
BENCHMARK(BM_BiaxialUltimateAllFree)->Unit(benchmark::kMillisecond);

void BM_BiaxialUltimateMomentYHeld(benchmark::State& state) {
    RunUltimate(state, false, StrengthOptionMomentZFree, -5.0e4);
}
BENCHMARK(BM_BiaxialUltimateMomentYHeld)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

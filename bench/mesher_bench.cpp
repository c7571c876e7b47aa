// Meshing a two-cell box girder at 5,000 and 50,000 requested triangles,
// with and without the 20-degree angle quality: triangles per second.

#include "curveworks/section/CSectionMesh.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace
{

struct Outline
{
    std::vector<CSectionProperties::node> nodes;
    std::vector<int> boundary;
    std::vector<std::vector<int>> holes;
};

std::vector<int> AddRing(Outline& outline, const std::vector<std::pair<double, double>>& points)
{
    std::vector<int> numbers;
    for (const auto& [y, z] : points)
    {
        const int id = static_cast<int>(outline.nodes.size()) + 1;
        outline.nodes.push_back({id, y, z});
        numbers.push_back(id);
    }
    return numbers;
}

// 6 m deck with cantilevers, 4 m bottom slab, 2 m deep, three webs (mm).
Outline BoxGirder()
{
    Outline outline;
    outline.boundary = AddRing(outline, {{-2000, 0}, {2000, 0}, {2000, 1700}, {3000, 1800}, {3000, 2000},
                                         {-3000, 2000}, {-3000, 1800}, {-2000, 1700}});
    outline.holes.push_back(AddRing(outline, {{-1700, 200}, {-1700, 1750}, {-150, 1750}, {-150, 200}}));
    outline.holes.push_back(AddRing(outline, {{150, 200}, {1700, 200}, {1700, 1750}, {150, 1750}}));
    return outline;
}

void MeshBoxGirder(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool noQuality = state.range(1) != 0;
    const Outline girder = BoxGirder();
    std::int64_t triangles = 0;
    for (auto _ : state)
    {
        Outline outline = girder;
        std::vector<CSectionProperties::ele> elements;
        CSectionMesh mesher;
        if (!mesher.Mesh(outline.nodes, outline.boundary, outline.holes, count, elements, noQuality))
        {
            state.SkipWithError("meshing failed");
            break;
        }
        triangles += static_cast<std::int64_t>(elements.size());
        benchmark::DoNotOptimize(elements.data());
    }
    state.counters["triangles"] = benchmark::Counter(
        static_cast<double>(triangles) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1)));
    state.counters["triangles_per_second"] =
        benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(MeshBoxGirder)
    ->ArgNames({"count", "no_quality"})
    ->Args({5000, 0})
    ->Args({50000, 0})
    ->Args({5000, 1})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

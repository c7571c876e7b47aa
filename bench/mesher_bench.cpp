// Meshing box girders at 5,000 and 50,000 requested triangles: triangles per
// second, the smallest angle and the triangle count of each row.
//
// On the plain two-cell girder the area limit alone already keeps every angle
// above 21 degrees, so the 20-degree switch changes nothing there; it is
// timed with the switch, as the system meshes, for speed alone. The rows with
// and without the switch mesh the same girder with prestressing ducts in its
// webs: their short edges (4 mm) beside the coarse area limit give slivers
// that only the angle switch refines away.

#include "curveworks/section/CSectionMesh.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{

constexpr double kPi = 3.14159265358979323846;
constexpr int kDuctSides = 72;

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

// The girder with three 90 mm ducts in each web, their circles in 5-degree
// steps as arcs come from a drawing.
Outline DuctedBoxGirder()
{
    Outline outline = BoxGirder();
    for (const double y : {-1850.0, 0.0, 1850.0})
    {
        for (const double z : {450.0, 900.0, 1350.0})
        {
            std::vector<std::pair<double, double>> ring;
            for (int k = 0; k < kDuctSides; ++k)
                ring.emplace_back(y + 45.0 * std::cos(2 * kPi * k / kDuctSides),
                                  z + 45.0 * std::sin(2 * kPi * k / kDuctSides));
            outline.holes.push_back(AddRing(outline, ring));
        }
    }
    return outline;
}

double SmallestAngleDegrees(const std::vector<CSectionProperties::node>& nodes,
                            const std::vector<CSectionProperties::ele>& elements)
{
    double smallest = 180.0;
    for (const auto& e : elements)
    {
        const CSectionProperties::node* corners[3] = {&nodes[e.node1 - 1], &nodes[e.node2 - 1], &nodes[e.node3 - 1]};
        for (int i = 0; i < 3; ++i)
        {
            const auto& p = *corners[i];
            const auto& q = *corners[(i + 1) % 3];
            const auto& r = *corners[(i + 2) % 3];
            const double ay = q.y - p.y, az = q.z - p.z, by = r.y - p.y, bz = r.z - p.z;
            const double angle = std::atan2(std::abs(ay * bz - az * by), ay * by + az * bz);
            smallest = std::min(smallest, angle * 180.0 / kPi);
        }
    }
    return smallest;
}

void MeshOutline(benchmark::State& state, const Outline& input)
{
    const int count = static_cast<int>(state.range(0));
    const bool noQuality = state.range(1) != 0;
    std::int64_t triangles = 0;
    Outline last;
    std::vector<CSectionProperties::ele> lastElements;
    for (auto _ : state)
    {
        Outline outline = input;
        std::vector<CSectionProperties::ele> elements;
        CSectionMesh mesher;
        if (!mesher.Mesh(outline.nodes, outline.boundary, outline.holes, count, elements, noQuality))
        {
            state.SkipWithError("meshing failed");
            return;
        }
        triangles += static_cast<std::int64_t>(elements.size());
        benchmark::DoNotOptimize(elements.data());
        state.PauseTiming();
        last = std::move(outline);
        lastElements = std::move(elements);
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(lastElements.size());
    state.counters["min_angle"] = SmallestAngleDegrees(last.nodes, lastElements);
    state.counters["triangles_per_second"] =
        benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kIsRate);
}

void MeshBoxGirder(benchmark::State& state)
{
    static const Outline girder = BoxGirder();
    MeshOutline(state, girder);
}

void MeshDuctedBoxGirder(benchmark::State& state)
{
    static const Outline girder = DuctedBoxGirder();
    MeshOutline(state, girder);
}

}  // namespace

BENCHMARK(MeshBoxGirder)
    ->ArgNames({"count", "no_quality"})
    ->Args({5000, 0})
    ->Args({50000, 0})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(MeshDuctedBoxGirder)
    ->ArgNames({"count", "no_quality"})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({50000, 0})
    ->Args({50000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// Full property set of a 20,000-triangle section: triangles per second and the
// share of the time spent factorising the two stiffness matrices.

#include "curveworks/section/CSectionProperties.h"
#include "platform/solver/CLinearES_MVSS_CSFD_Parallel_N.h"

#include <benchmark/benchmark.h>

#include <time.h>
#include <vector>

namespace
{

// <chrono> cannot be compiled with the GBK execution character set (it holds
// a micro sign), so the clock is read directly.
double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Mesh
{
    std::vector<CSectionProperties::node> nodes;
    std::vector<CSectionProperties::ele> elements;
};

// A 2000 x 1000 mm rectangle of 100 x 100 cells, two triangles each.
Mesh GridSection(int nY, int nZ, double width, double height)
{
    Mesh mesh;
    auto id = [&](int i, int j) { return j * (nY + 1) + i + 1; };
    for (int j = 0; j <= nZ; ++j)
        for (int i = 0; i <= nY; ++i)
            mesh.nodes.push_back({id(i, j), width * i / nY, height * j / nZ});
    int elementId = 1;
    for (int j = 0; j < nZ; ++j)
    {
        for (int i = 0; i < nY; ++i)
        {
            mesh.elements.push_back({elementId++, id(i, j), id(i + 1, j), id(i + 1, j + 1), 1.0, 1});
            mesh.elements.push_back({elementId++, id(i, j), id(i + 1, j + 1), id(i, j + 1), 1.0, 1});
        }
    }
    return mesh;
}

const Mesh& BenchMesh()
{
    static const Mesh mesh = GridSection(100, 100, 2000.0, 1000.0);
    return mesh;
}

void FullPropertySet(const Mesh& mesh)
{
    CSectionProperties engine;
    engine.Set_Pryz(0.0);
    engine.Set_Section(mesh.nodes, mesh.elements);
    double a = 0, b = 0, c = 0, d = 0, j = 0;
    engine.Area(a);
    engine.Torsion(j);
    engine.Shear_Area_AsY(a);
    engine.Shear_Area_AsZ(b);
    engine.Shear_Area_AsY_AsZ_AsYZ_NoRota(a, b, c);
    double ys = 0, zs = 0, iww = 0, wi = 0;
    engine.Warp_Ys_Zs_Iww_wI_(ys, zs, iww, wi);
    engine.Shear_Cent(a, b);
    engine.Shear_Cent2(a, b);
    engine.Taoxy_Taoxz(1000.0, 10.0, j, a, b);
    engine.Shear_Taoxy_Taoxz(1000.0, 500.0, 0.0, 1.0, a, b);
    engine.w_yz(10.0, 10.0, ys, zs, wi, a);
    engine.Warp_Taoxy_Taoxz(10.0, 10.0, ys, zs, wi, a, b, c, d);
    benchmark::DoNotOptimize(a);
}

// Seconds spent in the symbolic and numeric factorisation of one stiffness of
// the mesh, assembled as the engine assembles it.
double FactorisationSeconds(const Mesh& mesh)
{
    const int nEquations = static_cast<int>(mesh.nodes.size()) - 1;
    CLinearES_MVSS_CSFD_Parallel_N solver(static_cast<int>(mesh.elements.size()), nEquations, CString("outfile"), 0,
                                          1, 4);
    solver.initialize_LinSolver();
    for (const auto& e : mesh.elements)
    {
        const int positions[3] = {e.node1 - 1, e.node2 - 1, e.node3 - 1};
        solver.assemble_PosVec(3, positions, e.id);
    }
    const double start = Now();
    solver.confirm_PosVec();
    double seconds = Now() - start;
    for (const auto& e : mesh.elements)
    {
        const auto& p1 = mesh.nodes[e.node1 - 1];
        const auto& p2 = mesh.nodes[e.node2 - 1];
        const auto& p3 = mesh.nodes[e.node3 - 1];
        const double bs[3] = {p2.z - p3.z, p3.z - p1.z, p1.z - p2.z};
        const double cs[3] = {p3.y - p2.y, p1.y - p3.y, p2.y - p1.y};
        const double area = ((p2.y - p1.y) * (p3.z - p1.z) - (p3.y - p1.y) * (p2.z - p1.z)) / 2.0;
        double ke[6];
        int n = 0;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k <= i; ++k)
                ke[n++] = (bs[i] * bs[k] + cs[i] * cs[k]) / (4.0 * area);
        solver.assemble_K(3, ke, e.id, false);
    }
    const double factorStart = Now();
    solver.confirm_K();
    seconds += Now() - factorStart;
    return seconds;
}

void BM_SectionFullPropertySet(benchmark::State& state)
{
    const Mesh& mesh = BenchMesh();
    double totalSeconds = 0.0;
    for (auto _ : state)
    {
        const double start = Now();
        FullPropertySet(mesh);
        totalSeconds += Now() - start;
    }
    const double meanSeconds = totalSeconds / static_cast<double>(state.iterations());
    double factorSeconds = 0.0;
    const int repeats = 5;
    for (int r = 0; r < repeats; ++r)
        factorSeconds += FactorisationSeconds(mesh);
    // The full set factorises two systems: the principal and the centroidal one.
    const double factorShare = 2.0 * factorSeconds / repeats / meanSeconds;
    const double triangles = static_cast<double>(mesh.elements.size());
    state.counters["triangles"] = triangles;
    state.counters["triangles_per_second"] =
        benchmark::Counter(triangles, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["factorisation_share"] = factorShare;
}
BENCHMARK(BM_SectionFullPropertySet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

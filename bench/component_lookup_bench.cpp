// 10,000 look-ups of nodes by id and by feature name on a component of
// 10,000 nodes, beside a plain scan of the node list for the same nodes: the
// component's look-ups should run at least 100 times the scan's rate
// (compare the items_per_second of each pair).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "modelkeeper/component/base/CVND_Component.h"

namespace {

constexpr unsigned kNodes = 10000;
constexpr unsigned kLookups = 10000;

CString FeatureName(unsigned id) { return CString(("N" + std::to_string(id)).c_str()); }

// A curve-like component, whose installation indexes nodes by feature name.
class IndexedComponent : public CVND_Component {
public:
    DComponentType GetComponentType() const override { return COMPONENT_CURVE; }
    using CVND_Component::BuildNodeIndexMap;
};

struct Fixture {
    Fixture() {
        for (unsigned id = 1; id <= kNodes; ++id) {
            auto node = std::make_unique<CVND_CompNode>();
            node->m_nID = id;
            node->m_xStart = 1000.0 * id;
            node->m_data.m_sFeatureName = FeatureName(id);
            component.AddCompNode(std::move(node));
        }
        component.BuildNodeIndexMap();
        std::mt19937 random(52);
        std::uniform_int_distribution<unsigned> pick(1, kNodes);
        for (unsigned index = 0; index < kLookups; ++index) {
            ids.push_back(pick(random));
            names.push_back(FeatureName(ids.back()));
        }
    }
    IndexedComponent component;
    std::vector<unsigned> ids;
    std::vector<CString> names;
};

Fixture& SharedFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_NodeById(benchmark::State& state) {
    const Fixture& fixture = SharedFixture();
    for (auto _ : state) {
        for (unsigned id : fixture.ids) benchmark::DoNotOptimize(fixture.component.GetCompNode(id));
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_NodeById);

void BM_NodeByIdScan(benchmark::State& state) {
    const Fixture& fixture = SharedFixture();
    const auto& nodes = fixture.component.m_vecCompNode;
    for (auto _ : state) {
        for (unsigned id : fixture.ids) {
            benchmark::DoNotOptimize(
                std::find_if(nodes.begin(), nodes.end(), [id](const auto& node) { return node->m_nID == id; }));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_NodeByIdScan)->Unit(benchmark::kMillisecond);

void BM_NodeByFeature(benchmark::State& state) {
    const Fixture& fixture = SharedFixture();
    for (auto _ : state) {
        for (const CString& name : fixture.names)
            benchmark::DoNotOptimize(fixture.component.GetCompNodeByFeature(name));
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_NodeByFeature);

void BM_NodeByFeatureScan(benchmark::State& state) {
    const Fixture& fixture = SharedFixture();
    const auto& nodes = fixture.component.m_vecCompNode;
    for (auto _ : state) {
        for (const CString& name : fixture.names) {
            benchmark::DoNotOptimize(std::find_if(nodes.begin(), nodes.end(), [&name](const auto& node) {
                return node->m_data.m_sFeatureName == name;
            }));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_NodeByFeatureScan)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();

// Look-up of a material by reference in a table of 500, a hit and a miss,
// beside a plain std::map find of the name: a hit should stay within three
// times the plain find (the table adds its lock and the type test).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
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

}  // namespace

BENCHMARK_MAIN();

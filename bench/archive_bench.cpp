// Storing and loading through CArchive on CMemFile, each beside a plain
// memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"

namespace {

constexpr int kDoubles = 1000000;
constexpr int kStrings = 100000;

std::vector<double> Doubles() {
    std::vector<double> values(kDoubles);
    for (int i = 0; i < kDoubles; ++i) values[static_cast<size_t>(i)] = i * 0.25 + 1e-3;
    return values;
}

std::vector<CString> Strings() {
    std::vector<CString> texts;
    texts.reserve(kStrings);
    for (int i = 0; i < kStrings; ++i) texts.emplace_back("截面" + std::to_string(i));
    return texts;
}

template <class Values>
std::vector<BYTE> Stored(const Values& values) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (const auto& value : values) ar << value;
    }
    return std::vector<BYTE>(file.GetData(), file.GetData() + file.GetLength());
}

void MemcpyBaseline(benchmark::State& state, const std::vector<BYTE>& bytes) {
    std::vector<BYTE> target(bytes.size());
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

template <class Values>
void StoreInPlace(benchmark::State& state, const Values& values, size_t size) {
    std::vector<BYTE> target(size);
    for (auto _ : state) {
        CMemFile file(target.data(), static_cast<UINT>(target.size()));
        CArchive ar(&file, CArchive::store);
        for (const auto& value : values) ar << value;
        ar.Close();
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

template <class Value>
void Load(benchmark::State& state, std::vector<BYTE> bytes, int count) {
    std::vector<Value> values(static_cast<size_t>(count));
    for (auto _ : state) {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        for (auto& value : values) ar >> value;
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_DoublesMemcpy(benchmark::State& state) { MemcpyBaseline(state, Stored(Doubles())); }
void BM_DoublesStore(benchmark::State& state) { StoreInPlace(state, Doubles(), kDoubles * sizeof(double)); }
void BM_DoublesStoreGrowing(benchmark::State& state) {
    const std::vector<double> values = Doubles();
    for (auto _ : state) benchmark::DoNotOptimize(Stored(values).data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDoubles * sizeof(double)));
}
void BM_DoublesLoad(benchmark::State& state) { Load<double>(state, Stored(Doubles()), kDoubles); }

void BM_StringsMemcpy(benchmark::State& state) { MemcpyBaseline(state, Stored(Strings())); }
void BM_StringsStore(benchmark::State& state) { StoreInPlace(state, Strings(), Stored(Strings()).size()); }
void BM_StringsLoad(benchmark::State& state) { Load<CString>(state, Stored(Strings()), kStrings); }

}  // namespace

BENCHMARK(BM_DoublesMemcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoublesStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoublesStoreGrowing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoublesLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringsMemcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringsStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringsLoad)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

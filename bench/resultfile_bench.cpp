// The result data file against plain files: writing 100,000 blocks of 1 KB
// beside the same bytes written to one file with one fsync (target: at most
// 3 times as long), and finding one block by path after reopening beside a
// pread of 1 KB (target: at most 10 times as long).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/blockstore/CPathString.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "platform/blockstore/CVnDataBlock.h"
#include "platform/blockstore/CVnDataFile.h"

namespace {

constexpr int kBlocks = 100000;
constexpr UINT kBlockBytes = 1024;

class KilobyteBlock : public CVnDataBlock {
public:
    void Write(CVnBlockFile* file) const override { file->Write(m_bytes.data(), kBlockBytes); }
    void Read(CVnBlockFile* file) override {
        if (file->Read(m_bytes.data(), kBlockBytes) != kBlockBytes) file->MarkFailed();
    }
    void GetDataType(CString& type) const override { type = "KilobyteBlock"; }
    static CVnDataBlock* createKilobyteBlock() { return new KilobyteBlock; }

    std::vector<BYTE> m_bytes = std::vector<BYTE>(kBlockBytes, 0x5A);
};

CPathString BlockPath(int index) {
    CPathString path;
    path.push("\\");
    path.push("施工");
    path.push(CString(std::to_string(index % 100)));
    path.push("单元");
    path.push(CString(std::to_string(index)));
    return path;
}

std::filesystem::path BenchFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("varnel-bench-") + std::to_string(::getpid()) + name);
}

void WriteStore(const std::filesystem::path& path) {
    CVnDataFile::Remove(CString(path.string()));
    CVnDataFile file;
    file.OpenEx(CString(path.string()), CVnDataFile::modeCalculate, 1, CVnDataFile::flagCreate);
    KilobyteBlock block;
    for (int i = 0; i < kBlocks; ++i) file.WriteResult(BlockPath(i), &block, CVnDataFile::writeCopy);
    file.Close();
}

void BM_StoreWrite(benchmark::State& state) {
    CVnBlockObjectManager::Inst().Register("KilobyteBlock", KilobyteBlock::createKilobyteBlock);
    const std::filesystem::path path = BenchFile("-store.vn");
    for (auto _ : state) WriteStore(path);
    CVnDataFile::Remove(CString(path.string()));
    state.SetBytesProcessed(state.iterations() * kBlocks * static_cast<int64_t>(kBlockBytes));
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainWrite(benchmark::State& state) {
    const std::filesystem::path path = BenchFile("-plain.bin");
    const std::vector<BYTE> bytes(kBlockBytes, 0x5A);
    for (auto _ : state) {
        const int descriptor = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
        for (int i = 0; i < kBlocks; ++i) {
            if (::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) break;
        }
        ::fsync(descriptor);
        ::close(descriptor);
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(state.iterations() * kBlocks * static_cast<int64_t>(kBlockBytes));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StoreFind(benchmark::State& state) {
    CVnBlockObjectManager::Inst().Register("KilobyteBlock", KilobyteBlock::createKilobyteBlock);
    const std::filesystem::path path = BenchFile("-find.vn");
    WriteStore(path);
    CVnDataFile file;
    file.OpenEx(CString(path.string()), CVnDataFile::modeQuery, 1);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, kBlocks - 1);
    for (auto _ : state) {
        const CPathString blockPath = BlockPath(pick(random));
        benchmark::DoNotOptimize(file.GetBlockInfo(blockPath));
        benchmark::DoNotOptimize(file.ReadResult(blockPath));
        file.ClearAsBuffer(blockPath);
    }
    file.Close();
    CVnDataFile::Remove(CString(path.string()));
}
BENCHMARK(BM_StoreFind)->Unit(benchmark::kMicrosecond);

void BM_PlainPread(benchmark::State& state) {
    const std::filesystem::path path = BenchFile("-pread.bin");
    {
        const int descriptor = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
        const std::vector<BYTE> bytes(kBlockBytes * 1000, 0x5A);
        for (int i = 0; i < kBlocks / 1000; ++i) {
            if (::write(descriptor, bytes.data(), bytes.size()) < 0) break;
        }
        ::close(descriptor);
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<BYTE> block(kBlockBytes);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, kBlocks - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pread(descriptor, block.data(), block.size(), static_cast<off_t>(pick(random)) * kBlockBytes));
    }
    ::close(descriptor);
    std::filesystem::remove(path);
}
BENCHMARK(BM_PlainPread)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

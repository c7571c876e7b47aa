// The result data file against the work no store can avoid, in the same run.
//
// Realistic blocks (1,000 basic results of a 500-element load case, about
// 113 KB each) and 1 KB blocks are written and read three ways:
// - through the store (serialising each block, its checksum, its key, the
//   phase's transaction and, on reading, the typed block made from its bytes);
// - by a bare SQLite program with the store's pragmas, table and commit
//   points, storing bytes that are already serialised with their checksum and
//   key already known, and reading the rows of the store's own file into one
//   reused buffer: the same SQLite work without the store's own. On reading
//   it is not the same work as the store's: it neither checks the payload's
//   checksum nor builds the block's records from the bytes;
// - by plain write and pread of the same bytes, one after another in one
//   file: what reading the bytes costs at the least.
// Each iteration runs the three in turn, so that all see the same machine
// and caches; the counters are ratios of their fastest passes:
// "write_ratio_to_sqlite", "read_ratio_to_sqlite" and "read_ratio_to_pread".
// Beside them on reading, "checksum_ms" is the fastest pass of the CRC-32
// alone over the same payloads, the share of the store's read that checking
// them takes.
// The plain write has no ratio target: it keeps no transaction and syncs
// once, and is reported for scale only.
//
// The pread reference is not the same work: it only copies bytes, while the
// store also finds the row, follows the payload's overflow pages, checks
// the checksum and builds the block's records (500 element results here,
// each a node of its map). Query connections read with read calls, not
// through a memory map, and so does the bare program: a fresh mapping pays
// a page fault for every few pages of a large payload, which made both
// about 1.7 times slower on realistic blocks, though it halves the time of
// 1 KB ones.
//
// Beside them, the older single-block figures: 100,000 blocks of 1 KB
// against one file with one fsync, and one block found by path against a
// pread of 1 KB.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/afx/CodePage.h"
#include "platform/blockstore/CPathString.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "platform/blockstore/CVnDataBlock.h"
#include "platform/blockstore/CVnDataFile.h"
#include "platform/blockstore/PayloadChecksum.h"
#include "resulthub/results/effects/StgBasicRst.h"

namespace {

constexpr int kBlocks = 100000;
constexpr UINT kBlockBytes = 1024;
constexpr int kAlternations = 5;

// <chrono> cannot be compiled with the GBK execution character set, so the
// clock is read directly.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

void RegisterBlocks() {
    CVnBlockObjectManager::Inst().Register("KilobyteBlock", KilobyteBlock::createKilobyteBlock);
    CVnBlockObjectManager::Inst().Register("StgBasicRst", VnData::StgBasicRst::createStgBasicRst);
}

// The basic results of one load case on a 500-element model: end forces
// and displacements of every element, no sub-sections.
std::unique_ptr<CVnDataBlock> RealisticBlock(int seed) {
    auto block = std::make_unique<VnData::StgBasicRst>();
    for (int id = 1; id <= 500; ++id) {
        VnData::EleRst& element = block->m_mapElements[id];
        element.m_nID = id;
        for (int i = 0; i < 6; ++i) {
            element.m_dForceLeft[i] = seed * 1e3 + id * 10.0 + i;
            element.m_dForceRight[i] = -element.m_dForceLeft[i] * 0.5;
            element.m_dDispLeft[i] = (id + i) * 1e-4;
            element.m_dDispRight[i] = (id - i) * 1e-4;
        }
    }
    return block;
}

std::unique_ptr<CVnDataBlock> KilobyteBlockOf(int seed) {
    auto block = std::make_unique<KilobyteBlock>();
    for (UINT i = 0; i < kBlockBytes; ++i) block->m_bytes[i] = static_cast<BYTE>(seed * 31 + i);
    return block;
}

// The blocks of one workload with everything a bare program would already
// hold: serialised bytes, checksums, keys, path texts.
struct Workload {
    Workload(int count, std::unique_ptr<CVnDataBlock> (*make)(int)) {
        for (int i = 0; i < count; ++i) {
            blocks.push_back(make(i));
            paths.push_back(BlockPath(i));
            keys.push_back(paths.back().GetKey());
            pathTexts.push_back(codepage::GbkToUtf8(paths.back().c_str().str()));
            CVnBlockFile file;
            blocks.back()->Write(&file);
            payloads.push_back(file.GetPayload());
            crcs.push_back(PayloadChecksum(payloads.back().data(), payloads.back().size()));
            offsets.push_back(i == 0 ? 0 : offsets.back() + payloads[static_cast<std::size_t>(i) - 1].size());
            order.push_back(i);
        }
        blocks.front()->GetDataType(type);
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
    }

    std::vector<std::unique_ptr<CVnDataBlock>> blocks;
    std::vector<CPathString> paths;
    std::vector<std::string> keys;
    std::vector<std::string> pathTexts;
    std::vector<std::vector<BYTE>> payloads;
    std::vector<std::uint32_t> crcs;
    std::vector<std::size_t> offsets;
    std::vector<int> order;  // the reading order, the same for all three
    CString type;
};

const Workload& Realistic() {
    static const Workload workload(1000, RealisticBlock);
    return workload;
}

const Workload& Kilobytes() {
    static const Workload workload(20000, KilobyteBlockOf);
    return workload;
}

// The store's connection settings and table, as a bare program would set
// them: page size and write-ahead log with full syncs.
constexpr const char* kBareCreate =
    "PRAGMA page_size=16384; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
    "CREATE TABLE blocks(key BLOB NOT NULL UNIQUE, path TEXT NOT NULL, type TEXT NOT NULL,"
    " crc INTEGER NOT NULL, payload BLOB NOT NULL);"
    "CREATE TABLE meta(name TEXT PRIMARY KEY, value INTEGER NOT NULL);";
constexpr std::size_t kCommitBytes = 32u << 20;

void StoreWrite(const Workload& work, const std::filesystem::path& path) {
    CVnDataFile::Remove(CString(path.string()));
    CVnDataFile file;
    file.OpenEx(CString(path.string()), CVnDataFile::modeCalculate, 1, CVnDataFile::flagCreate);
    for (std::size_t i = 0; i < work.blocks.size(); ++i) {
        file.WriteResult(work.paths[i], work.blocks[i].get(), CVnDataFile::writeCopy);
    }
    file.Close();
}

void BareWrite(const Workload& work, const std::filesystem::path& path) {
    CVnDataFile::Remove(CString(path.string()));
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, kBareCreate, nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO blocks(key, path, type, crc, payload) VALUES(?1, ?2, ?3, ?4, ?5)",
                       -1, &insert, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::size_t pending = 0;
    for (std::size_t i = 0; i < work.blocks.size(); ++i) {
        sqlite3_bind_blob64(insert, 1, work.keys[i].data(), work.keys[i].size(), SQLITE_STATIC);
        sqlite3_bind_text64(insert, 2, work.pathTexts[i].data(), work.pathTexts[i].size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text64(insert, 3, work.type.GetString(), work.type.str().size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int64(insert, 4, static_cast<sqlite3_int64>(work.crcs[i]));
        sqlite3_bind_blob64(insert, 5, work.payloads[i].data(), work.payloads[i].size(), SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        pending += work.payloads[i].size();
        if (pending > kCommitBytes) {
            sqlite3_exec(db, "COMMIT; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            pending = 0;
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void PlainWrite(const Workload& work, const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
    for (const std::vector<BYTE>& payload : work.payloads) {
        if (::write(descriptor, payload.data(), payload.size()) != static_cast<ssize_t>(payload.size())) break;
    }
    ::fsync(descriptor);
    ::close(descriptor);
}

// Reads every block in the workload's order and lets it go again.
bool StoreRead(const Workload& work, const std::filesystem::path& path) {
    CVnDataFile file;
    if (file.OpenEx(CString(path.string()), CVnDataFile::modeQuery, 1) != 1) return false;
    bool ok = true;
    for (int i : work.order) {
        const CPathString& blockPath = work.paths[static_cast<std::size_t>(i)];
        CVnDataBlock* block = file.ReadResult(blockPath);
        ok = ok && block != nullptr;
        benchmark::DoNotOptimize(block);
        file.ClearAsBuffer(blockPath);
    }
    file.Close();
    return ok;
}

bool BareRead(const Workload& work, const std::filesystem::path& path, std::vector<BYTE>& buffer) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* find = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, crc, payload FROM blocks WHERE key=?1", -1, &find, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    bool ok = true;
    for (int i : work.order) {
        const std::string& key = work.keys[static_cast<std::size_t>(i)];
        sqlite3_bind_blob64(find, 1, key.data(), key.size(), SQLITE_STATIC);
        ok = sqlite3_step(find) == SQLITE_ROW && ok;
        const auto* bytes = static_cast<const BYTE*>(sqlite3_column_blob(find, 2));
        buffer.assign(bytes, bytes + sqlite3_column_bytes(find, 2));
        benchmark::DoNotOptimize(buffer.data());
        sqlite3_reset(find);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(find);
    sqlite3_close(db);
    return ok;
}

void PlainRead(const Workload& work, const std::filesystem::path& path, std::vector<BYTE>& buffer) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    for (int i : work.order) {
        const std::size_t index = static_cast<std::size_t>(i);
        buffer.resize(work.payloads[index].size());
        benchmark::DoNotOptimize(
            ::pread(descriptor, buffer.data(), buffer.size(), static_cast<off_t>(work.offsets[index])));
    }
    ::close(descriptor);
}

// The CRC-32 the store checks on every read, over the payloads in the
// reading order.
bool ChecksumsMatch(const Workload& work) {
    bool ok = true;
    for (int i : work.order) {
        const std::vector<BYTE>& payload = work.payloads[static_cast<std::size_t>(i)];
        ok = PayloadChecksum(payload.data(), payload.size()) == work.crcs[static_cast<std::size_t>(i)] && ok;
    }
    return ok;
}

template <class Work>
double Seconds(Work work) {
    const double start = Now();
    work();
    return Now() - start;
}

void SetSizeCounters(benchmark::State& state, const Workload& work) {
    state.counters["blocks"] = static_cast<double>(work.blocks.size());
    state.counters["block_bytes"] = static_cast<double>(work.payloads.front().size());
}

void WriteAgainstReferences(benchmark::State& state, const Workload& work) {
    RegisterBlocks();
    const std::filesystem::path store = BenchFile("-store-write.vn");
    const std::filesystem::path bare = BenchFile("-bare-write.vn");
    const std::filesystem::path plain = BenchFile("-plain-write.bin");
    double storeBest = std::numeric_limits<double>::infinity();
    double bareBest = storeBest;
    double plainBest = storeBest;
    for (auto _ : state) {
        storeBest = std::min(storeBest, Seconds([&] { StoreWrite(work, store); }));
        bareBest = std::min(bareBest, Seconds([&] { BareWrite(work, bare); }));
        plainBest = std::min(plainBest, Seconds([&] { PlainWrite(work, plain); }));
    }
    CVnDataFile::Remove(CString(store.string()));
    CVnDataFile::Remove(CString(bare.string()));
    std::filesystem::remove(plain);
    SetSizeCounters(state, work);
    state.counters["store_ms"] = storeBest * 1e3;
    state.counters["sqlite_ms"] = bareBest * 1e3;
    state.counters["plain_ms"] = plainBest * 1e3;
    state.counters["write_ratio_to_sqlite"] = storeBest / bareBest;
}

void ReadAgainstReferences(benchmark::State& state, const Workload& work) {
    RegisterBlocks();
    const std::filesystem::path store = BenchFile("-store-read.vn");
    const std::filesystem::path plain = BenchFile("-plain-read.bin");
    StoreWrite(work, store);
    PlainWrite(work, plain);
    std::vector<BYTE> buffer;
    double storeBest = std::numeric_limits<double>::infinity();
    double bareBest = storeBest;
    double plainBest = storeBest;
    double checksumBest = storeBest;
    bool ok = true;
    for (auto _ : state) {
        storeBest = std::min(storeBest, Seconds([&] { ok = StoreRead(work, store) && ok; }));
        bareBest = std::min(bareBest, Seconds([&] { ok = BareRead(work, store, buffer) && ok; }));
        plainBest = std::min(plainBest, Seconds([&] { PlainRead(work, plain, buffer); }));
        checksumBest = std::min(checksumBest, Seconds([&] { ok = ChecksumsMatch(work) && ok; }));
    }
    CVnDataFile::Remove(CString(store.string()));
    std::filesystem::remove(plain);
    if (!ok) state.SkipWithError("a block could not be read");
    SetSizeCounters(state, work);
    state.counters["store_ms"] = storeBest * 1e3;
    state.counters["sqlite_ms"] = bareBest * 1e3;
    state.counters["pread_ms"] = plainBest * 1e3;
    state.counters["checksum_ms"] = checksumBest * 1e3;
    state.counters["read_ratio_to_sqlite"] = storeBest / bareBest;
    state.counters["read_ratio_to_pread"] = storeBest / plainBest;
}

void BM_RealisticWrite(benchmark::State& state) { WriteAgainstReferences(state, Realistic()); }
void BM_RealisticRead(benchmark::State& state) { ReadAgainstReferences(state, Realistic()); }
void BM_KilobyteWrite(benchmark::State& state) { WriteAgainstReferences(state, Kilobytes()); }
void BM_KilobyteRead(benchmark::State& state) { ReadAgainstReferences(state, Kilobytes()); }
BENCHMARK(BM_RealisticWrite)->Unit(benchmark::kMillisecond)->Iterations(kAlternations);
BENCHMARK(BM_RealisticRead)->Unit(benchmark::kMillisecond)->Iterations(kAlternations * 2);
BENCHMARK(BM_KilobyteWrite)->Unit(benchmark::kMillisecond)->Iterations(kAlternations);
BENCHMARK(BM_KilobyteRead)->Unit(benchmark::kMillisecond)->Iterations(kAlternations * 2);

void BM_StoreWrite(benchmark::State& state) {
    RegisterBlocks();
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
    RegisterBlocks();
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

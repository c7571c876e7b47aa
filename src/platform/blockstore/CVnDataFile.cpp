#include "platform/blockstore/CVnDataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>
#include <system_error>

#include "platform/afx/CodePage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/blockstore/CVnBlockObjectManager.h"
#include "platform/blockstore/CVnDataBlock.h"
#include "platform/blockstore/IdleReadCloser.h"
#include "platform/blockstore/PayloadChecksum.h"
#include "platform/common/WorkingMemory.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/SystemServices.h"

namespace {

std::uint32_t PayloadCrc(const std::vector<BYTE>& payload) { return PayloadChecksum(payload.data(), payload.size()); }

std::atomic<int> g_refusedBlocks{0};
std::atomic<int> g_failedWrites{0};

std::atomic<std::uint64_t> g_lookupSerials{0};

// A block that cannot be read is an error of the job: a result missing
// without a word would change what the checks conclude.
void RefuseBlock(const CString& file, const char* cause, const CPathString& path, const CString& type = CString()) {
    g_refusedBlocks.fetch_add(1, std::memory_order_relaxed);
    const CString kind = type.IsEmpty() ? CString() : " (" + type + ")";
    vn_print_info(hostlink::kMessageError, "不能读取结果文件 \"%s\" 的结果块 \"%s\"%s: %s", file.GetString(),
                  path.c_str().GetString(), kind.GetString(), cause);
}

// The sign of the comparison of the key with the key the path's fields make
// (each field's bytes and a 0 byte), byte by byte as unsigned values, as
// the keys themselves compare.
int CompareKeyToPath(std::string_view key, const CPathString& path) {
    std::size_t at = 0;
    for (const CString& field : path.GetFields()) {
        const std::string& bytes = field.str();
        const std::size_t common = std::min(bytes.size(), key.size() - at);
        if (common > 0) {
            const int order = std::memcmp(key.data() + at, bytes.data(), common);
            if (order != 0) return order;
        }
        if (common < bytes.size()) return -1;  // the key ends inside the field
        at += common;
        if (at == key.size()) return -1;  // the key ends before the field's 0 byte
        if (key[at] != '\0') return 1;
        ++at;
    }
    return at == key.size() ? 0 : 1;
}

// The folder's entry of a renamed file reaches the disk only with the folder.
bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

}  // namespace

bool CVnDataFile::KeyLess::operator()(const std::string& key, const CPathString& path) const {
    return CompareKeyToPath(key, path) < 0;
}

bool CVnDataFile::KeyLess::operator()(const CPathString& path, const std::string& key) const {
    return CompareKeyToPath(key, path) > 0;
}

bool CVnDataFile::KeyLess::operator()(const BufferKey& key, const PathProbe& probe) const {
    const int order = CompareKeyToPath(key.first, probe.path);
    return order < 0 || (order == 0 && key.second < probe.stage);
}

bool CVnDataFile::KeyLess::operator()(const PathProbe& probe, const BufferKey& key) const {
    const int order = CompareKeyToPath(key.first, probe.path);
    return order > 0 || (order == 0 && probe.stage < key.second);
}

// The blocks and absences one thread has looked up in one file, as of the
// file's lookup generation it names.
struct CVnDataFile::ThreadLookups {
    std::uint64_t serial = 0;
    std::uint64_t generation = UINT64_MAX;
    std::map<BufferKey, CVnDataBlock*, KeyLess> blocks;
    std::set<std::string, KeyLess> absent;
};

CVnDataFile::ThreadLookups& CVnDataFile::LookupsOfThisThread() const {
    // A thread reads a few files at a time; the one it read longest ago
    // makes room for one more.
    constexpr std::size_t kFilesPerThread = 4;
    thread_local std::vector<std::unique_ptr<ThreadLookups>> lookups;
    for (const std::unique_ptr<ThreadLookups>& file : lookups)
        if (file->serial == m_lookupSerial) return *file;
    if (lookups.size() >= kFilesPerThread) lookups.erase(lookups.begin());
    lookups.push_back(std::make_unique<ThreadLookups>());
    lookups.back()->serial = m_lookupSerial;
    return *lookups.back();
}

struct CVnDataFile::Freeing {
    tbb::task_group group;
};

// A commit writes the phase's last pages and waits until the disk holds
// them: tens of milliseconds at the end of each stage's checks, while the
// checks' threads waited for the file and the next stage waited for them;
// a large block's store copies megabytes into the table's pages while the
// next block is computed. They run on a thread of their own instead, one at
// a time, while the caller goes on; the table is used again only once the
// last has ended. False when it failed.
struct CVnDataFile::Writing {
    std::future<bool> write;
};

CVnDataFile::CVnDataFile()
    : m_freeing(std::make_unique<Freeing>()),
      m_writing(std::make_unique<Writing>()),
      m_lookupSerial(g_lookupSerials.fetch_add(1, std::memory_order_relaxed) + 1),
      m_readCloser(std::make_unique<IdleReadCloser>([this] { return CloseIdleRead(); },
                                                    CVnBlockTable::kShortReadMicroseconds)) {}

CVnDataFile::~CVnDataFile() { Close(); }

int CVnDataFile::Open(const CString& path, int mode, int flag) { return OpenWith(path, mode, std::nullopt, flag); }

int CVnDataFile::OpenEx(const CString& path, int mode, ULONGLONG version, int flag) {
    return OpenWith(path, mode, version, flag);
}

int CVnDataFile::OpenWith(const CString& path, int mode, std::optional<ULONGLONG> version, int flag) {
    std::lock_guard lock(m_mutex);
    Close();
    m_writeFailed = false;
    // Every block read or written goes through a payload buffer and, read,
    // through its records: freed, they stay for the next block.
    workingmemory::KeepWorkingMemory();
    if (mode != modeQuery && mode != modeCalculate) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": 不支持的打开方式 %d", path.GetString(), mode);
        return 0;
    }
    bool opened = false;
    if (flag & flagCreate) {
        opened = mode == modeCalculate && m_table.Create(path, version.value_or(0));
        if (mode != modeCalculate) {
            vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": 只读方式不能新建", path.GetString());
        }
    } else {
        opened = m_table.OpenExisting(path, mode == modeCalculate, version.has_value(), version.value_or(0));
    }
    if (!opened) return 0;
    m_strPath = path;
    m_nMode = mode;
    return 1;
}

bool CVnDataFile::IsOpen() const {
    std::lock_guard lock(m_mutex);
    return m_table.IsOpen();
}

void CVnDataFile::Close() {
    std::lock_guard lock(m_mutex);
    ReleaseAllLocked();
    m_tempDepths.clear();
    CommitLocked();
    ForgetAbsences();
    m_table.Close();
    m_readBuffer = std::vector<BYTE>();
    WaitForFrees();
}

bool CVnDataFile::Remove(const CString& path) {
    bool gone = true;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code error;
        const std::filesystem::path file = codepage::ToFsPath(path + suffix);
        std::filesystem::remove(file, error);
        if (std::filesystem::exists(file, error)) gone = false;
    }
    return gone;
}

void CVnDataFile::SetMayUndoInterruptedWrites(bool may) { CVnBlockTable::SetMayUndoInterruptedWrites(may); }

int CVnDataFile::GetFailedWriteCount() { return g_failedWrites.load(std::memory_order_relaxed); }

int CVnDataFile::GetRefusedBlockCount() { return g_refusedBlocks.load(std::memory_order_relaxed); }

bool CVnDataFile::ReplaceFile(const CString& finished, const CString& target) {
    const std::filesystem::path from = codepage::ToFsPath(finished);
    const std::filesystem::path to = codepage::ToFsPath(target);
    std::error_code error;
    // A read-only result file is the user's way of keeping it, as a
    // read-only project is: it is never replaced.
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0) {
        vn_print_info(hostlink::kMessageError,
                      "结果文件 \"%s\" 为只读, 不会替换; 新的结果未写入. 如需替换, 请先去掉它的只读属性后重新运行",
                      target.GetString());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(codepage::ToFsPath(finished + suffix), error)) {
            vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 仍在使用中, 不能替换 \"%s\"", finished.GetString(),
                          target.GetString());
            return false;
        }
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::remove(codepage::ToFsPath(target + suffix), error);
        if (error) {
            vn_print_info(hostlink::kMessageError, "结果文件 \"%s%s\" 不能删除: %s", target.GetString(), suffix,
                          win32::SystemErrorText(error.value()).GetString());
            return false;
        }
    }
    std::filesystem::rename(from, to, error);
    if (error) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 不能替换为 \"%s\": %s", target.GetString(),
                      finished.GetString(), win32::SystemErrorText(error.value()).GetString());
        return false;
    }
    if (!SyncFolder(to.parent_path())) {
        vn_print_info(hostlink::kMessageWarning, "结果文件 \"%s\" 所在文件夹未能写入磁盘", target.GetString());
    }
    return true;
}

int CVnDataFile::MarkComplete(const std::vector<Action>& held, const std::vector<CString>& leftOut,
                              std::optional<std::uint64_t> source) {
    std::lock_guard lock(m_mutex);
    if (!m_table.IsOpen() || !m_table.IsWritable()) return 0;
    AwaitWritingLocked();
    if (m_writeFailed) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": 有阶段的结果未能保存, 文件不标记为完整",
                      m_strPath.GetString());
        return 0;
    }
    return m_table.MarkComplete(held, leftOut, source) ? 1 : 0;
}

bool CVnDataFile::ReadCompletion(Completion& completion) {
    std::lock_guard lock(m_mutex);
    completion = Completion();
    AwaitWritingLocked();
    const bool read = m_table.IsOpen() && m_table.ReadCompletion(completion);
    ArmReadCloserLocked();
    return read;
}

void CVnDataFile::ArmReadCloserLocked() {
    if (m_table.KeepsShortRead() && !m_readCloser->Arm()) m_table.Commit();
}

bool CVnDataFile::CloseIdleRead() {
    std::unique_lock lock(m_mutex, std::try_to_lock);
    // A file in use ends a read that is due at its next query itself.
    if (!lock.owns_lock()) return false;
    AwaitWritingLocked();
    return m_table.EndShortReadIfDue();
}

CVnDataBlock* CVnDataFile::ReadResult(const CPathString& path, int stage) {
    bool known = false;
    if (CVnDataBlock* block = FindBuffered(path, stage, known)) return block;
    if (known) return nullptr;
    std::lock_guard lock(m_mutex);
    return ReadLocked(path, stage);
}

CVnDataBlock* CVnDataFile::FindBuffered(const CPathString& path, int stage, bool& known) const {
    ThreadLookups& mine = LookupsOfThisThread();
    if (mine.generation == m_lookupGeneration.load(std::memory_order_acquire)) {
        const auto cached = mine.blocks.find(PathProbe{path, stage});
        if (cached != mine.blocks.end()) {
            known = true;
            return cached->second;
        }
        known = mine.absent.find(path) != mine.absent.end();
        if (known) return nullptr;
    }
    std::shared_lock lookup(m_lookupMutex);
    SyncLookups(mine);
    const auto held = m_buffer.find(PathProbe{path, stage});
    if (held != m_buffer.end()) {
        known = true;
        mine.blocks.emplace(held->first, held->second.block);
        return held->second.block;
    }
    const auto absent = m_absent.find(path);
    known = absent != m_absent.end();
    if (known) mine.absent.insert(*absent);
    return nullptr;
}

void CVnDataFile::SyncLookups(ThreadLookups& mine) const {
    const std::uint64_t generation = m_lookupGeneration.load(std::memory_order_acquire);
    if (mine.generation == generation) return;
    mine.blocks.clear();
    mine.absent.clear();
    mine.generation = generation;
}

CVnDataBlock* CVnDataFile::ReadResult(const std::string& pathText, int stage) {
    CPathString path;
    if (!path.fromFullPath(CString(pathText))) {
        vn_print_info(hostlink::kMessageDetail, "结果块路径 \"%s\" 无法解析", pathText.c_str());
        return nullptr;
    }
    return ReadResult(path, stage);
}

CVnDataBlock* CVnDataFile::ReadLocked(const CPathString& path, int stage) {
    if (!m_table.IsOpen() || path.empty()) return nullptr;
    // Under m_mutex the buffer and the absences cannot change (a change
    // takes both locks): they are read here without the lookup lock.
    const std::string key = path.GetKey();
    const auto held = m_buffer.find({key, stage});
    if (held != m_buffer.end()) return held->second.block;
    if (m_absent.find(key) != m_absent.end()) return nullptr;
    AwaitWritingLocked();
    bool failed = false;
    std::optional<CVnBlockTable::Row> row = m_table.Find(key, failed, std::move(m_readBuffer));
    ArmReadCloserLocked();
    if (!row) {
        if (!failed && RemembersAbsence()) {
            std::unique_lock lookup(m_lookupMutex);
            m_absent.insert(key);
        }
        return nullptr;
    }
    CVnDataBlock* block = MakeBlock(path, std::move(*row));
    if (block) {
        Held now = HeldNow(block, stage);
        now.decoded = true;
        std::unique_lock lookup(m_lookupMutex);
        m_buffer[{key, stage}] = now;
    }
    return block;
}

// Every count a record reads is bounded by its bytes; a block is handed out
// only when its bytes are whole, match their checksum and are all read.
CVnDataBlock* CVnDataFile::MakeBlock(const CPathString& path, CVnBlockTable::Row row) {
    if (PayloadCrc(row.payload) != row.crc) {
        RefuseBlock(m_strPath, "已损坏, 校验和不符", path, row.type);
        m_readBuffer = std::move(row.payload);
        return nullptr;
    }
    std::unique_ptr<CVnDataBlock> block(CVnBlockObjectManager::Inst().Create(row.type));
    if (!block) {
        RefuseBlock(m_strPath, "类型未知, 无法创建", path, row.type);
        return nullptr;
    }
    CVnBlockFile file(std::move(row.payload));
    block->Read(&file);
    const bool failed = file.IsFailed();
    const bool whole = file.GetRemaining() == 0;
    m_readBuffer = file.TakePayload();
    if (failed) {
        RefuseBlock(m_strPath, "数据不完整", path, row.type);
        return nullptr;
    }
    if (!whole) {
        RefuseBlock(m_strPath, "有多余的字节", path, row.type);
        return nullptr;
    }
    return block.release();
}

std::unique_ptr<VnData::DataBlockBaseInfo> CVnDataFile::GetBlockInfo(const CPathString& path) {
    ThreadLookups& mine = LookupsOfThisThread();
    if (mine.generation == m_lookupGeneration.load(std::memory_order_acquire) &&
        mine.absent.find(path) != mine.absent.end())
        return nullptr;
    {
        std::shared_lock lookup(m_lookupMutex);
        SyncLookups(mine);
        const auto absent = m_absent.find(path);
        if (absent != m_absent.end()) {
            mine.absent.insert(*absent);
            return nullptr;
        }
        const auto known = m_infos.find(path);
        if (known != m_infos.end()) return std::make_unique<VnData::DataBlockBaseInfo>(known->second);
    }
    std::lock_guard lock(m_mutex);
    if (!m_table.IsOpen() || path.empty()) return nullptr;
    const std::string key = path.GetKey();
    AwaitWritingLocked();
    bool failed = false;
    std::optional<VnData::DataBlockBaseInfo> info = m_table.FindInfo(key, failed);
    ArmReadCloserLocked();
    if (!info) {
        if (!failed && RemembersAbsence()) {
            std::unique_lock lookup(m_lookupMutex);
            m_absent.insert(key);
        }
        return nullptr;
    }
    if (RemembersAbsence()) {
        std::unique_lock lookup(m_lookupMutex);
        m_infos.insert_or_assign(key, *info);
    }
    return std::make_unique<VnData::DataBlockBaseInfo>(std::move(*info));
}

std::vector<VnData::DataBlockBaseInfo> CVnDataFile::GetBlockList(const CPathString& prefix) {
    std::lock_guard lock(m_mutex);
    if (!m_table.IsOpen()) return {};
    AwaitWritingLocked();
    std::vector<VnData::DataBlockBaseInfo> rows = m_table.List(prefix.GetKey());
    ArmReadCloserLocked();
    return rows;
}

bool CVnDataFile::Encode(const CPathString& path, const CVnDataBlock& block, EncodedBlock& encoded) {
    if (path.empty() || !path.IsStorable()) {
        vn_print_info(hostlink::kMessageError, "结果块路径 \"%s\" 为空或含有 0 字节, 不能写入", path.c_str().GetString());
        return false;
    }
    CVnBlockFile file;
    block.Write(&file);
    block.GetDataType(encoded.type);
    if (file.IsFailed() || encoded.type.IsEmpty()) {
        vn_print_info(hostlink::kMessageError, "结果块 \"%s\" (%s) 写入失败", path.c_str().GetString(),
                      encoded.type.GetString());
        return false;
    }
    encoded.key = path.GetKey();
    encoded.pathText = path.c_str();
    encoded.payload = file.TakePayload();
    encoded.crc = PayloadCrc(encoded.payload);
    return true;
}

bool CVnDataFile::WritableLocked(const CString& pathText) const {
    if (m_table.IsOpen() && m_table.IsWritable()) return true;
    vn_print_info(hostlink::kMessageError, "结果块 \"%s\" 不能写入: 结果文件未以写方式打开", pathText.GetString());
    return false;
}

bool CVnDataFile::StoreLocked(const EncodedBlock& encoded, CVnDataBlock* taken) {
    AwaitWritingLocked();
    if (!m_table.Store(encoded.key, encoded.pathText, encoded.type, encoded.crc, encoded.payload)) {
        g_failedWrites.fetch_add(1, std::memory_order_relaxed);
        // A refused row may have rolled the phase back, rows removed in it
        // included: what was found empty may no longer be.
        ForgetAbsences();
        return false;
    }
    RetireLocked(encoded.key, taken);
    {
        const Held now = HeldNow(taken, -1);
        std::unique_lock lookup(m_lookupMutex);
        ForgetPathLocked(encoded.key);
        if (taken) m_buffer[{encoded.key, -1}] = now;
    }
    if (m_table.GetPendingBytes() > kCommitBytes) StartCommitLocked();
    return true;
}

int CVnDataFile::WriteResult(const CPathString& path, CVnDataBlock* block, int mode) {
    std::lock_guard lock(m_mutex);
    if (!block || (mode != writeCopy && mode != writeTake)) return 0;
    if (!WritableLocked(path.c_str())) return 0;
    EncodedBlock encoded;
    if (!Encode(path, *block, encoded)) return 0;
    return StoreLocked(encoded, mode == writeTake ? block : nullptr) ? 1 : 0;
}

int CVnDataFile::WriteEncoded(const EncodedBlock& encoded, CVnDataBlock* taken) {
    std::lock_guard lock(m_mutex);
    if (!WritableLocked(encoded.pathText)) return 0;
    return StoreLocked(encoded, taken) ? 1 : 0;
}

int CVnDataFile::RemoveResult(const CPathString& path) {
    std::lock_guard lock(m_mutex);
    if (!m_table.IsOpen() || !m_table.IsWritable() || path.empty() || !path.IsStorable()) return 0;
    const std::string key = path.GetKey();
    AwaitWritingLocked();
    if (!m_table.Remove(key)) return 0;
    RetireLocked(key, nullptr);
    // Not remembered as empty: a phase that fails to commit brings it back.
    std::unique_lock lookup(m_lookupMutex);
    ForgetPathLocked(key);
    return 1;
}

// Buffered objects of a path written again no longer show what is stored;
// they move aside until the next release.
void CVnDataFile::RetireLocked(const std::string& key, const CVnDataBlock* keep) {
    std::unique_lock lookup(m_lookupMutex);
    for (auto it = m_buffer.lower_bound({key, INT_MIN}); it != m_buffer.end() && it->first.first == key;) {
        if (it->second.block == keep) {
            ++it;
            continue;
        }
        // The reader may still hold it: it goes when the reader's phase
        // ends, whoever wrote over it.
        m_retired.push_back(it->second);
        it = m_buffer.erase(it);
        OutdateThreadLookupsLocked();
    }
}

// The post-processor is told of every block first, in the order released;
// then the blocks, each the sole owner of what it holds, are freed.
void CVnDataFile::ReleaseLocked(std::vector<Held> blocks) {
    std::set<const CVnDataBlock*> seen;
    std::vector<CVnDataBlock*> released;
    for (Held& held : blocks) {
        if (!seen.insert(held.block).second) continue;
        held.block->OnPreDelete(m_pResultHub, held.stage);
        released.push_back(held.block);
    }
    FreeReleased(std::move(released));
}

// A phase's blocks hold millions of records: freed by the releasing thread,
// even side by side, they kept it from the next step while the other cores
// waited for it. They are freed side by side on other threads instead; a
// block's destructor reaches neither this file nor the post-processor (it
// has been told), so that the freeing needs no lock.
void CVnDataFile::FreeReleased(std::vector<CVnDataBlock*> released) {
    if (released.empty()) return;
    const auto freeAll = [](const std::vector<CVnDataBlock*>& blocks) {
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_for(std::size_t{0}, blocks.size(), [&](std::size_t at) { delete blocks[at]; });
        });
    };
    if (tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism) <= 1 ||
        tbb::this_task_arena::max_concurrency() <= 1) {
        freeAll(released);
        return;
    }
    m_freeing->group.run([freeAll, blocks = std::move(released)] { freeAll(blocks); });
}

void CVnDataFile::WaitForFrees() const { m_freeing->group.wait(); }

void CVnDataFile::FreeMeanwhile(std::unique_ptr<CVnDataBlock> block) {
    if (!block) return;
    std::lock_guard lock(m_mutex);
    FreeReleased({block.release()});
}

void CVnDataFile::ReleaseAllLocked(const std::set<std::string>& keptKeys, const std::set<std::string>& keptWhenRead) {
    std::vector<Held> blocks = std::move(m_retired);
    m_retired.clear();
    {
        std::unique_lock lookup(m_lookupMutex);
        for (auto it = m_buffer.begin(); it != m_buffer.end();) {
            const std::string& key = it->first.first;
            if (keptKeys.count(key) != 0 || (it->second.decoded && keptWhenRead.count(key) != 0)) {
                ++it;
                continue;
            }
            blocks.push_back(it->second);
            it = m_buffer.erase(it);
        }
        OutdateThreadLookupsLocked();
    }
    ReleaseLocked(std::move(blocks));
}

void CVnDataFile::CommitLocked() {
    AwaitWritingLocked();
    if (m_table.IsOpen() && !m_table.Commit()) {
        NoteFailedCommit();
        ForgetAbsences();
    }
}

void CVnDataFile::StartCommitLocked() {
    AwaitWritingLocked();
    if (!m_table.IsOpen() || !m_table.InWriteTransaction()) {
        CommitLocked();
        return;
    }
    try {
        m_writing->write = std::async(std::launch::async, [this] {
            const bool committed = m_table.Commit();
            if (!committed) NoteFailedCommit();
            return committed;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the caller waits for the commit.
        CommitLocked();
    }
}

// What the file remembers of the path goes once the store is handed over:
// a reader finds the block taken, or asks the table, which answers once the
// store has ended.
int CVnDataFile::WriteEncodedMeanwhile(EncodedBlock&& encoded, CVnDataBlock* taken) {
    std::lock_guard lock(m_mutex);
    if (!WritableLocked(encoded.pathText)) return 0;
    AwaitWritingLocked();
    const auto block = std::make_shared<EncodedBlock>(std::move(encoded));
    try {
        m_writing->write = std::async(std::launch::async, [this, block] {
            if (!m_table.Store(block->key, block->pathText, block->type, block->crc, block->payload)) {
                NoteFailedStore(block->pathText);
                return false;
            }
            if (m_table.GetPendingBytes() <= kCommitBytes || m_table.Commit()) return true;
            NoteFailedCommit();
            return false;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the caller waits for the store.
        return StoreLocked(*block, taken) ? 1 : 0;
    }
    RetireLocked(block->key, taken);
    {
        const Held now = HeldNow(taken, -1);
        std::unique_lock lookup(m_lookupMutex);
        ForgetPathLocked(block->key);
        if (taken) m_buffer[{block->key, -1}] = now;
    }
    return 1;
}

void CVnDataFile::AwaitWritingLocked() {
    if (!m_writing->write.valid()) return;
    // A failed commit or store may have rolled the phase back, rows removed
    // in it included: what was found empty may no longer be.
    if (!m_writing->write.get()) ForgetAbsences();
}

void CVnDataFile::NoteFailedCommit() {
    m_writeFailed = true;
    g_failedWrites.fetch_add(1, std::memory_order_relaxed);
    vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": 本阶段的结果未能保存", m_strPath.GetString());
}

void CVnDataFile::NoteFailedStore(const CString& pathText) {
    m_writeFailed = true;
    g_failedWrites.fetch_add(1, std::memory_order_relaxed);
    vn_print_info(hostlink::kMessageError, "结果块 \"%s\" 未能写入结果文件 \"%s\"", pathText.GetString(),
                  m_strPath.GetString());
}

void CVnDataFile::ForgetAbsences() {
    std::unique_lock lookup(m_lookupMutex);
    m_absent.clear();
    m_infos.clear();
    OutdateThreadLookupsLocked();
}

void CVnDataFile::ForgetPathLocked(const std::string& key) {
    if (m_absent.erase(key) != 0) OutdateThreadLookupsLocked();
    m_infos.erase(key);
}

void CVnDataFile::AttachDataCenter(CVnResultHub* resultHub) {
    std::lock_guard lock(m_mutex);
    m_pResultHub = resultHub;
}

int CVnDataFile::DepthLocked() const {
    const auto found = m_tempDepths.find(std::this_thread::get_id());
    return found == m_tempDepths.end() ? 0 : found->second;
}

CVnDataFile::Held CVnDataFile::HeldNow(CVnDataBlock* block, int stage) const {
    return Held{block, stage, DepthLocked(), std::this_thread::get_id()};
}

void CVnDataFile::TempBufferStart() {
    std::lock_guard lock(m_mutex);
    ++m_tempDepths[std::this_thread::get_id()];
}

int CVnDataFile::GetTempBufferDepth() const {
    std::lock_guard lock(m_mutex);
    return DepthLocked();
}

// Ends the calling writer's innermost phase: the blocks it read in it (and
// in phases inside it) are released, with those of its reading that writes
// have replaced (read in the phase or outside every phase), and the writes
// are committed. Another writer's blocks and phases stay as they are.
void CVnDataFile::TempBufferEnd() {
    std::lock_guard lock(m_mutex);
    const std::thread::id writer = std::this_thread::get_id();
    const auto open = m_tempDepths.find(writer);
    if (open == m_tempDepths.end()) return;
    const int depth = open->second;
    const auto ends = [&](const Held& held) { return held.writer == writer && held.phase >= depth; };
    std::vector<Held> blocks;
    for (auto it = m_retired.begin(); it != m_retired.end();) {
        if (ends(*it) || (it->writer == writer && it->phase == 0)) {
            blocks.push_back(*it);
            it = m_retired.erase(it);
        } else {
            ++it;
        }
    }
    {
        std::unique_lock lookup(m_lookupMutex);
        for (auto it = m_buffer.begin(); it != m_buffer.end();) {
            if (ends(it->second)) {
                blocks.push_back(it->second);
                it = m_buffer.erase(it);
                OutdateThreadLookupsLocked();
            } else {
                ++it;
            }
        }
    }
    if (--open->second == 0) m_tempDepths.erase(open);
    ReleaseLocked(std::move(blocks));
    StartCommitLocked();
}

void CVnDataFile::Clear() {
    std::lock_guard lock(m_mutex);
    ReleaseAllLocked();
    CommitLocked();
}

void CVnDataFile::ClearKeeping(const std::vector<CPathString>& kept, const std::vector<CPathString>& keptWhenRead) {
    std::set<std::string> keptKeys, keptReadKeys;
    for (const CPathString& path : kept) keptKeys.insert(path.GetKey());
    for (const CPathString& path : keptWhenRead) keptReadKeys.insert(path.GetKey());
    std::lock_guard lock(m_mutex);
    ReleaseAllLocked(keptKeys, keptReadKeys);
    StartCommitLocked();
}

bool CVnDataFile::ClearAsBuffer(const CPathString& path) {
    std::lock_guard lock(m_mutex);
    const std::string key = path.GetKey();
    std::vector<Held> blocks = std::move(m_retired);
    m_retired.clear();
    bool found = false;
    {
        std::unique_lock lookup(m_lookupMutex);
        for (auto it = m_buffer.lower_bound({key, INT_MIN}); it != m_buffer.end() && it->first.first == key;) {
            blocks.push_back(it->second);
            it = m_buffer.erase(it);
            found = true;
        }
        if (found) OutdateThreadLookupsLocked();
    }
    ReleaseLocked(std::move(blocks));
    return found;
}

void CVnDataFile::GetBufferList(std::vector<CString>& names) const {
    std::lock_guard lock(m_mutex);
    names.clear();
    for (const auto& [key, held] : m_buffer) {
        CPathString path;
        path.FromKey(key.first);
        names.push_back(path.c_str());
    }
}

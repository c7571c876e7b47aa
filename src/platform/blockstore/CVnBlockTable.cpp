#include "platform/blockstore/CVnBlockTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/afx/CodePage.h"
#include "platform/blockstore/BlockTableFiles.h"
#include "platform/hostlink/HostLink.h"
#include "platform/win32/SystemServices.h"

using namespace block_table_files;

namespace {

constexpr int kBusyTimeoutMilliseconds = 10000;

// One use of a prepared statement: a statement of the table's cache,
// reset and unbound when the use ends, or one of its own, finalised then.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_owned(true) {
        m_ok = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) == SQLITE_OK;
    }
    explicit Statement(sqlite3_stmt* cached) : m_statement(cached), m_ok(cached != nullptr), m_owned(false) {}
    ~Statement() {
        if (m_owned) {
            sqlite3_finalize(m_statement);
        } else if (m_statement) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_ok; }
    sqlite3_stmt* get() const { return m_statement; }
    bool BindBlob(int index, const void* bytes, std::size_t count) {
        // A zero-length blob is still a blob, never NULL.
        static const char nothing = 0;
        return sqlite3_bind_blob64(m_statement, index, count ? bytes : &nothing, count, SQLITE_STATIC) == SQLITE_OK;
    }
    bool BindText(int index, const std::string& text) {
        return sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
               SQLITE_OK;
    }
    std::string ColumnBytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        const int count = sqlite3_column_bytes(m_statement, column);
        return bytes && count > 0 ? std::string(bytes, static_cast<std::size_t>(count)) : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_ok = false;
    bool m_owned = true;
};

constexpr const char* kFindRow = "SELECT type, crc, payload FROM blocks WHERE key=?1";
// The row, and its payload only when it is small (8 KB at most, on the
// row's own page): typeof and length read only the record's header, so a
// large payload's overflow pages are left for the payload reader.
constexpr const char* kFindHead =
    "SELECT rowid, type, crc, typeof(payload)='blob', length(payload),"
    " CASE WHEN length(payload)<=8192 THEN payload END FROM blocks WHERE key=?1";
constexpr const char* kJournalMode = "PRAGMA main.journal_mode";
constexpr const char* kFindInfo = "SELECT type, crc, length(payload) FROM blocks WHERE key=?1";
constexpr const char* kRemoveRow = "DELETE FROM blocks WHERE key = ?1";
constexpr const char* kStoreRow = "INSERT OR REPLACE INTO blocks(key, path, type, crc, payload) VALUES(?1, ?2, ?3, ?4, ?5)";

// The steady clock's microseconds, for the short reads' deadlines.
long long MonotonicMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether processes of this host may roll back what a killed writer left
// half-done: only a job that holds its project's lock, so that no other
// writer of the project is at work.
std::atomic<bool> g_mayUndoInterruptedWrites{false};

}  // namespace

// Folding the log back into the file reads every page the log holds,
// writes it into the file and syncs the file: done by the commit that
// passes the log's limit, as by default, it holds up the writer and every
// thread waiting on it. A connection of its own does it beside the writer
// instead: the log's readers and its writer go on while it copies what was
// committed before it began, under the same synchronous writes, and a
// commit wakes it once the log holds kLogPages pages or more.
class CVnBlockTable::BackgroundCheckpoint {
public:
    static constexpr int kLogPages = 256;

    explicit BackgroundCheckpoint(const std::filesystem::path& file) : m_file(file), m_thread([this] { Run(); }) {}
    ~BackgroundCheckpoint() {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    BackgroundCheckpoint(const BackgroundCheckpoint&) = delete;
    BackgroundCheckpoint& operator=(const BackgroundCheckpoint&) = delete;

    static int OnCommit(void* context, sqlite3*, const char*, int logPages) {
        if (logPages >= kLogPages) static_cast<BackgroundCheckpoint*>(context)->Request();
        return SQLITE_OK;
    }

private:
    void Request() {
        {
            const std::lock_guard lock(m_mutex);
            m_requested = true;
        }
        m_wake.notify_one();
    }
    void Run() {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
            sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        }
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stop || m_requested; });
            if (m_stop) break;
            m_requested = false;
            lock.unlock();
            // A connection knows the file is under the log only once it has
            // read it (until then a checkpoint does nothing), and the
            // writer may hold the file while it sets the log up. Passive:
            // the checkpoint waits on nobody; what it cannot copy now, the
            // next one or the writer's close does.
            sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
        sqlite3_close_v2(db);
    }

    const std::filesystem::path m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_stop = false;
    std::thread m_thread;  // last: it starts once the rest is set
};

CVnBlockTable::CVnBlockTable() = default;

CVnBlockTable::~CVnBlockTable() { Close(); }

void CVnBlockTable::Report(const char* what) {
    ReportCode(what, m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN);
}

void CVnBlockTable::ReportCode(const char* what, int code) {
    // A file that cannot be opened or written names the system's reason,
    // a folder nobody may write ("权限不足") above all.
    const int primary = code & 0xFF;
    const bool fromSystem =
        primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY || primary == SQLITE_PERM;
    int systemError = m_db && fromSystem ? sqlite3_system_errno(m_db) : 0;
    // SQLite keeps no system error (or a later, unrelated one) for a file
    // it may not make or a journal it may not make beside it: the folder's
    // or the file's permission says.
    if (systemError != EACCES && systemError != EPERM && systemError != EROFS &&
        (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY)) {
        const std::filesystem::path folder = m_fsPath.has_parent_path() ? m_fsPath.parent_path() : ".";
        std::error_code error;
        const bool present = std::filesystem::exists(m_fsPath, error);
        if (::access(folder.c_str(), W_OK | X_OK) != 0 || (present && ::access(m_fsPath.c_str(), W_OK) != 0))
            systemError = errno;
    }
    if (systemError == EACCES || systemError == EPERM || systemError == EROFS) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": %s: %s (代码 %d): 权限不足 (%s); 请检查文件和它所在文件夹的写入权限",
                      m_path.GetString(), what, BlockTableCause(code), code,
                      win32::SystemErrorText(systemError).GetString());
        return;
    }
    if ((code & 0xFF) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": %s: 磁盘已满 (代码 %d); 请腾出磁盘空间后重新运行",
                      m_path.GetString(), what, code);
        return;
    }
    vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": %s: %s (代码 %d)", m_path.GetString(), what,
                  BlockTableCause(code), code);
}

void CVnBlockTable::SetMayUndoInterruptedWrites(bool may) { g_mayUndoInterruptedWrites = may; }

// A connection that may write rolls the journal back as it first reads the
// file; the file is then as its last finished write left it.
bool CVnBlockTable::UndoInterruptedWrite(const CString& path) {
    const std::filesystem::path fsPath = codepage::ToFsPath(path);
    if (!g_mayUndoInterruptedWrites || !BlockTableMayWrite(fsPath)) {
        vn_print_info(hostlink::kMessageError,
                      "结果文件 \"%s\" 留有一次被中断的运行未完成的写入 (\"%s-journal\"), 只读取的任务不能撤销它; "
                      "请先运行 varnel postprocess (或其他写入该项目的任务), 它会撤销这次写入",
                      path.GetString(), path.GetString());
        return false;
    }
    m_path = path;
    int code = sqlite3_open_v2(fsPath.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, kBusyTimeoutMilliseconds);
        code = sqlite3_exec(m_db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) code = sqlite3_extended_errcode(m_db);
    }
    if (code != SQLITE_OK) {
        ReportCode("不能撤销被中断的运行未完成的写入", code);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (BlockTableHasInterruptedWrite(fsPath)) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": 被中断的运行未完成的写入未能撤销", path.GetString());
        return false;
    }
    vn_print_info(hostlink::kMessageInformation,
                  "结果文件 \"%s\": 上次被中断的运行未完成的写入已撤销, 文件回到该运行之前最后一次完整写入的状态",
                  path.GetString());
    return true;
}

bool CVnBlockTable::OpenConnection(const CString& path, int flags) {
    m_path = path;
    // SQLITE_OPEN_URI here always means the immutable form of the path.
    const std::filesystem::path fsPath = codepage::ToFsPath(path);
    m_fsPath = fsPath;
    const std::string name = (flags & SQLITE_OPEN_URI) != 0 ? BlockTableImmutableUri(fsPath) : fsPath.string();
    if (sqlite3_open_v2(name.c_str(), &m_db, flags | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
        Report("不能打开");
        Close();
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMilliseconds);

    return true;
}

// Every statement executed whole is part of a write.
bool CVnBlockTable::Execute(const char* sql) {
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    ReportCode("不能写入", sqlite3_extended_errcode(m_db));
    return false;
}

bool CVnBlockTable::QueryInteger(const char* sql, long long& value) {
    Statement statement(m_db, sql);
    if (!statement.ok() || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    value = sqlite3_column_int64(statement.get(), 0);
    return true;
}

// A write-ahead log keeps every committed phase whole when the writer dies;
// where the file system cannot share its memory, a rollback journal with
// the same synchronous writes does.
void CVnBlockTable::SetDurability() {
    Statement wal(m_db, "PRAGMA journal_mode=WAL");
    const bool walSet = wal.ok() && sqlite3_step(wal.get()) == SQLITE_ROW &&
                        std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(wal.get(), 0)), "wal") == 0;
    m_wal = walSet;
    if (!walSet) Execute("PRAGMA journal_mode=DELETE");
    Execute("PRAGMA synchronous=FULL");
    if (walSet) {
        m_checkpoint = std::make_unique<BackgroundCheckpoint>(m_fsPath);
        sqlite3_wal_hook(m_db, &BackgroundCheckpoint::OnCommit, m_checkpoint.get());
    }
}

// A file made new is read by nobody before it is finished and put in place
// (the solver writes it beside the one it replaces), so what the log gives,
// readers beside the writer, is not needed. A rollback journal with the
// same synchronous writes keeps each committed phase whole as well, at half
// the writes: the pages a phase appends have nothing to journal, whereas a
// log writes every page twice (into the log, then into the file) and,
// written to without a pause, never starts over and grows to the file's
// own size.
void CVnBlockTable::SetFreshFileDurability() {
    m_wal = false;
    Execute("PRAGMA journal_mode=DELETE");
    Execute("PRAGMA synchronous=FULL");
}

bool CVnBlockTable::Create(const CString& path, ULONGLONG version) {
    Close();
    const std::filesystem::path fsPath = codepage::ToFsPath(path);
    std::error_code error;
    // A link at the name counts as a file there, whether or not it leads
    // anywhere: it is never written through.
    struct stat present {};
    if (::lstat(fsPath.c_str(), &present) == 0 || errno != ENOENT) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 已存在, 不能新建", path.GetString());
        return false;
    }
    if (BlockTableHasLinkedCompanion(fsPath, path)) return false;
    if (!OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return false;
    // Blocks run from a few bytes to megabytes: larger pages keep the trees
    // shallow and most blocks on one page.
    Execute("PRAGMA page_size=16384");
    SetFreshFileDurability();
    CString sql;
    sql.Format(
        "PRAGMA application_id=%d;"
        "BEGIN IMMEDIATE;"
        "CREATE TABLE blocks(key BLOB NOT NULL UNIQUE, path TEXT NOT NULL, type TEXT NOT NULL,"
        " crc INTEGER NOT NULL, payload BLOB NOT NULL);"
        "CREATE TABLE meta(name TEXT PRIMARY KEY, value INTEGER NOT NULL);"
        "INSERT INTO meta VALUES('version', %lld);"
        "INSERT INTO meta VALUES('store format', %d);"
        "COMMIT;",
        kApplicationId, static_cast<long long>(version), kStoreFormat);
    if (!Execute(sql.GetString())) {
        Close();
        std::filesystem::remove(fsPath, error);
        return false;
    }
    m_writable = true;
    m_version = version;
    return true;
}

bool CVnBlockTable::OpenExisting(const CString& path, bool writable, bool checkVersion, ULONGLONG version) {
    Close();
    const std::filesystem::path fsPath = codepage::ToFsPath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(fsPath, error)) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 不存在", path.GetString());
        return false;
    }
    if (std::filesystem::file_size(fsPath, error) == 0) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 是空文件", path.GetString());
        return false;
    }
    if (!HasSqliteHeader(fsPath)) {
        vn_print_info(hostlink::kMessageError, "\"%s\" 不是结果数据文件", path.GetString());
        return false;
    }
    if (BlockTableHasLinkedCompanion(fsPath, path)) return false;
    if (BlockTableHasInterruptedWrite(fsPath) && !UndoInterruptedWrite(path)) return false;
    // The marks are checked on a connection that cannot write; only a file
    // that passes is opened for writing.
    if (!OpenConnection(path, BlockTableReadOnlyFlags(fsPath)) || !CheckMarks(checkVersion, version)) {
        Close();
        return false;
    }
    const ULONGLONG foundVersion = m_version;
    Close();
    if (!writable) return OpenForQueries(path, foundVersion);
    if (!OpenConnection(path, SQLITE_OPEN_READWRITE)) return false;
    SetDurability();
    m_writable = true;
    m_version = foundVersion;
    return true;
}

// A query connection writes nothing, not even beside the file (see
// BlockTableReadOnlyFlags).
//
// Queries read the file with read calls, not through a memory map: a
// mapping is made anew for every connection, and a result block of a few
// hundred kilobytes then pays a page fault for every few pages of it, more
// than the read calls and the copy they save (measured: a 112 KB block
// read 1.5 to 1.8 times as long mapped; only 1 KB blocks read faster).
bool CVnBlockTable::OpenForQueries(const CString& path, ULONGLONG version) {
    const std::filesystem::path fsPath = codepage::ToFsPath(path);
    const int flags = BlockTableReadOnlyFlags(fsPath);
    if (!OpenConnection(path, flags)) return false;
    // Under a rollback journal a read transaction held until the next
    // commit would keep a writer from committing: queries then share short
    // ones (see BeginRead).
    m_holdReads = (flags & SQLITE_OPEN_URI) != 0 || BlockTableHeaderSaysLog(fsPath);
    m_shortReads = !m_holdReads;
    m_version = version;
    return true;
}

bool CVnBlockTable::CheckMarks(bool checkVersion, ULONGLONG version) {
    long long applicationId = 0;
    long long tables = 0;
    if (!QueryInteger("PRAGMA application_id", applicationId)) {
        Report("不能读取");
        return false;
    }
    if (applicationId != kApplicationId ||
        !QueryInteger("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN ('blocks','meta')", tables) ||
        tables != 2) {
        vn_print_info(hostlink::kMessageError, "\"%s\" 不是结果数据文件", m_path.GetString());
        return false;
    }
    long long storedVersion = 0;
    long long storeFormat = 0;
    if (!QueryInteger("SELECT value FROM meta WHERE name='version'", storedVersion) ||
        !QueryInteger("SELECT value FROM meta WHERE name='store format'", storeFormat)) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 缺少版本信息", m_path.GetString());
        return false;
    }
    if (storeFormat != kStoreFormat) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 的存储格式 %lld 不受支持", m_path.GetString(), storeFormat);
        return false;
    }
    if (checkVersion && static_cast<ULONGLONG>(storedVersion) != version) {
        vn_print_info(hostlink::kMessageError, "结果文件 \"%s\" 的版本 %lld 与所需版本 %llu 不符", m_path.GetString(),
                      storedVersion, static_cast<unsigned long long>(version));
        return false;
    }
    m_version = static_cast<ULONGLONG>(storedVersion);
    return true;
}

sqlite3_stmt* CVnBlockTable::Cached(const char* sql) {
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement && sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    return statement;
}

void CVnBlockTable::Close() {
    if (!m_db) return;
    CloseReader();
    for (auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
    m_statements.clear();
    Commit();
    // Its connection would keep the log in use.
    if (m_checkpoint) sqlite3_wal_hook(m_db, nullptr, nullptr);
    m_checkpoint.reset();
    if (m_writable) LeaveWithoutLog();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (!m_writable) FoldBackLog(m_fsPath);
    m_writable = false;
    m_holdReads = true;
    m_shortReads = false;
    m_wal = false;
    m_inTransaction = false;
    m_readTransaction = false;
    m_pendingBytes = 0;
}

// Queries share one read transaction until the next commit: taking the
// file's lock for every statement would cost more than the look-up itself
// (1 KB blocks read 2.4 times as long). Under the write-ahead log it never
// keeps a writer waiting. Under a rollback journal its shared lock keeps a
// writer from committing: there a read transaction lasts
// kShortReadMicroseconds at most, the first query after it ends it and
// starts the next, and the data file's idle-read closer ends it when no
// query comes. A writer that waits for it holds the lock that keeps new
// readers out, so that readers one after another cannot starve it. A
// writer's queries share one too between its phases, under the write-ahead
// log only, where a reader holds no lock that another connection waits on;
// its next write ends it (BeginIfNeeded), and inside a phase its queries
// run in the phase's transaction.
void CVnBlockTable::BeginRead() {
    if (HoldsShortRead() && MonotonicMicroseconds() >= m_shortReadEnds) EndRead();
    if (m_readTransaction || m_inTransaction || (!m_holdReads && !m_shortReads) || (m_writable && !m_wal)) return;
    m_readTransaction = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (m_holdReads) return;
    m_shortReadEnds = MonotonicMicroseconds() + kShortReadMicroseconds;
    m_shortReadUnchecked = m_readTransaction;
}

// While a short read holds the file under a rollback journal, no writer
// can commit: every query sees every commit made before it, as a query
// reading on its own did. A writer may have put the file under a log
// before the read began, where it commits beside readers: a read held
// then would not see them, so the connection's queries read on their own
// again, the first query that found the log included.
bool CVnBlockTable::KeepsShortRead() {
    if (!HoldsShortRead()) return false;
    if (!m_shortReadUnchecked) return true;
    m_shortReadUnchecked = false;
    if (!UnderLog()) return true;
    m_shortReads = false;
    EndRead();
    return false;
}

// Anything but the rollback journal the file was found under counts as a
// log, a mode that cannot be read too.
bool CVnBlockTable::UnderLog() {
    Statement mode(Cached(kJournalMode));
    return !mode.ok() || sqlite3_step(mode.get()) != SQLITE_ROW || mode.ColumnBytes(0) != "delete";
}

bool CVnBlockTable::EndShortReadIfDue() {
    if (!HoldsShortRead()) return true;
    if (MonotonicMicroseconds() < m_shortReadEnds) return false;
    EndRead();
    return true;
}

void CVnBlockTable::EndRead() {
    if (!m_readTransaction) return;
    CloseReader();
    // Ending a read loses nothing: a failure here is no failed save.
    m_readTransaction = false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<CVnBlockTable::Row> CVnBlockTable::Find(const std::string& key, bool& failed, std::vector<BYTE> buffer) {
    failed = false;
    BeginRead();
    Statement statement(Cached(kFindHead));
    if (!statement.ok() || !statement.BindBlob(1, key.data(), key.size())) {
        Report("不能读取");
        failed = true;
        return std::nullopt;
    }
    const int step = sqlite3_step(statement.get());
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) {
        Report("不能读取");
        failed = true;
        return std::nullopt;
    }
    Row row;
    // Kept at its size: the incremental reader overwrites it, and clearing
    // it first would have every read fill the whole payload with zeros.
    row.payload = std::move(buffer);
    row.type = CString(statement.ColumnBytes(1));
    row.crc = static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 2));
    if (sqlite3_column_type(statement.get(), 5) != SQLITE_NULL) {
        // A small payload: one copy from the row is all it costs.
        const auto* payload = static_cast<const BYTE*>(sqlite3_column_blob(statement.get(), 5));
        const int count = sqlite3_column_bytes(statement.get(), 5);
        if (payload && count > 0) {
            row.payload.assign(payload, payload + count);
        } else {
            row.payload.clear();
        }
        return row;
    }
    const bool isBlob = sqlite3_column_int(statement.get(), 3) != 0;
    const sqlite3_int64 rowid = sqlite3_column_int64(statement.get(), 0);
    const sqlite3_int64 count = sqlite3_column_int64(statement.get(), 4);
    if (isBlob && ReadPayload(rowid, count, row.payload)) return row;
    // A payload some other program stored as another type, or one the
    // incremental reader refused: the row's own column converts it.
    return FindConverted(key, std::move(row), failed);
}

// The payload's bytes go from the file's pages straight into the one buffer
// the block is read from; SQLite makes no copy of its own on the way.
bool CVnBlockTable::ReadPayload(long long rowid, long long count, std::vector<BYTE>& payload) {
    if (count < 0 || count > std::numeric_limits<int>::max()) return false;
    if (!m_payloadReader || sqlite3_blob_reopen(m_payloadReader, rowid) != SQLITE_OK) {
        CloseReader();
        if (sqlite3_blob_open(m_db, "main", "blocks", "payload", rowid, 0, &m_payloadReader) != SQLITE_OK) {
            CloseReader();
            return false;
        }
    }
    const bool whole = sqlite3_blob_bytes(m_payloadReader) == count;
    payload.resize(static_cast<std::size_t>(count));
    const bool read = whole && (count == 0 || sqlite3_blob_read(m_payloadReader, payload.data(),
                                                                static_cast<int>(count), 0) == SQLITE_OK);
    // Outside a transaction an open reader would hold one of its own.
    if (!read || !(m_readTransaction || m_inTransaction)) CloseReader();
    return read;
}

void CVnBlockTable::CloseReader() {
    sqlite3_blob_close(m_payloadReader);
    m_payloadReader = nullptr;
}

std::optional<CVnBlockTable::Row> CVnBlockTable::FindConverted(const std::string& key, Row row, bool& failed) {
    Statement statement(Cached(kFindRow));
    const int step = statement.ok() && statement.BindBlob(1, key.data(), key.size()) ? sqlite3_step(statement.get())
                                                                                       : SQLITE_ERROR;
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) {
        Report("不能读取");
        failed = true;
        return std::nullopt;
    }
    const auto* payload = static_cast<const BYTE*>(sqlite3_column_blob(statement.get(), 2));
    const int count = sqlite3_column_bytes(statement.get(), 2);
    row.payload.clear();
    if (payload && count > 0) row.payload.assign(payload, payload + count);
    return row;
}

std::optional<VnData::DataBlockBaseInfo> CVnBlockTable::FindInfo(const std::string& key, bool& failed) {
    failed = false;
    BeginRead();
    Statement statement(Cached(kFindInfo));
    if (!statement.ok() || !statement.BindBlob(1, key.data(), key.size())) {
        Report("不能读取");
        failed = true;
        return std::nullopt;
    }
    const int step = sqlite3_step(statement.get());
    if (step != SQLITE_ROW) {
        if (step != SQLITE_DONE) {
            Report("不能读取");
            failed = true;
        }
        return std::nullopt;
    }
    CPathString path;
    path.FromKey(key);
    return VnData::DataBlockBaseInfo(path, CString(statement.ColumnBytes(0)),
                                     static_cast<ULONGLONG>(sqlite3_column_int64(statement.get(), 2)),
                                     static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 1)));
}

bool CVnBlockTable::BeginIfNeeded() {
    if (m_inTransaction) return true;
    // The write starts from the file as it is now, not from the snapshot
    // the reads shared.
    EndRead();
    if (!Execute("BEGIN IMMEDIATE")) return false;
    m_inTransaction = true;
    return true;
}

bool CVnBlockTable::Store(const std::string& key, const CString& pathText, const CString& type, std::uint32_t crc,
                          const std::vector<BYTE>& payload) {
    if (!m_writable || !BeginIfNeeded()) return false;
    Statement statement(Cached(kStoreRow));
    const std::string utf8Path = codepage::GbkToUtf8(pathText.str());
    const bool bound = statement.ok() && statement.BindBlob(1, key.data(), key.size()) &&
                       statement.BindText(2, utf8Path) &&
                       statement.BindText(3, type.str()) &&
                       sqlite3_bind_int64(statement.get(), 4, crc) == SQLITE_OK &&
                       statement.BindBlob(5, payload.data(), payload.size());
    if (!bound || sqlite3_step(statement.get()) != SQLITE_DONE) {
        Report("不能写入");
        // Some failures (a full disk, for one) roll the whole phase back:
        // its earlier blocks are lost too, and that must not pass unsaid.
        if (sqlite3_get_autocommit(m_db)) {
            m_inTransaction = false;
            m_pendingBytes = 0;
            vn_print_info(hostlink::kMessageError, "结果文件 \"%s\": 本阶段已写入的结果块均未保存", m_path.GetString());
        }
        return false;
    }
    m_pendingBytes += payload.size();
    m_bytesSinceWriteback += payload.size();
    if (m_wal && m_bytesSinceWriteback >= kWritebackBytes) {
        StartLogWriteback();
        m_bytesSinceWriteback = 0;
    }
    return true;
}

// The log pages a phase has already written (those its page cache could
// not hold) start on their way to the disk while the phase goes on, so
// that the commit's sync, which the checks' threads wait for, finds most of
// them there. The log holds no lock of the store's, so a descriptor of its
// own opened and closed here disturbs none.
void CVnBlockTable::StartLogWriteback() const {
    const int descriptor = ::open((m_fsPath.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(descriptor);
}

bool CVnBlockTable::Remove(const std::string& key) {
    if (!m_writable || !BeginIfNeeded()) return false;
    Statement statement(Cached(kRemoveRow));
    if (!statement.ok() || !statement.BindBlob(1, key.data(), key.size()) ||
        sqlite3_step(statement.get()) != SQLITE_DONE) {
        Report("不能删除");
        return false;
    }
    return true;
}

std::vector<VnData::DataBlockBaseInfo> CVnBlockTable::List(const std::string& prefix) {
    std::vector<VnData::DataBlockBaseInfo> rows;
    BeginRead();
    // Keys below the prefix lie between it and the same bytes with the last
    // 0 byte raised to 1.
    std::string upper = prefix;
    const bool bounded = !upper.empty();
    if (bounded) upper.back() = '\x01';
    Statement statement(m_db, bounded ? "SELECT key, type, crc, length(payload) FROM blocks WHERE key>=?1 AND key<?2 "
                                        "ORDER BY key"
                                      : "SELECT key, type, crc, length(payload) FROM blocks ORDER BY key");
    if (!statement.ok() || (bounded && (!statement.BindBlob(1, prefix.data(), prefix.size()) ||
                                        !statement.BindBlob(2, upper.data(), upper.size())))) {
        Report("不能列出");
        return rows;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        CPathString path;
        if (!path.FromKey(statement.ColumnBytes(0))) continue;
        rows.emplace_back(path, CString(statement.ColumnBytes(1)),
                          static_cast<ULONGLONG>(sqlite3_column_int64(statement.get(), 3)),
                          static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 2)));
    }
    if (step != SQLITE_DONE) Report("不能列出");
    return rows;
}

// A writer that closes its file as its last connection folds the log back
// into the file and goes back to a rollback journal, which removes "-wal"
// and "-shm": readers then need nothing beside the file. Where another
// connection still reads, the log stays and the next writer folds it in.
void CVnBlockTable::LeaveWithoutLog() {
    sqlite3_busy_timeout(m_db, 0);
    sqlite3_exec(m_db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

// A reader that found the file under a rollback journal may meet a log a
// writer made meanwhile, and cannot remove it itself; when the log is still
// there at its close and no connection uses it, a connection that may write
// folds it back, so that no log stays beside a file nobody writes.
void CVnBlockTable::FoldBackLog(const std::filesystem::path& fsPath) {
    if (!std::filesystem::exists(fsPath.string() + "-wal") || !BlockTableMayWrite(fsPath)) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(fsPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
}

bool CVnBlockTable::Commit() {
    CloseReader();
    if (m_readTransaction) {
        EndRead();
        return true;
    }
    if (!m_inTransaction) return true;
    m_inTransaction = false;
    m_pendingBytes = 0;
    if (Execute("COMMIT")) return true;
    // A commit that failed may have rolled the phase back itself (a full
    // disk does): a rollback then would only add an error of its own after
    // the real one.
    if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// The record is an "actions" table beside the blocks, held actions with
// their stage and the left-out ones as a text alone, and the "complete"
// mark in "meta"; both texts in UTF-8, as the paths, for viewers. It goes
// into the phase's transaction, so that it is committed with the last
// blocks or not at all.
bool CVnBlockTable::MarkComplete(const std::vector<Action>& held, const std::vector<CString>& leftOut,
                                 std::optional<std::uint64_t> source) {
    if (!m_writable || !BeginIfNeeded()) return false;
    if (!Execute("CREATE TABLE IF NOT EXISTS actions(position INTEGER PRIMARY KEY, stage TEXT NOT NULL,"
                 " name TEXT NOT NULL, held INTEGER NOT NULL);"
                 "DELETE FROM actions;"
                 "DELETE FROM meta WHERE name='source';"
                 "INSERT OR REPLACE INTO meta VALUES('complete', 1);"))
        return false;
    // The digest's 64 bits as SQLite's signed integer.
    if (source) {
        const std::string record =
            "INSERT INTO meta VALUES('source', " + std::to_string(static_cast<long long>(*source)) + ");";
        if (!Execute(record.c_str())) return false;
    }
    Statement insert(m_db, "INSERT INTO actions(stage, name, held) VALUES(?1, ?2, ?3)");
    const auto add = [&](const CString& stage, const CString& name, bool isHeld) {
        const std::string utf8Stage = codepage::GbkToUtf8(stage.str());
        const std::string utf8Name = codepage::GbkToUtf8(name.str());
        const bool done = insert.ok() && insert.BindText(1, utf8Stage) && insert.BindText(2, utf8Name) &&
                          sqlite3_bind_int(insert.get(), 3, isHeld ? 1 : 0) == SQLITE_OK &&
                          sqlite3_step(insert.get()) == SQLITE_DONE;
        if (insert.ok()) sqlite3_reset(insert.get());
        return done;
    };
    for (const Action& action : held) {
        if (!add(action.stage, action.name, true)) {
            Report("不能写入");
            return false;
        }
    }
    for (const CString& text : leftOut) {
        if (!add(CString(), text, false)) {
            Report("不能写入");
            return false;
        }
    }
    return true;
}

bool CVnBlockTable::ReadCompletion(Completion& completion) {
    completion = Completion();
    BeginRead();
    long long complete = 0;
    long long tables = 0;
    if (!QueryInteger("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='actions'", tables)) {
        Report("不能读取");
        return false;
    }
    if (!QueryInteger("SELECT value FROM meta WHERE name='complete'", complete) || tables == 0) return true;
    Statement rows(m_db, "SELECT stage, name, held FROM actions ORDER BY position");
    int step = SQLITE_ROW;
    while (rows.ok() && (step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const CString stage(codepage::Utf8ToGbk(rows.ColumnBytes(0)));
        const CString name(codepage::Utf8ToGbk(rows.ColumnBytes(1)));
        if (sqlite3_column_int(rows.get(), 2) != 0) {
            completion.held.push_back({stage, name});
        } else {
            completion.leftOut.push_back(name);
        }
    }
    if (!rows.ok() || step != SQLITE_DONE) {
        Report("不能读取");
        return false;
    }
    long long source = 0;
    if (QueryInteger("SELECT value FROM meta WHERE name='source'", source))
        completion.source = static_cast<std::uint64_t>(source);
    completion.complete = complete == 1;
    return true;
}

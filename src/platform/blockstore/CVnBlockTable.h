#pragma once
// The SQLite side of the result data file: one connection, the "blocks" and
// "meta" tables, and the write transaction of the current phase or the read
// transaction its queries share. The data
// file serialises every call; this class holds no lock of its own.
//
// Every failure is reported through the host's messages and answered with
// false or an empty result; nothing here throws.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"
#include "platform/blockstore/DataBlockBaseInfo.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

class CVnBlockTable {
public:
    // One stored row.
    struct Row {
        CString type;
        std::uint32_t crc = 0;
        std::vector<BYTE> payload;
    };

    // One action a completed write holds: a stage and a case of it.
    struct Action {
        CString stage;
        CString name;
        bool operator==(const Action&) const = default;
    };
    // What the writer of a file recorded when it finished: whether it ran
    // to its end, the actions it holds and, in its own words, what it left
    // out. A file without the record was never finished.
    struct Completion {
        bool complete = false;
        std::vector<Action> held;
        std::vector<CString> leftOut;
        // The digest of what the file was made from (the writer's own
        // measure); nothing when the writer recorded none.
        std::optional<std::uint64_t> source;
    };

    // The marks that make a file a result data file of this store.
    static constexpr std::int32_t kApplicationId = 0x566E5246;  // "VnRF"
    static constexpr int kStoreFormat = 1;

    CVnBlockTable();
    ~CVnBlockTable();
    CVnBlockTable(const CVnBlockTable&) = delete;
    CVnBlockTable& operator=(const CVnBlockTable&) = delete;

    // Whether the process may roll back the write a killed writer left in a
    // rollback journal: set by a job that holds its project's lock. A file
    // with such a journal opens, for a process that may, once the write is
    // undone (said as information); for any other it is refused, naming the
    // job to run.
    static void SetMayUndoInterruptedWrites(bool may);

    // A new file; refuses a path where anything exists.
    bool Create(const CString& path, ULONGLONG version);
    // An existing result data file of the version (any version when
    // checkVersion is false); an empty, foreign or damaged file is refused
    // before anything is written to it.
    bool OpenExisting(const CString& path, bool writable, bool checkVersion, ULONGLONG version);
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    bool IsWritable() const { return m_writable; }
    ULONGLONG GetVersion() const { return m_version; }

    // Nothing when no row has the key; a failed query reports and also
    // gives nothing, with failed set. The payload is read into the storage
    // of the buffer handed in, so that a caller that hands back the last
    // row's payload reads the next one without allocating.
    std::optional<Row> Find(const std::string& key, bool& failed, std::vector<BYTE> buffer = {});
    std::optional<VnData::DataBlockBaseInfo> FindInfo(const std::string& key, bool& failed);
    bool Store(const std::string& key, const CString& pathText, const CString& type, std::uint32_t crc,
               const std::vector<BYTE>& payload);
    // Deletes the row of the key; true also when there was none.
    bool Remove(const std::string& key);
    // The rows whose key starts with the prefix, in key order.
    std::vector<VnData::DataBlockBaseInfo> List(const std::string& prefix);

    // Records, in the phase's transaction, that the file is whole, with its
    // actions; a file is marked once.
    bool MarkComplete(const std::vector<Action>& held, const std::vector<CString>& leftOut,
                      std::optional<std::uint64_t> source = std::nullopt);
    // False, reported, when the record cannot be read; a file without one
    // reads as not complete.
    bool ReadCompletion(Completion& completion);

    // Writes go into the phase's transaction, queries into a read
    // transaction; Commit ends either.
    bool Commit();
    // Whether writes are waiting in the phase's transaction.
    bool InWriteTransaction() const { return m_inTransaction; }

    // How long a query connection under a rollback journal keeps one read
    // transaction for the queries that follow (see BeginRead).
    static constexpr long kShortReadMicroseconds = 2000;
    // After a query: whether a short read stays open (see KeepsShortRead in
    // the source).
    bool KeepsShortRead();
    // Ends a short read that has lasted its time; true when none is left
    // open, false when the one open has time left.
    bool EndShortReadIfDue();
    // The payload bytes written since the last commit.
    ULONGLONG GetPendingBytes() const { return m_pendingBytes; }

private:
    bool OpenConnection(const CString& path, int flags);
    bool Execute(const char* sql);
    bool CheckMarks(bool checkVersion, ULONGLONG version);
    bool QueryInteger(const char* sql, long long& value);
    void SetDurability();
    void SetFreshFileDurability();
    bool BeginIfNeeded();
    void BeginRead();
    bool HoldsShortRead() const { return m_readTransaction && !m_holdReads; }
    bool UnderLog();
    void EndRead();
    bool OpenForQueries(const CString& path, ULONGLONG version);
    bool UndoInterruptedWrite(const CString& path);
    void Report(const char* what);
    void ReportCode(const char* what, int code);
    // Leaves a file that was written with no log beside it, so that a
    // reader needs nothing but the file.
    void LeaveWithoutLog();
    // Called from Close, which may run while the process ends: it takes the
    // path already converted.
    static void FoldBackLog(const std::filesystem::path& fsPath);
    // Payload bytes stored after which the log's written pages are sent on
    // their way to the disk.
    static constexpr ULONGLONG kWritebackBytes = 8ull << 20;
    void StartLogWriteback() const;
    bool ReadPayload(long long rowid, long long count, std::vector<BYTE>& payload);
    std::optional<Row> FindConverted(const std::string& key, Row row, bool& failed);
    void CloseReader();
    // The prepared statement of a text that lives as long as the program.
    sqlite3_stmt* Cached(const char* sql);

    sqlite3* m_db = nullptr;
    std::map<const char*, sqlite3_stmt*> m_statements;
    // The payload reader of the read transaction, moved from row to row.
    sqlite3_blob* m_payloadReader = nullptr;
    CString m_path;
    std::filesystem::path m_fsPath;
    bool m_writable = false;
    bool m_inTransaction = false;
    bool m_readTransaction = false;
    // Whether queries share short reads (a query connection under a
    // rollback journal, until it meets a log), when the one open ends
    // (monotonic microseconds) and whether it is yet to be checked for a
    // log.
    bool m_shortReads = false;
    long long m_shortReadEnds = 0;
    bool m_shortReadUnchecked = false;
    // Whether queries share one read transaction until the next commit.
    bool m_holdReads = true;
    // Whether the file is under the write-ahead log.
    bool m_wal = false;
    // A writer's log is folded back into the file by a connection of its
    // own on a thread of its own, so that a commit only appends to the log.
    class BackgroundCheckpoint;
    std::unique_ptr<BackgroundCheckpoint> m_checkpoint;
    ULONGLONG m_pendingBytes = 0;
    ULONGLONG m_bytesSinceWriteback = 0;
    ULONGLONG m_version = 0;
};

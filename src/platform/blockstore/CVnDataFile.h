#pragma once
// The analysis result data file: typed blocks under paths, kept in an
// SQLite database (see CVnBlockTable).
//
// Modes: 0 serves queries and never writes; 2 serves a calculation that
// writes. Open with the create flag makes a new file and refuses an
// existing one; without it the file must exist and carry the version.
//
// The file keeps one object per (path, stage) for every thread: a block
// read, or handed over by a mode-1 write, stays in the file's buffer until
// it is released (Clear, ClearAsBuffer, the end of the temporary phase it
// was read in, Close). Each release first calls the block's OnPreDelete
// with the attached post-processor and the block's stage. A buffered block
// whose path is written again lives on until the next release, so that a
// caller holding it is not left with a dangling pointer.
//
// Writes of a phase form one transaction, committed at TempBufferEnd,
// Clear, Close, and whenever more than 32 MB are pending; a writer that
// dies mid-phase leaves every committed block readable. Close and Clear
// return once their commit is done; the others, and the stores handed
// over by WriteEncodedMeanwhile, run on a thread of their own while the
// caller goes on, one at a time, and the file's next use of its table
// waits for them, so that the table takes the same statements in the same
// order. A commit or store that fails there is reported and counted by the
// time Close or Clear returns, and the file is then never marked complete.
//
// A read of a buffered block, and, while the file is open for writing, a
// read or a description of a path already found empty or already described,
// is answered from memory without the file's own lock and without building
// the path's key: the checks' worker threads ask for blocks by the
// thousand, most of them for paths where nothing is stored. Each thread
// keeps what it has looked up in a cache of its own, read with no lock at
// all; the file counts every block it takes out of its buffer and every
// absence it forgets, and a thread whose cache is older than that count
// empties it and asks the shared buffer again.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/afx/afxtypes.h"
#include "platform/blockstore/CPathString.h"
#include "platform/blockstore/CVnBlockTable.h"
#include "platform/blockstore/DataBlockBaseInfo.h"

class CVnDataBlock;
class CVnResultHub;
class IdleReadCloser;

class CVnDataFile {
public:
    enum OpenMode { modeQuery = 0, modeCalculate = 2 };
    enum OpenFlag { flagNone = 0, flagCreate = 1 };
    enum WriteMode { writeCopy = 0, writeTake = 1 };
    // Pending payload bytes past which the phase's transaction is committed.
    static constexpr ULONGLONG kCommitBytes = 32ull << 20;

    CVnDataFile();
    virtual ~CVnDataFile();
    // A file is one connection and one buffer: it is never copied.
    CVnDataFile(const CVnDataFile&) = delete;
    CVnDataFile& operator=(const CVnDataFile&) = delete;

    // 1 on success, 0 with a message. Open accepts any version of an
    // existing file and stamps a new one with version 0.
    int Open(const CString& path, int mode, int flag = flagNone);
    int OpenEx(const CString& path, int mode, ULONGLONG version, int flag = flagNone);
    bool IsOpen() const;
    void Close();
    // Deletes the file with its "-wal" and "-shm" companions; true when none
    // of them is left.
    static bool Remove(const CString& path);
    // Puts a finished file, closed, in the place of the file at target in
    // one step, the target's own companions removed first, since a log left
    // beside the old file would be replayed onto the new one. The folder is
    // synced, so that the new file is in place once this answers true; on
    // false, reported, the file at target is as it was.
    // A read-only target (no write permission bit) is refused, naming it.
    static bool ReplaceFile(const CString& finished, const CString& target);
    // Whether this process may roll back a write that a killed writer left
    // unfinished (see CVnBlockTable): true for a job holding its project's
    // lock.
    static void SetMayUndoInterruptedWrites(bool may);

    using Action = CVnBlockTable::Action;
    using Completion = CVnBlockTable::Completion;
    // Records, with the phase's last blocks, that the file is whole and
    // which actions it holds and which its writer left out. Nonzero on
    // success; refused, reported, once a phase of this opening failed to
    // commit, since the file then lacks its blocks.
    int MarkComplete(const std::vector<Action>& held, const std::vector<CString>& leftOut,
                     std::optional<std::uint64_t> source = std::nullopt);
    // The record; false, reported, when it cannot be read. A file written
    // without one reads as not complete.
    bool ReadCompletion(Completion& completion);

    // The block at the path, created by its type's factory and read, or
    // null: quietly when nothing is stored there, with an error naming the
    // block and the file when the type is unknown or the bytes are damaged
    // (a checksum that does not match, a record that does not read whole),
    // so that the job that reads it fails. The file keeps the block.
    CVnDataBlock* ReadResult(const CPathString& path, int stage = -1);
    // How many blocks the files of this process have refused so far, so
    // that a job can tell whether what it read was whole.
    static int GetRefusedBlockCount();
    // How many block writes and phase commits the files of this process
    // have failed so far (each reported), so that a job can tell whether
    // all it calculated was stored.
    static int GetFailedWriteCount();
    CVnDataBlock* ReadResult(const std::string& pathText, int stage = -1);
    // Null exactly when no block is stored at the path.
    std::unique_ptr<VnData::DataBlockBaseInfo> GetBlockInfo(const CPathString& path);
    // The blocks whose path begins with the prefix's fields, in key order.
    std::vector<VnData::DataBlockBaseInfo> GetBlockList(const CPathString& prefix);

    // Nonzero on success. Mode 0 stores the block's bytes and leaves the
    // block with the caller; mode 1 also takes the block into the buffer,
    // and a refused write leaves it with the caller.
    int WriteResult(const CPathString& path, CVnDataBlock* block, int mode);

    // A block's stored form, made apart from any file, so that a writer
    // with many blocks can make them on several threads and store them in
    // its own order.
    struct EncodedBlock {
        std::string key;
        CString pathText;
        CString type;
        std::uint32_t crc = 0;
        std::vector<BYTE> payload;
    };
    // False, with a message, as WriteResult refuses the block or its path.
    static bool Encode(const CPathString& path, const CVnDataBlock& block, EncodedBlock& encoded);
    // Stores the encoded block as WriteResult stores a block: in mode 0, or
    // with `taken`, the block it was made from, in mode 1.
    int WriteEncoded(const EncodedBlock& encoded, CVnDataBlock* taken = nullptr);
    // Stores it as WriteEncoded does, on the thread of the file's commits
    // while the caller goes on: nonzero once handed over (refused,
    // reported, where WriteEncoded refuses before storing). A block taken
    // is in the buffer at once, so that a read finds it without waiting
    // for the store; a store that fails then is counted and reported.
    int WriteEncodedMeanwhile(EncodedBlock&& encoded, CVnDataBlock* taken = nullptr);

    // Deletes the block stored at the path, so that a result that no longer
    // exists does not outlive the run that dropped it. Nonzero on success,
    // also when nothing was stored there.
    int RemoveResult(const CPathString& path);

    void AttachDataCenter(CVnResultHub* resultHub);
    // Temporary phases are counted per writer (the calling thread): a
    // phase's end releases the blocks that writer read in it, also those
    // that writes have replaced since, never another writer's.
    void TempBufferStart();
    void TempBufferEnd();
    // How many temporary phases the calling thread has open; 0 outside
    // every phase.
    int GetTempBufferDepth() const;
    void Clear();
    // Clear, but the buffered blocks of the kept paths (every stage) stay,
    // and so do those of the kept-when-read paths that were read from the
    // file: a block a writer handed over goes, and is read from the file
    // when next asked for, so that a later reader gets the stored bytes.
    void ClearKeeping(const std::vector<CPathString>& kept, const std::vector<CPathString>& keptWhenRead = {});
    // Released blocks are freed on other threads while the releasing
    // thread goes on: this returns once every block released so far is
    // freed (Close waits for them too).
    void WaitForFrees() const;
    // Frees a block the file never held, which nothing refers to any more,
    // as released blocks are freed: on other threads while the caller goes
    // on.
    void FreeMeanwhile(std::unique_ptr<CVnDataBlock> block);
    // Releases the buffered blocks of the path (every stage); true when
    // there was one.
    bool ClearAsBuffer(const CPathString& path);
    // The full texts of the buffered blocks' paths.
    void GetBufferList(std::vector<CString>& names) const;

    const CString& GetFilePath() const { return m_strPath; }

private:
    struct Held {
        CVnDataBlock* block = nullptr;
        int stage = -1;
        int phase = 0;  // the reader's temporary-phase depth when read
        std::thread::id writer;  // the thread that read it
        bool decoded = false;    // made from the stored bytes, not handed over
    };
    using BufferKey = std::pair<std::string, int>;
    // A path and stage looked up without their key being built.
    struct PathProbe {
        const CPathString& path;
        int stage;
    };
    // Orders keys, and keys against paths, as the keys' bytes order.
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const std::string& a, const std::string& b) const { return a < b; }
        bool operator()(const std::string& key, const CPathString& path) const;
        bool operator()(const CPathString& path, const std::string& key) const;
        bool operator()(const BufferKey& a, const BufferKey& b) const { return a < b; }
        bool operator()(const BufferKey& key, const PathProbe& probe) const;
        bool operator()(const PathProbe& probe, const BufferKey& key) const;
    };

    int OpenWith(const CString& path, int mode, std::optional<ULONGLONG> version, int flag);
    CVnDataBlock* ReadLocked(const CPathString& path, int stage);
    // The buffered block of the path and stage, or null with known set
    // where the path is known to hold nothing; taken under the shared lock.
    CVnDataBlock* FindBuffered(const CPathString& path, int stage, bool& known) const;
    // Whether a path found empty stays empty until this file writes it:
    // while this connection writes, no other does.
    bool RemembersAbsence() const { return m_table.IsWritable(); }
    CVnDataBlock* MakeBlock(const CPathString& path, CVnBlockTable::Row row);
    // After a query: a short read it left open is ended when it is due.
    void ArmReadCloserLocked();
    // The closer's work, on its thread: false while the file is in use or
    // its read has time left.
    bool CloseIdleRead();
    void RetireLocked(const std::string& key, const CVnDataBlock* keep);
    // Whether the file takes writes; false with a message naming the block.
    bool WritableLocked(const CString& pathText) const;
    // Stores the row and, when a block is taken, buffers it; false when the
    // store refuses the row.
    bool StoreLocked(const EncodedBlock& encoded, CVnDataBlock* taken);
    // Takes the blocks out of the buffer first, so that an OnPreDelete
    // which reaches the file again finds a consistent buffer.
    void ReleaseLocked(std::vector<Held> blocks);
    // Frees released blocks, which nothing refers to any more, on other
    // threads while the caller goes on; at once when the process may use
    // one thread only.
    void FreeReleased(std::vector<CVnDataBlock*> released);

    // Releases every buffered block but those of the kept keys and the
    // decoded ones of the kept-when-read keys.
    void ReleaseAllLocked(const std::set<std::string>& keptKeys = {}, const std::set<std::string>& keptWhenRead = {});
    // Commits and waits for the commit.
    void CommitLocked();
    // Hands the phase's commit to a thread of its own (see Writing in the
    // source); a file with no writes pending commits at once.
    void StartCommitLocked();
    // Waits for the commit or store handed over last; every use of the
    // table but its open and writable marks comes after this.
    void AwaitWritingLocked();
    // A commit, or a store handed over, that failed: counted, reported,
    // and the file not marked complete after it. On the writing thread.
    void NoteFailedCommit();
    void NoteFailedStore(const CString& pathText);
    // After a write or a commit that failed, the phase may have been rolled
    // back: every path found empty or described is asked again.
    void ForgetAbsences();
    // Forgets what is remembered of the key's path; under m_lookupMutex.
    void ForgetPathLocked(const std::string& key);
    // What the calling thread has looked up in this file, emptied first
    // when the file has since taken a block or an absence away.
    struct ThreadLookups;
    ThreadLookups& LookupsOfThisThread() const;
    // Empties the thread's cache when it is out of date; under
    // m_lookupMutex, shared at least.
    void SyncLookups(ThreadLookups& mine) const;
    // Called, under m_lookupMutex held exclusive, whenever a block leaves
    // m_buffer or a key leaves m_absent: the threads' caches are then out
    // of date. Adding to either leaves them valid.
    void OutdateThreadLookupsLocked() { m_lookupGeneration.fetch_add(1, std::memory_order_release); }
    int DepthLocked() const;
    Held HeldNow(CVnDataBlock* block, int stage) const;

    // The tasks freeing released blocks; the thread library stays out of
    // this header.
    struct Freeing;
    std::unique_ptr<Freeing> m_freeing;
    // The commit or store running on its own thread, if any.
    struct Writing;
    std::unique_ptr<Writing> m_writing;
    // Whether a commit, or a store handed over, of this opening failed;
    // written by the writing thread before the wait for it returns.
    bool m_writeFailed = false;
    mutable std::recursive_mutex m_mutex;
    // Guards m_buffer and m_absent against the readers that look them up
    // without m_mutex: they change only under both, this one exclusive,
    // and never while a block is released.
    mutable std::shared_mutex m_lookupMutex;
    // Names this file in the threads' caches: never reused, unlike the
    // file's address.
    const std::uint64_t m_lookupSerial;
    std::atomic<std::uint64_t> m_lookupGeneration{0};
    CVnBlockTable m_table;
    CString m_strPath;
    int m_nMode = modeQuery;
    CVnResultHub* m_pResultHub = nullptr;
    std::map<std::thread::id, int> m_tempDepths;  // writers with a phase open
    std::map<BufferKey, Held, KeyLess> m_buffer;
    // The keys of the paths found empty, and the descriptions of the blocks
    // found, while the file is open for writing; a write or a removal of
    // the path takes its key out of both.
    std::set<std::string, KeyLess> m_absent;
    std::map<std::string, VnData::DataBlockBaseInfo, KeyLess> m_infos;
    std::vector<Held> m_retired;
    // The storage the last block was read from, kept for the next: a
    // result block runs to hundreds of kilobytes, and fresh memory of that
    // size costs a page fault per page on every read.
    std::vector<BYTE> m_readBuffer;
    // Ends the short read a query left open once it is due; last, so that
    // its thread ends before what it reaches.
    std::unique_ptr<IdleReadCloser> m_readCloser;
};

/*
 * Exercises the result file through its public calls: storing and reading blocks, sharing a file
 * between a reader and a writer, refusing foreign or damaged files, and removing a file. Most
 * tests start from a small file that the fixture writes and closes, then open it again with a
 * fresh CVnDataFile, so that what they read comes from the disk and not from objects the writer
 * held. Damage is done behind the class's back, through raw SQLite access or plain byte writes,
 * while no CVnDataFile has the file open. Errors are observed through a CapturingSink, which has
 * to exist before the call that reports them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/blockstore/DataBlockBaseInfo.h"
#include "platform/hostlink/HostLink.h"
#include "StoreTestSupport.h"
#include "support/TempFolder.h"

namespace {

constexpr ULONGLONG kVersion = 2021011401;

class DataFileTest : public testing::Test {
protected:
    // The block type has to be registered before a file is read: a stored block carries its type
    // by name, and a name that is not known is refused, as the "NoSuchBlock" case below shows.
    void SetUp() override { StoreTestBlock::RegisterOnce(); }

    CString PathOf(const char* name) const { return GbkPath(m_folder / name); }

    // A file of three blocks, closed.
    CString MakeThreeBlockFile(const char* name) {
        const CString path = PathOf(name);
        CVnDataFile file;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, kVersion, CVnDataFile::flagCreate), 1);
        StoreTestBlock a("甲", {1, 2, 3}), b("乙", {}), c("丙", {-7});
        // The last argument 0 leaves the block with the caller, which is why blocks on the stack
        // can be passed; 1 hands a heap block over.
        EXPECT_NE(file.WriteResult(MakePath({"\\", "运营", "0", "a"}), &a, 0), 0);
        EXPECT_NE(file.WriteResult(MakePath({"\\", "运营", "0", "b"}), &b, 0), 0);
        EXPECT_NE(file.WriteResult(MakePath({"\\", "施工", "1", "c"}), &c, 0), 0);
        file.Close();
        return path;
    }

    TempFolder m_folder;
};

TEST_F(DataFileTest, BlocksRoundTripAcrossReopening) {
    const CString path = MakeThreeBlockFile("round.vn");
    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeQuery, kVersion), 1);
    auto* a = dynamic_cast<StoreTestBlock*>(file.ReadResult(MakePath({"\\", "运营", "0", "a"})));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_text, "甲");
    EXPECT_EQ(a->m_values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(file.ReadResult(std::string("\\运营\\0\\a")), a);  // by text: the same object
    EXPECT_EQ(file.ReadResult(MakePath({"\\", "运营", "0", "none"})), nullptr);

    std::unique_ptr<VnData::DataBlockBaseInfo> info = file.GetBlockInfo(MakePath({"\\", "运营", "0", "b"}));
    ASSERT_NE(info, nullptr);
    CString type;
    info->GetDataType(type);
    EXPECT_EQ(type, "StoreTestBlock");
    // The list of b is empty, so these 18 bytes hold no list value.
    EXPECT_EQ(info->GetByteCount(), 8u + 2u + 8u);
    // A path that only leads to blocks is not a block itself: it has no info, though the listing
    // below accepts it as a prefix.
    EXPECT_EQ(file.GetBlockInfo(MakePath({"\\", "运营"})), nullptr);

    std::vector<CString> listed;
    for (const VnData::DataBlockBaseInfo& row : file.GetBlockList(MakePath({"\\", "运营"}))) {
        listed.push_back(row.GetPath().c_str());
    }
    // Compared as a vector, so the order counts as well: a comes before b, and the block under 施工
    // is left out. The empty path lists the whole file.
    EXPECT_EQ(listed, (std::vector<CString>{"\\运营\\0\\a", "\\运营\\0\\b"}));
    EXPECT_EQ(file.GetBlockList(CPathString()).size(), 3u);

    StoreTestBlock refused("x", {});
    CapturingSink sink;
    EXPECT_EQ(file.WriteResult(MakePath({"\\", "q"}), &refused, 0), 0);  // a query file never writes
    EXPECT_EQ(sink.ErrorCount(), 1);
}

TEST_F(DataFileTest, AQueryFileSeesAWritersCommitsAndNoLogStaysBehind) {
    const CString path = MakeThreeBlockFile("shared.vn");
    CVnDataFile reader;
    ASSERT_EQ(reader.OpenEx(path, CVnDataFile::modeQuery, kVersion), 1);
    const CPathString later = MakePath({"\\", "later"});
    // The reader looks once before the block exists, so the later queries also prove that this
    // miss is not remembered.
    EXPECT_EQ(reader.GetBlockInfo(later), nullptr);
    {
        CVnDataFile writer;
        ASSERT_EQ(writer.OpenEx(path, CVnDataFile::modeCalculate, kVersion), 1);
        StoreTestBlock block("后", {8});
        ASSERT_NE(writer.WriteResult(later, &block, 0), 0);
        writer.Clear();  // committed while the reader is open
        // A file at rest is under a rollback journal, whose readers keep a
        // read transaction a short while only, and an idle reader's ends on
        // its own (it would keep the writer from committing): the reader's
        // next query sees the commit.
        EXPECT_NE(reader.GetBlockInfo(later), nullptr);
    }
    reader.Clear();
    EXPECT_NE(reader.GetBlockInfo(later), nullptr);
    reader.Close();
    // Looked for only after both files are closed, since a writer that opens an existing file
    // keeps a log beside it while it works.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "shared.vn-wal"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "shared.vn-shm"));
}

// A reader that queries without a pause shares one read transaction
// between its queries for a short while only: a writer beside it opens the
// file and commits every phase (a writer kept waiting past its patience
// would fail its write with an error), and the reader then sees them.
TEST_F(DataFileTest, AReaderWithoutPauseKeepsNoWriterFromCommitting) {
    const CString path = MakeThreeBlockFile("busy.vn");
    CVnDataFile reader;
    ASSERT_EQ(reader.OpenEx(path, CVnDataFile::modeQuery, kVersion), 1);
    const CPathString read = MakePath({"\\", "运营", "0", "a"});
    CapturingSink sink;
    std::atomic<bool> writing{true};
    std::atomic<int> reads{0};
    std::atomic<int> misses{0};
    // The thread alone uses the reader until it is joined; what both threads touch in the meantime
    // are the atomics. A miss is counted and not asserted, so the loop goes on putting load on the
    // file.
    std::thread reading([&] {
        while (writing.load()) {
            if (reader.ReadResult(read) == nullptr) ++misses;
            // Drops the block the reader holds, so that the next pass has to query the file again;
            // without this the loop would soon stop competing with the writer.
            reader.ClearAsBuffer(read);
            ++reads;
        }
    });
    while (reads.load() == 0) std::this_thread::yield();
    std::vector<CPathString> written;
    {
        CVnDataFile writer;
        // EXPECT, because an ASSERT would leave the test while the thread is still joinable, and
        // destroying a joinable std::thread ends the program.
        EXPECT_EQ(writer.OpenEx(path, CVnDataFile::modeCalculate, kVersion), 1);
        for (int phase = 0; phase < 3; ++phase) {
            written.push_back(MakePath({"\\", "新", CString(std::to_string(phase)).GetString()}));
            StoreTestBlock block("新", {phase});
            EXPECT_NE(writer.WriteResult(written.back(), &block, 0), 0) << phase;
            // One commit per phase: the writer has to get past the reader three times, not just
            // once at closing.
            writer.Clear();
        }
    }
    // The flag must fall before the join, or the loop would never end. After the join the reader
    // belongs to this thread again and can be queried for the three new blocks.
    writing = false;
    reading.join();
    EXPECT_EQ(misses.load(), 0);
    EXPECT_EQ(sink.ErrorCount(), 0);
    for (const CPathString& block : written) EXPECT_NE(reader.GetBlockInfo(block), nullptr) << block.c_str().GetString();
}

TEST_F(DataFileTest, CreateRefusesAnExistingFileAndModesAreChecked) {
    const CString path = MakeThreeBlockFile("exists.vn");
    const std::string before = FileBytes(m_folder / "exists.vn");
    CapturingSink sink;
    CVnDataFile file;
    // One object goes through three refused opens: creating over an existing file, querying a
    // missing one, and a mode value that is not accepted. It must stay closed after them and still
    // open normally at the end.
    EXPECT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, kVersion, CVnDataFile::flagCreate), 0);
    EXPECT_TRUE(HasMessage(sink, hostlink::kMessageError, "已存在"));
    EXPECT_EQ(file.OpenEx(PathOf("missing.vn"), CVnDataFile::modeQuery, kVersion), 0);
    EXPECT_EQ(file.OpenEx(path, 1, kVersion), 0);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(FileBytes(m_folder / "exists.vn"), before);
    // A refused query must not create the file it did not find, as a plain sqlite3_open would
    // allow.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing.vn"));
    EXPECT_EQ(file.Open(path, CVnDataFile::modeQuery), 1);  // any version without OpenEx
}

TEST_F(DataFileTest, FilesThatAreNotOursFailWithAMessageAndStayUntouched) {
    const CString ours = MakeThreeBlockFile("ours.vn");
    // This database has tables of the expected names but with other columns, so the names alone
    // must not make it pass as a result file.
    ASSERT_TRUE(RawExecute(m_folder / "foreign.db", "CREATE TABLE blocks(x); CREATE TABLE meta(y);"));
    std::filesystem::copy_file(m_folder / "ours.vn", m_folder / "older.vn");
    // The stored version becomes 2020010101 while the test opens with 2021011401; the error has to
    // name the version found in the file.
    ASSERT_TRUE(RawExecute(m_folder / "older.vn", "UPDATE meta SET value=2020010101 WHERE name='version'"));
    std::filesystem::copy_file(m_folder / "ours.vn", m_folder / "format.vn");
    ASSERT_TRUE(RawExecute(m_folder / "format.vn", "UPDATE meta SET value=9 WHERE name='store format'"));
    WriteFileBytes(m_folder / "empty.vn", "");
    WriteFileBytes(m_folder / "text.vn", "运营 0 模型\n");
    // SQLite's file header is 100 bytes long, so this copy has a valid start and no page content
    // after it.
    WriteFileBytes(m_folder / "truncated.vn", FileBytes(m_folder / "ours.vn").substr(0, 100));

    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {{"empty.vn", "空文件"},        {"text.vn", "不是结果数据文件"},
                          {"foreign.db", "不是结果数据文件"}, {"older.vn", "版本 2020010101"},
                          {"format.vn", "存储格式 9"},     {"truncated.vn", "结果文件"}};
    for (const Case& row : cases) {
        const std::string before = FileBytes(m_folder / row.name);
        // Both modes are tried against the same bytes: opening for calculation, which may write,
        // must also refuse the file before it changes anything.
        for (int mode : {CVnDataFile::modeQuery, CVnDataFile::modeCalculate}) {
            CapturingSink sink;
            CVnDataFile file;
            EXPECT_EQ(file.OpenEx(PathOf(row.name), mode, kVersion), 0) << row.name;
            EXPECT_TRUE(HasMessage(sink, hostlink::kMessageError, row.message)) << row.name;
            EXPECT_FALSE(file.IsOpen());
        }
        EXPECT_EQ(FileBytes(m_folder / row.name), before) << row.name;
    }
    // The counterpart to the refusals: the file that the copies were made from still opens with
    // the same version.
    CVnDataFile file;
    EXPECT_EQ(file.OpenEx(ours, CVnDataFile::modeQuery, kVersion), 1);
}

TEST_F(DataFileTest, DamagedBlocksAreRefusedByNameAndTheOthersRead) {
    const CString path = MakeThreeBlockFile("damaged.vn");
    const std::filesystem::path fsPath = m_folder / "damaged.vn";
    const CPathString a = MakePath({"\\", "运营", "0", "a"});
    const CPathString b = MakePath({"\\", "运营", "0", "b"});
    const CPathString c = MakePath({"\\", "施工", "1", "c"});
    const CPathString d = MakePath({"\\", "施工", "1", "d"});
    {
        CVnDataFile writer;
        ASSERT_EQ(writer.OpenEx(path, CVnDataFile::modeCalculate, kVersion), 1);
        // A list of one value, so that cutting the last payload byte further down is sure to
        // damage that value.
        StoreTestBlock shortList("丁", {5});
        ASSERT_NE(writer.WriteResult(d, &shortList, 0), 0);
    }
    RawRow flipped = ReadRawRow(fsPath, a.GetKey());
    // One flipped bit keeps the length and the type intact, so only the checksum can give it away.
    flipped.payload[9] ^= 0x01;  // the checksum stays that of the old bytes
    ASSERT_TRUE(WriteRawRow(fsPath, a.GetKey(), flipped));
    RawRow unknown = ReadRawRow(fsPath, b.GetKey());
    unknown.type = "NoSuchBlock";
    ASSERT_TRUE(WriteRawRow(fsPath, b.GetKey(), unknown));
    RawRow trailing = ReadRawRow(fsPath, c.GetKey());
    trailing.payload.push_back('!');
    // The checksum is made to fit the longer payload; otherwise the block would be refused for its
    // checksum and the check for surplus bytes would not be reached. The shortened payload of d is
    // treated the same way.
    trailing.crc = Crc32(trailing.payload);
    ASSERT_TRUE(WriteRawRow(fsPath, c.GetKey(), trailing));
    RawRow truncated = ReadRawRow(fsPath, d.GetKey());
    truncated.payload.resize(truncated.payload.size() - 1);  // the list's one int is cut
    truncated.crc = Crc32(truncated.payload);
    ASSERT_TRUE(WriteRawRow(fsPath, d.GetKey(), truncated));

    StoreTestBlock good("好", {9});
    {
        // Opening for writing and adding a block works although four rows are damaged: damage is
        // met when a block is read, not when the file is opened.
        CVnDataFile writer;
        ASSERT_EQ(writer.OpenEx(path, CVnDataFile::modeCalculate, kVersion), 1);
        ASSERT_NE(writer.WriteResult(MakePath({"\\", "好"}), &good, 0), 0);
    }
    // Taken after the last writer has closed, so that any difference at the end comes from the
    // reads.
    const std::string before = FileBytes(fsPath);
    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeQuery, kVersion), 1);
    struct Case {
        const CPathString* path;
        const char* trace;
    };
    const Case cases[] = {{&a, "校验和不符"}, {&b, "NoSuchBlock"}, {&c, "多余的字节"}, {&d, "数据不完整"}};
    for (const Case& row : cases) {
        CapturingSink sink;
        EXPECT_EQ(file.ReadResult(*row.path), nullptr) << row.trace;
        // An error, so that the job reading it fails, naming file and block.
        EXPECT_TRUE(HasMessage(sink, hostlink::kMessageError, row.trace)) << row.trace;
        const CString named = CString("不能读取结果文件 \"") + path + "\" 的结果块 \"" + row.path->c_str() + "\"";
        EXPECT_TRUE(HasMessage(sink, hostlink::kMessageError, named.GetString())) << row.trace;
        EXPECT_NE(file.GetBlockInfo(*row.path), nullptr);  // it is there, only unreadable
    }
    // Read on the same object after four failures, which must not affect the blocks that are
    // intact.
    auto* read = dynamic_cast<StoreTestBlock*>(file.ReadResult(MakePath({"\\", "好"})));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_values, good.m_values);
    file.Close();
    EXPECT_EQ(FileBytes(fsPath), before);
}

// One read buffer serves every block: a block read after a larger one
// holds its own bytes only, whether it is kept in the row or beside it.
TEST_F(DataFileTest, BlocksOfDifferentSizesReadWholeOneAfterAnother) {
    const CString path = PathOf("sizes.vn");
    std::vector<int> large(100000), middle(40000);
    // The lists share almost no values: large runs -3, 4, 11 up to 699990, middle runs 0, -1 down
    // to -39999. Bytes left over from another block would therefore show in the comparison.
    for (int i = 0; i < 100000; ++i) large[static_cast<std::size_t>(i)] = i * 7 - 3;
    for (int i = 0; i < 40000; ++i) middle[static_cast<std::size_t>(i)] = -i;
    {
        CVnDataFile file;
        ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, kVersion, CVnDataFile::flagCreate), 1);
        StoreTestBlock big("大", large), half("中", middle), small("小", {5});
        ASSERT_NE(file.WriteResult(MakePath({"\\", "big"}), &big, 0), 0);
        ASSERT_NE(file.WriteResult(MakePath({"\\", "half"}), &half, 0), 0);
        ASSERT_NE(file.WriteResult(MakePath({"\\", "small"}), &small, 0), 0);
    }
    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeQuery, kVersion), 1);
    // At 4 bytes a value the payloads shrink from about 400 KB to 160 KB to a few bytes, then grow
    // again, so the shared buffer is used both with room to spare and after a small block.
    const std::vector<std::pair<const char*, std::vector<int>>> reads = {
        {"big", large}, {"half", middle}, {"small", {5}}, {"big", large}};
    for (const auto& [name, values] : reads) {
        const CPathString blockPath = MakePath({"\\", name});
        auto* block = dynamic_cast<StoreTestBlock*>(file.ReadResult(blockPath));
        ASSERT_NE(block, nullptr) << name;
        EXPECT_EQ(block->m_values, values) << name;
        // Lets go of the block, so that the second read of "big" comes from the file and not from
        // the object read first.
        file.ClearAsBuffer(blockPath);
    }
}

// Another program may have stored a payload as text: its bytes still read,
// small or large, and the blocks after them read as well.
TEST_F(DataFileTest, APayloadStoredAsTextReadsItsBytes) {
    const CString path = MakeThreeBlockFile("text.vn");
    const CPathString a = MakePath({"\\", "运营", "0", "a"});
    const CPathString large = MakePath({"\\", "大"});
    StoreTestBlock largeBlock("大", std::vector<int>(5000, 42));  // 20 KB, over several pages
    {
        CVnDataFile writer;
        ASSERT_EQ(writer.OpenEx(path, CVnDataFile::modeCalculate, kVersion), 1);
        ASSERT_NE(writer.WriteResult(large, &largeBlock, 0), 0);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((m_folder / "text.vn").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // The cast changes the storage type and keeps the bytes, so the stored checksum still fits.
    // The key is bound as a blob, because SQLite never finds a blob equal to a text.
    sqlite3_prepare_v2(db, "UPDATE blocks SET payload=CAST(payload AS TEXT) WHERE key=?1", -1, &statement, nullptr);
    for (const CPathString* blockPath : {&a, &large}) {
        const std::string key = blockPath->GetKey();
        // SQLITE_TRANSIENT makes SQLite copy the key, which lives for one pass of the loop only.
        sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        // The step reports SQLITE_DONE even when no row matches; the change count proves that the
        // key was found.
        EXPECT_EQ(sqlite3_changes(db), 1);
        // A statement that has been stepped has to be reset before its parameter can be bound
        // again.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);

    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeQuery, kVersion), 1);
    // The Clear at the end of the first pass drops the held blocks, so the second pass reads text
    // payloads again, this time after an ordinary blob.
    for (int pass = 0; pass < 2; ++pass) {
        auto* text = dynamic_cast<StoreTestBlock*>(file.ReadResult(a));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->m_values, (std::vector<int>{1, 2, 3}));
        auto* largeText = dynamic_cast<StoreTestBlock*>(file.ReadResult(large));
        ASSERT_NE(largeText, nullptr);
        EXPECT_EQ(largeText->m_values, largeBlock.m_values);
        auto* after = dynamic_cast<StoreTestBlock*>(file.ReadResult(MakePath({"\\", "施工", "1", "c"})));
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->m_values, std::vector<int>{-7});
        file.Clear();
    }
}

TEST_F(DataFileTest, RefusedWritesStoreNothing) {
    const CString path = PathOf("refused.vn");
    CVnDataFile file;
    ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, kVersion, CVnDataFile::flagCreate), 1);
    // Allocated on the heap because the write below offers to hand it over with its last argument
    // 1.
    auto* failing = new StoreTestBlock("坏", {1});
    failing->m_failWrite = true;
    StoreTestBlock fine("好", {});
    CapturingSink sink;
    EXPECT_EQ(file.WriteResult(MakePath({"\\", "坏"}), failing, 1), 0);
    CPathString zeroByte;
    zeroByte.push("\\");
    // The explicit length of 3 keeps the zero byte in the step; a plain literal would end at "a"
    // and make a valid path.
    zeroByte.push(CString(std::string("a\0b", 3)));
    EXPECT_EQ(file.WriteResult(zeroByte, &fine, 0), 0);
    EXPECT_EQ(file.WriteResult(CPathString(), &fine, 0), 0);
    // One error for each refusal: the block whose own Write fails, the path with a zero byte, and
    // the empty path.
    EXPECT_EQ(sink.ErrorCount(), 3);
    EXPECT_EQ(file.GetBlockInfo(MakePath({"\\", "坏"})), nullptr);
    std::vector<CString> held;
    // The refused blocks must not be kept in memory either, where a later read could take them for
    // stored ones.
    file.GetBufferList(held);
    EXPECT_TRUE(held.empty());
    delete failing;  // a refused hand-over leaves the block with its caller
}

// Stores handed over run beside the caller, but every later use of the
// file comes after them: a block reads back at once (one the file takes as
// its own object), a store over a block the file holds read replaces it,
// and all are in the file once closed.
TEST_F(DataFileTest, StoresHandedOverReadBackAtOnceAndStayInTheFile) {
    const CString path = PathOf("meanwhile.vn");
    const CPathString first = MakePath({"\\", "运营", "0", "a"});
    const CPathString second = MakePath({"\\", "运营", "0", "b"});
    const CPathString third = MakePath({"\\", "运营", "0", "c"});
    // Encodes first and then moves the bytes into the file. The block passed in may be a temporary
    // that is gone when the call returns, so the store running beside the caller has to live on
    // the encoded bytes alone.
    const auto handOver = [](CVnDataFile& file, const CPathString& at, const StoreTestBlock& block) {
        CVnDataFile::EncodedBlock encoded;
        return CVnDataFile::Encode(at, block, encoded) && file.WriteEncodedMeanwhile(std::move(encoded)) != 0;
    };
    const auto textAt = [](CVnDataFile& file, const CPathString& at) {
        const auto* block = dynamic_cast<StoreTestBlock*>(file.ReadResult(at));
        return block ? block->m_text : CString("(无)");
    };
    {
        CVnDataFile file;
        ASSERT_EQ(file.OpenEx(path, CVnDataFile::modeCalculate, kVersion, CVnDataFile::flagCreate), 1);
        StoreTestBlock old("旧", {9});
        ASSERT_NE(file.WriteResult(first, &old, 0), 0);
        // These two reads set up both kinds of earlier answer, a held object and a miss. Each must
        // give way once a block is handed over for its path.
        EXPECT_EQ(textAt(file, first), "旧");  // read, so held by the file
        EXPECT_EQ(textAt(file, second), "(无)");  // found empty
        ASSERT_TRUE(handOver(file, first, StoreTestBlock("新", {1, 2})));
        ASSERT_TRUE(handOver(file, second, StoreTestBlock("二", {3})));
        EXPECT_EQ(textAt(file, first), "新");
        EXPECT_EQ(textAt(file, second), "二");
        auto* taken = new StoreTestBlock("三", {4});
        CVnDataFile::EncodedBlock encoded;
        ASSERT_TRUE(CVnDataFile::Encode(third, *taken, encoded));
        // With the block as second argument the file takes the object as well as its bytes: the
        // read below returns the same pointer, and the test does not delete it.
        ASSERT_NE(file.WriteEncodedMeanwhile(std::move(encoded), taken), 0);
        EXPECT_EQ(file.ReadResult(third), taken);
    }
    // The writer above ended without an explicit Clear or Close, so finding all three blocks here
    // shows that its destruction waits for the stores and commits them.
    CVnDataFile reader;
    ASSERT_EQ(reader.OpenEx(path, CVnDataFile::modeQuery, kVersion), 1);
    EXPECT_EQ(textAt(reader, first), "新");
    EXPECT_EQ(textAt(reader, second), "二");
    EXPECT_EQ(textAt(reader, third), "三");
}

TEST_F(DataFileTest, RemoveDeletesTheCompanionFiles) {
    const CString path = MakeThreeBlockFile("gone.vn");
    // Companions made by hand, since a file that was closed normally has none left to delete.
    WriteFileBytes(m_folder / "gone.vn-wal", "x");
    WriteFileBytes(m_folder / "gone.vn-shm", "y");
    EXPECT_TRUE(CVnDataFile::Remove(path));
    for (const char* name : {"gone.vn", "gone.vn-wal", "gone.vn-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(m_folder / name)) << name;
    }
    // Removing a file that is already gone counts as success, so callers need not check for it
    // first.
    EXPECT_TRUE(CVnDataFile::Remove(path));
}

}  // namespace

#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CacheFileReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "support/CapturingSink.h"
#include "modelkeeper/ProjectDesign.h"
#include "modelkeeper/ProjectTestSupport.h"
#include "platform/afx/CException.h"
#include "platform/common/FileTools.h"
#include "support/TempFolder.h"
#include "modelkeeper/core/CVnScriptInterface.h"
#include "platform/hostlink/HostLink.h"
#include "support/bytes/ByteBuilder.h"
#include "platform/blockstore/PayloadChecksum.h"

namespace fs = std::filesystem;
using hostlink::kMessageDetail;
using hostlink::kMessageError;
using hostlink::kMessageInformation;
using hostlink::kMessageWarning;

namespace {

// A database holding a saved project of two models.
struct SavedProject {
    explicit SavedProject(const TempFolder& folder) : path(InFolder(folder.path(), "桥梁.vnr")) {
        AddSavedModels(db, {"主桥", "引桥"});
        db.DirectGetProject()->createUniqueID();
        db.DirectGetProject()->createUniqueID();
        EXPECT_EQ(db.SaveFile(path, false, false), 1);
    }
    CapturingSink quiet;  // starts the host's error count from zero
    CVNDataBase db;
    CString path;
};

TEST(CVNDataBaseFile, SavedProjectReopensEqual) {
    TempFolder folder;
    SavedProject saved(folder);
    EXPECT_EQ(saved.db.GetModifiedFlag(), 0);

    CVNDataBase reopened;
    ASSERT_EQ(reopened.OpenFile(saved.path), 1);
    EXPECT_EQ(ModelNames(reopened), (std::vector<CString>{"主桥", "引桥"}));
    EXPECT_EQ(reopened.GetFullPath(), saved.path);
    EXPECT_EQ(reopened.DirectGetProject()->m_ManagerSetting.GetName(), CString("桥梁"));
    EXPECT_EQ(reopened.DirectGetProject()->createUniqueID(), 3u);  // the counter survives
    EXPECT_TRUE(reopened.IsCacheLoaded());
    EXPECT_EQ(reopened.DirectGetProject()->GetCacheGuid(), reopened.DirectGetProject()->GetGuid());
    // Opening gives every model's query settings an entry for each of its
    // components (an empty one for a model without), stored with the model:
    // the project saved has them once it is opened, all else is as saved.
    saved.db.DirectGetProject()->m_GlobalDrawSetting.m_QueryGlobalSet.GetCompNames();
    saved.db.DirectGetProject()->createUniqueID();  // as the reopened one's above
    ExpectSameProjectDesign(*saved.db.DirectGetProject(), *reopened.DirectGetProject());

    // A model that differs makes the projects differ.
    reopened.DirectGetProject()->GetModelTable()[0]->SetName("另一座桥");
    EXPECT_FALSE(reopened.DirectGetProject()->IsDataSame(saved.db.DirectGetProject()));
}

// A long-running host opens a sound file after errors of earlier work: the
// opening answers for what it met itself.
TEST(CVNDataBaseFile, ErrorsOfEarlierWorkDoNotFailAnOpening) {
    TempFolder folder;
    SavedProject saved(folder);
    vn_print_info(kMessageError, "an earlier job's error");
    CVNDataBase reopened;
    EXPECT_EQ(reopened.OpenFile(saved.path), 1);
    EXPECT_EQ(reopened.OpenFileP0(saved.path), 1);
}

TEST(CVNDataBaseFile, FileStartsWithHeaderKindVersionAndStamp) {
    TempFolder folder;
    SavedProject saved(folder);
    const std::string bytes = FileBytes(saved.path);
    const std::string expected = ByteBuilder().ObjectHeader().bytes();
    ASSERT_GT(bytes.size(), expected.size() + 16);
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
    EXPECT_EQ(bytes.substr(expected.size(), 4), std::string("VN4\0", 4));
    std::int32_t version = 0;
    std::int64_t stamp = 0;
    std::memcpy(&version, bytes.data() + expected.size() + 4, 4);
    std::memcpy(&stamp, bytes.data() + expected.size() + 8, 8);
    EXPECT_EQ(version, 411);
    EXPECT_EQ(stamp, 20210831000000LL);
    // The empty relation table closes the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), ByteBuilder().Int32(1).Int32(0).bytes());
}

TEST(CVNDataBaseFile, SecondSaveKeepsTheFirstAsBackupAndRenewsTheGuid) {
    TempFolder folder;
    SavedProject saved(folder);
    const std::string first = FileBytes(saved.path);
    const CString firstGuid = saved.db.DirectGetProject()->GetGuid();
    EXPECT_FALSE(FileExists(InFolder(folder.path(), "桥梁.bak")));

    ASSERT_EQ(saved.db.SaveFile(saved.path, false, false), 1);
    EXPECT_EQ(FileBytes(InFolder(folder.path(), "桥梁.bak")), first);
    EXPECT_NE(saved.db.DirectGetProject()->GetGuid(), firstGuid);
    EXPECT_NE(FileBytes(saved.path), first);

    // Saving under a new name replaces nothing, so it makes no backup.
    const CString other = InFolder(folder.path(), "副本.vnr");
    ASSERT_EQ(saved.db.SaveFile(other, false, false), 1);
    EXPECT_FALSE(FileExists(InFolder(folder.path(), "副本.bak")));
    EXPECT_EQ(saved.db.GetFullPath(), other);
}

// The backup holds the bytes the save replaced: those of the target, not of
// the file the project came from.
TEST(CVNDataBaseFile, SaveOverAnotherProjectBacksUpTheReplacedFile) {
    TempFolder folder;
    SavedProject saved(folder);
    const CString other = InFolder(folder.path(), "副本.vnr");
    WriteBytes(other, "old target");
    WriteBytes(InFolder(folder.path(), "副本.bak"), "older backup");
    ASSERT_EQ(saved.db.SaveFile(other, false, false), 1);
    EXPECT_EQ(FileBytes(InFolder(folder.path(), "副本.bak")), "old target");
    CVNDataBase reopened;
    EXPECT_EQ(reopened.OpenFile(other), 1);
    EXPECT_EQ(ModelNames(reopened), (std::vector<CString>{"主桥", "引桥"}));
}

// A read-only target, or a backup that cannot be written, refuses the save:
// the target and its backup stay as they were, and no end of save is told.
TEST(CVNDataBaseFile, SaveThatWouldLoseTheReplacedFileIsRefused) {
    TempFolder folder;
    SavedProject saved(folder);
    struct Case {
        const char* name;
        const char* extension;
        bool readOnly;       // the target at mode 0444
        bool backupFolder;   // a folder stands where the backup goes
        const char* cause;
    };
    const Case cases[] = {
        {"只读", ".vnr", true, false, "文件\"%s.vnr\"为只读，不会覆盖"},
        {"只读JSON", ".Json", true, false, "文件\"%s.Json\"为只读，不会覆盖"},
        {"备份是目录", ".vnr", false, true, "无法写入备份文件，保存已取消：拒绝访问文件：%s.bak (Is a directory)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const CString stem = InFolder(folder.path(), test.name);
        const CString target = stem + test.extension;
        WriteBytes(target, "old target");
        if (test.readOnly) {
            WriteBytes(stem + ".bak", "older backup");
            fs::permissions(codepage::ToFsPath(target), fs::perms::owner_read | fs::perms::group_read |
                                                            fs::perms::others_read);
        }
        if (test.backupFolder) fs::create_directory(codepage::ToFsPath(stem + ".bak"));
        CapturingSink sink;
        EXPECT_EQ(saved.db.SaveFile(target, false, true), 0);
        CString expected;
        expected.Format(test.cause, stem.GetString());
        EXPECT_THAT(sink.Texts(kMessageError), testing::Contains(expected));
        EXPECT_FALSE(sink.Contains(kMessageInformation, "保存文件结束。"));
        EXPECT_EQ(FileBytes(target), "old target");
        if (test.readOnly) {
            EXPECT_EQ(FileBytes(stem + ".bak"), "older backup");
            EXPECT_EQ(fs::status(codepage::ToFsPath(target)).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        EXPECT_EQ(saved.db.GetFullPath(), saved.path);
    }
}

TEST(CVNDataBaseFile, CacheOfAnotherSaveIsIgnored) {
    TempFolder folder;
    SavedProject saved(folder);
    const std::string firstCache = FileBytes(InFolder(folder.path(), "桥梁.cache"));
    ASSERT_EQ(firstCache.substr(4, 4), std::string("VC4\0", 4));
    ASSERT_EQ(saved.db.SaveFile(saved.path, false, false), 1);
    WriteBytes(InFolder(folder.path(), "桥梁.cache"), firstCache);

    CapturingSink sink;
    CVNDataBase reopened;
    ASSERT_EQ(reopened.OpenFile(saved.path), 1);
    EXPECT_TRUE(reopened.IsCacheLoaded());
    EXPECT_NE(reopened.DirectGetProject()->GetCacheGuid(), reopened.DirectGetProject()->GetGuid());
    EXPECT_TRUE(sink.Texts(kMessageWarning).empty());
}

// A cache as its save ends it: the CRC-32 of its bytes, little-endian, and
// the mark "VNCK".
std::string WithCacheChecksum(std::string bytes) {
    const std::uint32_t checksum = PayloadChecksum(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return bytes + ByteBuilder().U32(checksum).bytes() + "VNCK";
}

// The cache is read a block at a time after its trailer has been checked:
// a file whose trailer does not hold its bytes' checksum is refused before
// any byte is taken, and bytes that changed in place or were cut after the
// check are told apart from the checked ones once read.
TEST(CVNDataBaseFile, CacheReaderTakesOnlyTheBytesItChecked) {
    TempFolder folder;
    const CString path = InFolder(folder.path(), "桥梁.cache");
    std::string payload(300000, '\0');
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 7 % 251);
    const std::string good = WithCacheChecksum(payload);
    std::string wrongSum = good;
    wrongSum[good.size() - 8] ^= 1;
    std::string wrongMark = good;
    wrongMark.back() = 'X';
    std::string changedByte = good;
    changedByte[1000] ^= 1;
    for (const std::string& refused : {std::string("VNCK"), wrongSum, wrongMark, changedByte}) {
        WriteBytes(path, refused);
        CacheFileReader reader;
        EXPECT_FALSE(reader.OpenChecked(path)) << refused.size();
    }
    CacheFileReader missing;
    EXPECT_FALSE(missing.OpenChecked(InFolder(folder.path(), "无.cache")));

    WriteBytes(path, good);
    CacheFileReader reader;
    ASSERT_TRUE(reader.OpenChecked(path));
    EXPECT_EQ(reader.GetLength(), payload.size());  // the trailer is no byte of the archive's
    std::string part(1000, '\0');
    ASSERT_EQ(reader.Read(part.data(), 1000), 1000u);
    EXPECT_EQ(part, payload.substr(0, 1000));
    reader.Seek(-10, CFile::current);  // as an archive gives back what it read ahead
    EXPECT_EQ(reader.GetPosition(), 990u);
    EXPECT_TRUE(reader.ReadBytesWereChecked());  // the rest read and summed there
    std::string tail(20, '\0');
    reader.Seek(-20, CFile::end);
    EXPECT_EQ(reader.Read(tail.data(), 100), 20u);  // never into the trailer
    EXPECT_EQ(tail, payload.substr(payload.size() - 20));
    try {
        reader.Seek(1, CFile::end);
        ADD_FAILURE() << "a seek past the last byte before the trailer";
    } catch (CException* exception) {
        exception->Delete();
    }

    // Changed in place or cut by another process after the check.
    reader.Rewind();
    {
        std::fstream file(codepage::ToFsPath(path), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(200000);
        file.put('\x7F');
    }
    std::vector<char> block(300000);
    EXPECT_EQ(reader.Read(block.data(), 300000), 300000u);
    EXPECT_FALSE(reader.ReadBytesWereChecked());
    WriteBytes(path, good);
    CacheFileReader cut;
    ASSERT_TRUE(cut.OpenChecked(path));
    fs::resize_file(codepage::ToFsPath(path), 100000);
    EXPECT_EQ(cut.Read(block.data(), 300000), 100000u);
    EXPECT_FALSE(cut.ReadBytesWereChecked());
}

TEST(CVNDataBaseFile, CacheThatDoesNotFitIsDroppedWhole) {
    TempFolder folder;
    SavedProject saved(folder);
    const std::string guid = saved.db.DirectGetProject()->GetGuid().str();
    struct Case {
        const char* name;
        std::string bytes;
        const char* warning;
    };
    const Case cases[] = {
        {"another kind", WithCacheChecksum(ByteBuilder().Int32(1).bytes() + "XC4" + std::string(1, '\0')),
         "不是Varnel4缓存数据文件，打开失败"},
        {"five models in the cache",
         WithCacheChecksum(ByteBuilder().Int32(1).bytes() + std::string("VC4\0", 4) +
                           ByteBuilder().Int32(2).Text(guid).Int32(1).Int32(1).Int32(5).bytes()),
         "缓存数据文件打开失败"},
        {"truncated", FileBytes(InFolder(folder.path(), "桥梁.cache")).substr(0, 40), "缓存数据文件打开失败"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        WriteBytes(InFolder(folder.path(), "桥梁.cache"), test.bytes);
        CapturingSink sink;
        CVNDataBase reopened;
        EXPECT_EQ(reopened.OpenFile(saved.path), 1);
        EXPECT_TRUE(sink.Contains(kMessageWarning, test.warning));
        EXPECT_EQ(ModelNames(reopened), (std::vector<CString>{"主桥", "引桥"}));
    }
}

// A table whose cached count differs from the project's once stopped
// reading and left the rest of the cache misaligned; the cache is dropped
// whole now and the project keeps its design data.
TEST(CVNDataBaseFile, CacheWithATableOfAnotherCountIsDropped) {
    TempFolder folder;
    SavedProject saved(folder);
    const CString cachePath = InFolder(folder.path(), "桥梁.cache");
    const std::string cache = FileBytes(cachePath);
    const std::string guid = saved.db.DirectGetProject()->GetGuid().str();
    const std::string head = ByteBuilder().Int32(1).bytes() + std::string("VC4\0", 4);
    const size_t modelCountAt = head.size() + 4 + 1 + guid.size() + 8;
    ASSERT_EQ(cache.substr(modelCountAt, 4), ByteBuilder().Int32(2).bytes());
    const auto withModelCount = [&](std::int32_t count) {
        return cache.substr(0, modelCountAt) + ByteBuilder().Int32(count).bytes() + cache.substr(modelCountAt + 4);
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"one model cached", withModelCount(1)},
        {"three models cached", withModelCount(3)},
        {"design codes cached in an old cache",
         head + ByteBuilder().Int32(1).Text(guid).Int32(1).Int32(1).Int32(3).bytes() + cache.substr(modelCountAt - 8)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        WriteBytes(cachePath, test.bytes);
        CapturingSink sink;
        CVNDataBase reopened;
        EXPECT_EQ(reopened.OpenFile(saved.path), 1);
        EXPECT_EQ(sink.Texts(kMessageWarning), std::vector<CString>{"缓存数据文件打开失败"});
        EXPECT_FALSE(reopened.IsCacheLoaded());
        EXPECT_TRUE(reopened.DirectGetProject()->GetCacheGuid().IsEmpty());
        saved.db.DirectGetProject()->m_GlobalDrawSetting.m_QueryGlobalSet.GetCompNames();  // as on opening
        ExpectSameProjectDesign(*saved.db.DirectGetProject(), *reopened.DirectGetProject());
    }
}

TEST(CVNDataBaseFile, VersionBelow411ReadsNoRelationsAndNoCache) {
    TempFolder folder;
    SavedProject saved(folder);
    std::string bytes = FileBytes(saved.path);
    const size_t versionAt = ByteBuilder().ObjectHeader().bytes().size() + 4;
    const std::int32_t version = 410;
    std::memcpy(bytes.data() + versionAt, &version, 4);
    bytes.resize(bytes.size() - 8);  // no relation table before 411
    WriteBytes(saved.path, bytes);

    CVNDataBase reopened;
    ASSERT_EQ(reopened.OpenFile(saved.path), 1);
    EXPECT_EQ(reopened.DirectGetProject()->vnver(), 410);
    EXPECT_FALSE(reopened.IsCacheLoaded());
    EXPECT_EQ(reopened.LoadCacheData(), 1);
    EXPECT_TRUE(reopened.IsCacheLoaded());
    EXPECT_EQ(reopened.DirectGetProject()->GetCacheGuid(), reopened.DirectGetProject()->GetGuid());
}

TEST(CVNDataBaseFile, BrokenFileFailsAndLeavesTheOpenProject) {
    TempFolder folder;
    SavedProject saved(folder);
    const std::string good = FileBytes(saved.path);
    std::string otherKind = good;
    otherKind[ByteBuilder().ObjectHeader().bytes().size()] = 'X';
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "项目文件打不开，错误原因是:"},
        {"another kind", otherKind, "不是Varnel4文件，打开失败"},
        {"empty", "", "项目文件打不开，错误原因是:"},
        {"text", "这不是项目文件\n", "项目文件打不开，错误原因是:"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const CString broken = InFolder(folder.path(), "坏文件.vnr");
        WriteBytes(broken, test.bytes);
        CapturingSink sink;
        EXPECT_EQ(saved.db.OpenFile(broken), 0);
        bool reported = false;
        for (const CString& text : sink.Texts(kMessageError)) reported |= text.Find(test.message) == 0;
        EXPECT_TRUE(reported);
        EXPECT_EQ(ModelNames(saved.db), (std::vector<CString>{"主桥", "引桥"}));
        EXPECT_EQ(saved.db.GetFullPath(), saved.path);
        // A later save goes to the project's own file, never to the broken one.
        EXPECT_EQ(saved.db.SaveFile(saved.db.GetFullPath(), false, false), 1);
        EXPECT_EQ(FileBytes(broken), test.bytes);
    }
}

bool RunsAsRoot() { return ::geteuid() == 0; }

// Names made by std::filesystem are ASCII: a literal is GBK in memory.

// A file that cannot be opened is named with its cause: a missing file as
// missing, not as one in use; another with the kind and the system's reason.
TEST(CVNDataBaseFile, OpenThatCannotReadTellsTheSystemsReason) {
    TempFolder folder;
    WriteBytes(InFolder(folder.path(), "locked.vnr"), "x");
    fs::permissions(folder / "locked.vnr", fs::perms::none);
    fs::create_directory(folder / "folder.vnr");
    struct Case {
        const char* name;
        const char* message;  // the path at %s
        bool needsUser;       // root reads any file
    };
    const Case cases[] = {
        {"absent.vnr", "项目文件\"%s\"不存在", false},
        {"folder.vnr", "读入文件\"%s\"错误：拒绝访问文件。(Is a directory)", false},
        {"locked.vnr", "读入文件\"%s\"错误：拒绝访问文件。(Permission denied)", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.needsUser && RunsAsRoot()) continue;
        CapturingSink sink;
        CVNDataBase db;
        const CString path = InFolder(folder.path(), test.name);
        EXPECT_EQ(db.OpenFile(path), 0);
        CString expected;
        expected.Format(test.message, path.GetString());
        EXPECT_THAT(sink.Texts(kMessageError), testing::Contains(expected));
    }
}

// The clean-up of a failed save never replaces the failing step's error.
TEST(CVNDataBaseFile, SaveThatCannotWriteTellsTheCause) {
    TempFolder folder;
    SavedProject saved(folder);
    WriteBytes(InFolder(folder.path(), "file"), "x");
    fs::create_directory(folder / "folder.vnr");
    fs::create_directory(folder / "folder.Json");
    fs::create_directory(folder / "readonly");
    fs::permissions(folder / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char* name;
        const char* cause;
        bool needsUser;  // root writes into any folder
    };
    const Case cases[] = {
        {"file/new.vnr", "路径无效：%s (Not a directory)", false},
        {"file/new.Json", "路径无效：%s (Not a directory)", false},
        {"folder.vnr", "拒绝访问文件：%s (Is a directory)", false},
        {"folder.Json", "拒绝访问文件：%s (Is a directory)", false},
        {"readonly/new.vnr", "拒绝访问文件：%s (Permission denied)", true},
        {"readonly/new.Json", "拒绝访问文件：%s (Permission denied)", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.needsUser && RunsAsRoot()) continue;
        CapturingSink sink;
        const CString path = InFolder(folder.path(), test.name);
        EXPECT_EQ(saved.db.SaveFile(path, false, true), 0);
        CString expected;
        expected.Format(test.cause, path.GetString());
        EXPECT_THAT(sink.Texts(kMessageError), testing::Contains(expected));
        EXPECT_EQ(saved.db.GetFullPath(), saved.path);
        // The cache, made while the project file is written, is not written
        // when the project file could not be.
        std::error_code ignored;
        EXPECT_FALSE(fs::exists(fs::path(path.GetString()).replace_extension(".cache"), ignored));
    }
    fs::permissions(folder / "readonly", fs::perms::owner_all);
}

TEST(CVNDataBaseFile, SaveDuringTransactionOrIntoNowhereChangesNothing) {
    TempFolder folder;
    SavedProject saved(folder);
    const std::string first = FileBytes(saved.path);
    {
        CapturingSink sink;
        saved.db.BeginTransanction("编辑");
        EXPECT_EQ(saved.db.SaveFile(saved.path, false, true), 0);
        EXPECT_TRUE(sink.Contains(kMessageInformation, "开始保存文件..."));
        EXPECT_TRUE(sink.Contains(kMessageError, "数据同步未结束，保存文件失败。"));
        saved.db.ClearCommandList();
        EXPECT_EQ(FileBytes(saved.path), first);
        EXPECT_FALSE(FileExists(InFolder(folder.path(), "桥梁.bak")));
    }
    {
        // The folder of the new path is a file: nothing can be written there.
        WriteBytes(InFolder(folder.path(), "文件"), "x");
        CapturingSink sink;
        EXPECT_EQ(saved.db.SaveFile(InFolder(folder.path(), "文件/新.vnr"), false, true), 0);
        EXPECT_FALSE(sink.Texts(kMessageError).empty());
        EXPECT_FALSE(sink.Contains(kMessageInformation, "保存文件结束。"));
        EXPECT_EQ(saved.db.GetFullPath(), saved.path);
        EXPECT_EQ(FileBytes(saved.path), first);
        // The JSON form fails the same way instead of reporting success.
        EXPECT_EQ(saved.db.SaveFile(InFolder(folder.path(), "文件/新.Json"), false, true), 0);
        EXPECT_EQ(saved.db.GetFullPath(), saved.path);
    }
}

TEST(CVNDataBaseFile, BackgroundSaveFinishesBeforeCloseAndNeverOverlaps) {
    TempFolder folder;
    CapturingSink sink;
    CVNDataBase db;
    AddSavedModels(db, {"主桥"});
    const CString path = InFolder(folder.path(), "后台.vnr");
    EXPECT_EQ(db.SaveFile(path, true, false), 1);
    EXPECT_EQ(db.GetFullPath(), path);
    EXPECT_EQ(db.CloseFile(), 1);  // waits for the save
    EXPECT_EQ(db.IsProjectLoaded(), 0);
    ASSERT_EQ(db.OpenFile(path), 1);
    EXPECT_EQ(ModelNames(db), (std::vector<CString>{"主桥"}));

    // A commit waits for a running save (or runs before it starts): either
    // way the file holds a whole project.
    AddSavedModels(db, {"引桥"});
    EXPECT_EQ(db.SaveFile(path, true, false), 1);
    AddSavedModels(db, {"匝道"});
    db.WaitForBackgroundSave();
    CVNDataBase reopened;
    ASSERT_EQ(reopened.OpenFile(path), 1);
    const size_t models = ModelNames(reopened).size();
    EXPECT_TRUE(models == 2 || models == 3) << models;

    // In test mode a background save is done when SaveFile returns.
    db.SetTestMode(true);
    const CString testPath = InFolder(folder.path(), "测试.vnr");
    EXPECT_EQ(db.SaveFile(testPath, true, false), 1);
    EXPECT_TRUE(FileExists(InFolder(folder.path(), "测试.vnr")));
}

TEST(CVNDataBaseFile, JsonFormSavesAndOpensTheModelTable) {
    TempFolder folder;
    CapturingSink quiet;
    CVNDataBase db;
    AddSavedModels(db, {"主桥", "引桥"});
    const CString path = InFolder(folder.path(), "桥.Json");
    ASSERT_EQ(db.SaveFile(path, false, false), 1);
    EXPECT_EQ(db.GetFullPath(), path);
    EXPECT_EQ(db.GetModifiedFlag(), 0);

    CVNDataBase reopened;
    ASSERT_EQ(reopened.OpenFile(InFolder(folder.path(), "桥.Json")), 1);
    EXPECT_EQ(ModelNames(reopened), (std::vector<CString>{"主桥", "引桥"}));

    for (const char* text : {"{}", "不是JSON", "{\"m_ModelTable\": 3}"}) {
        SCOPED_TRACE(text);
        WriteBytes(InFolder(folder.path(), "坏.json"), text);
        CapturingSink sink;
        EXPECT_EQ(reopened.OpenFile(InFolder(folder.path(), "坏.json")), 0);
        EXPECT_FALSE(sink.Texts(kMessageError).empty());
        EXPECT_EQ(ModelNames(reopened).size(), 2u);
    }
}

TEST(CVNDataBaseFile, ScriptNeedsAnInterface) {
    CVNDataBase db;
    AddSavedModels(db, {"主桥"});
    EXPECT_EQ(db.OpenFile("a\\b.VNSCRIPT"), 0);
    EXPECT_EQ(ModelNames(db).size(), 1u);

    struct Script : CVnScriptInterface {
        bool OpenScriptFile(CVNDataBase* dataBase, const CString&) override {
            AddSavedModels(*dataBase, {"脚本模型"});
            return true;
        }
    };
    db.SetVnScript(new Script);
    EXPECT_EQ(db.OpenFile("a\\b.vnscript"), 1);
    EXPECT_EQ(ModelNames(db), (std::vector<CString>{"脚本模型"}));
    EXPECT_EQ(db.GetFullPath(), CString("a\\b.vnr"));
}

TEST(CVNDataBaseFile, ReactorsCanRefuseAnOpen) {
    TempFolder folder;
    SavedProject saved(folder);
    auto log = std::make_shared<std::vector<std::string>>();
    CVNDataBase db;
    auto* reactor = new LoggingReactor(log);
    reactor->m_bAllowOpen = false;
    db.RegeditReactor(reactor);
    EXPECT_TRUE(db.RegeditReactor(reactor));
    EXPECT_EQ(db.OpenFile(saved.path), 0);
    reactor->m_bAllowOpen = true;
    EXPECT_EQ(db.OpenFile(saved.path), 1);
    EXPECT_EQ(*log, (std::vector<std::string>{"PreOpen", "PreOpen", "PostOpen"}));
}

// Points the application folder at a folder of the test's own.
class ApplicationFolder {
public:
    explicit ApplicationFolder(const fs::path& folder) {
        if (const char* old = std::getenv("VARNEL_HOME")) m_old = old;
        setenv("VARNEL_HOME", folder.c_str(), 1);
    }
    ~ApplicationFolder() {
        if (m_old.empty())
            unsetenv("VARNEL_HOME");
        else
            setenv("VARNEL_HOME", m_old.c_str(), 1);
    }

private:
    std::string m_old;
};

TEST(CVNDataBaseFile, RepairKeepsTheLastGoodBackup) {
    TempFolder folder;
    SavedProject saved(folder);
    ASSERT_EQ(saved.db.SaveFile(saved.path, false, false), 1);
    const std::string goodBackup = FileBytes(InFolder(folder.path(), "桥梁.bak"));
    const std::string good = FileBytes(saved.path);
    WriteBytes(saved.path, good.substr(0, good.size() - 20));

    WriteBytes(InFolder(folder.path(), "varnel.ini"), "[varnel]\nrepair_file=1\n");
    ApplicationFolder home(folder.path());
    CapturingSink sink;
    CVNDataBase db;
    EXPECT_EQ(db.OpenFile(saved.path), 0);
    EXPECT_TRUE(sink.Contains(kMessageWarning, "项目文件已损坏, 仅能加载部分数据"));
    EXPECT_TRUE(sink.Contains(kMessageInformation, "项目文件已修复, 请重新打开"));
    EXPECT_EQ(db.IsProjectLoaded(), 0);
    EXPECT_EQ(FileBytes(InFolder(folder.path(), "桥梁.bak")), goodBackup);

    GetCommandLineInterface()->reset_total_error_count();
    CVNDataBase repaired;
    EXPECT_EQ(repaired.OpenFile(saved.path), 1);
    EXPECT_EQ(ModelNames(repaired), (std::vector<CString>{"主桥", "引桥"}));
}

}  // namespace

namespace {

TEST(CVNDataBaseFile, InterchangeFormIsWrittenWhenTheIniAsksForIt) {
    TempFolder folder;
    WriteBytes(InFolder(folder.path(), "varnel.ini"), "[varnel]\nsave_as_P0=1\n");
    // The models' materials are bound to their design code as they are read.
    fs::create_directories(folder.path() / "config");
    fs::copy(codepage::ToFsPath(file_tools::get_app_path_with_xg() + "config/guifan"), folder.path() / "config" / "guifan",
             fs::copy_options::recursive);
    ApplicationFolder home(folder.path());
    CapturingSink sink;
    CVNDataBase db;
    AddSavedModels(db, {"主桥"});
    ASSERT_EQ(db.SaveFile(InFolder(folder.path(), "桥.vnr"), false, false), 1);
    const CString p0 = InFolder(folder.path(), "桥.P0");
    ASSERT_TRUE(FileExists(p0));
    CVNDataBase reopened;
    EXPECT_EQ(reopened.OpenFileP0(p0), 1);
    EXPECT_EQ(ModelNames(reopened), (std::vector<CString>{"主桥"}));
    EXPECT_FALSE(reopened.IsCacheLoaded());
}

}  // namespace

// Links planted beside a result file where the database keeps its rollback
// journal, its write-ahead log and the log's shared memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "HostileFilesRun.h"

using namespace hostile_files;
using testing::HasSubstr;

namespace {

// A link named as one of the result file's side files, to a file outside
// the project with content (which reads as a journal or a log left behind)
// or to no file at all (which a write would make), was opened through: the
// jobs said only "文件无法打开 (代码 14)", or that a killed run had left a
// write to undo. Every job that opens the result file refuses it now,
// naming the link, and nothing is written through it.
TEST(HostileResultLinks, NoJobOpensTheResultFileBesideALinkAtItsSideFiles) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        for (const bool dangling : {false, true}) {
            for (const char* job : {"solve", "postprocess", "results"}) {
                SCOPED_TRACE(std::string(job) + ", a link at " + suffix + (dangling ? " to no file" : " to a file"));
                TempFolder folder;
                ASSERT_TRUE(CopySolvedGirder(folder.path())) << "the girder did not solve";
                const fs::path outside = folder / "outside.txt";
                if (!dangling) WriteBytes(outside, "kept");
                const fs::path link = folder / (kGirderResults + suffix);
                fs::create_symlink(outside, link);
                const std::string before = ReadBytes(folder / kGirderResults);
                const HostRun run =
                    RunHost(folder.path(), {job, std::string(job) == "results" ? kGirderResults : kGirderProject});
                EXPECT_EQ(run.status, kFailed) << run.err;
                EXPECT_THAT(run.err, HasSubstr(kGirder + ".vn" + suffix + Utf8(u8"\" 是符号链接")));
                EXPECT_EQ(ReadBytes(folder / kGirderResults), before);
                EXPECT_TRUE(fs::is_symlink(link));
                if (dangling) {
                    EXPECT_FALSE(fs::exists(outside));
                } else {
                    EXPECT_EQ(ReadBytes(outside), "kept");
                }
            }
        }
    }
}

}  // namespace

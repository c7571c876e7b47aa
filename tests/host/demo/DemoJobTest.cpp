// The demonstration writes its sample projects under their own names: in a
// folder the user keeps a project of such a name in, it replaces nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace host_test;
using testing::HasSubstr;

TEST(DemoJob, AFolderHoldingTheUsersProjectIsRefusedAndLeftAsItWas) {
    TempFolder folder;
    fs::create_directories(folder / "d");
    const std::string project = Utf8(u8"两跨连续梁.vnr");
    WriteBytes(folder / "d" / project, "the engineer's own project");
    const HostRun demo = RunHost(folder.path(), {"demo", "d"});
    EXPECT_EQ(demo.status, kFailed);
    EXPECT_THAT(demo.err, HasSubstr("d/" + project));
    EXPECT_EQ(ReadBytes(folder / "d" / project), "the engineer's own project");
    // Nothing beside it: no backup of a demonstration save, no sample.
    int entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "d")) {
        ++entries;
        EXPECT_EQ(entry.path().filename(), project);
    }
    EXPECT_EQ(entries, 1);
}

// A new user's first run: no thread-pool notice from the scheduler, no
// warning or data error told twice (the girder's missing bars are found by
// two passes and told once with their count), and the log beside the
// demonstration's result file.
TEST(DemoJob, TheFirstRunTellsEachWarningOnceAndKeepsItsLog) {
    TempFolder folder;
    const HostRun demo = RunHost(folder.path(), {"demo", "d"});
    ASSERT_EQ(demo.status, kDone) << demo.err;
    EXPECT_THAT(demo.err, testing::Not(HasSubstr("TBB")));
    std::set<std::string> told;
    std::istringstream lines(demo.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("warning: ", 0) != 0 && line.rfind("data error: ", 0) != 0) continue;
        EXPECT_TRUE(told.insert(line).second) << line;
    }
    EXPECT_THAT(demo.err, HasSubstr(Utf8(u8"data error: 构件[主梁]没有输入钢筋数据 ×2\n")));
    const std::string log = ReadBytes(folder.path() / "d" / "demo.log");
    EXPECT_EQ(log.rfind("detail: varnel demo, ", 0), 0u) << log.substr(0, 200);
}

// Every job on a model appends its run to the model's log: the log keeps
// the last ten runs, the new one last, and an older run's lines go with its
// head.
TEST(DemoJob, AModelsLogKeepsItsLastTenRuns) {
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"demo", "d"}).status, kDone);
    const std::string model = Utf8(u8"两跨连续梁");
    const fs::path log = folder / "d" / model / model / Utf8(u8"计算结果") / (model + ".log");
    std::string earlier = "a line written before any run's head\n";
    for (int run = 10; run < 22; ++run)
        earlier += "detail: varnel solve, 2026-01-01 00:00:" + std::to_string(run) + "\nrun " + std::to_string(run) + "\n";
    WriteBytes(log, earlier);
    ASSERT_EQ(RunHost(folder.path(), {"recalc", "d/" + model + ".vnr"}).status, kDone);
    std::vector<std::string> heads;
    std::istringstream lines(ReadBytes(log));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("detail: varnel ", 0) == 0) heads.push_back(line);
    ASSERT_EQ(heads.size(), 10u);
    EXPECT_EQ(heads.front(), "detail: varnel solve, 2026-01-01 00:00:13");
    EXPECT_EQ(heads[8], "detail: varnel solve, 2026-01-01 00:00:21");
    EXPECT_EQ(heads.back().rfind("detail: varnel recalc, ", 0), 0u) << heads.back();
    const std::string kept = ReadBytes(log);
    EXPECT_EQ(kept.rfind("detail: varnel solve, 2026-01-01 00:00:13\nrun 13\n", 0), 0u) << kept.substr(0, 200);
    EXPECT_THAT(kept, testing::Not(HasSubstr("run 12\n")));
    EXPECT_FALSE(fs::exists(log.string() + ".cut"));
}

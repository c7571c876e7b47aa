// The demonstration writes its sample projects under their own names: in a
// folder the user keeps a project of such a name in, it replaces nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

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

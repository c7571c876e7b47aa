// The demonstration writes its sample projects under their own names: in a
// folder the user keeps a project of such a name in, it replaces nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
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

// varnel query-settings: the query settings in the layout of the settings
// file, from a project or as a new project gets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/HostRun.h"
#include "support/TempFolder.h"

namespace {

std::string QuerySettingsShippedFile() {
    return ReadBytes(test_paths::AppDir() / "config" / "QuerySetFile.txt");
}

TEST(QuerySettingsJob, ANewProjectHasTheShippedSettings) {
    TempFolder folder;
    const host_test::HostRun defaults = host_test::RunHost(folder.path(), {"query-settings"});
    ASSERT_EQ(defaults.status, host_test::kDone) << defaults.err;
    EXPECT_EQ(defaults.out, QuerySettingsShippedFile());
    EXPECT_THAT(defaults.out, testing::HasSubstr(host_test::Utf8(u8"\n力=kN,小数,3\n")));
    ASSERT_EQ(host_test::RunHost(folder.path(), {"new", "p.vnr"}).status, host_test::kDone);
    const host_test::HostRun project = host_test::RunHost(folder.path(), {"query-settings", "p.vnr"});
    ASSERT_EQ(project.status, host_test::kDone) << project.err;
    EXPECT_EQ(project.out, defaults.out);
}

TEST(QuerySettingsJob, TheSettingsFileOfTheApplicationFolderCounts) {
    TempFolder home;
    std::filesystem::create_directories(home / "config");
    std::ofstream(home / "config" / "QuerySetFile.txt")
        << host_test::Utf8(u8"输出单位及精度\r\n力=N,小数,1\r\n--分隔符--\r\n图表显示设置\r\n显示标题=0\r\n图例尺寸=2.5\r\n--分隔符--\r\n");
    TempFolder folder;
    const host_test::HostRun run =
        host_test::RunHost(folder.path(), {"query-settings"}, {.home = home.path().string() + "/"});
    ASSERT_EQ(run.status, host_test::kDone) << run.err;
    EXPECT_THAT(run.out, testing::HasSubstr(host_test::Utf8(u8"输出单位及精度\n力=N,小数,1\n--分隔符--\n图表显示设置\n显示标题=0\n")));
    // Written under the writer's key, which reads back as well.
    EXPECT_THAT(run.out, testing::HasSubstr(host_test::Utf8(u8"\n图例比例=2.5\n")));
}

TEST(QuerySettingsJob, AFileThatDoesNotOpenFails) {
    TempFolder folder;
    const host_test::HostRun run = host_test::RunHost(folder.path(), {"query-settings", "none.vnr"});
    EXPECT_EQ(run.status, host_test::kFailed);
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
}

}  // namespace

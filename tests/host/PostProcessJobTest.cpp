// "varnel postprocess" on the demonstration's solved girder project.
#include <gtest/gtest.h>

#include <filesystem>

#include "HostRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace host_test;

namespace {

class PostProcessJob : public testing::Test {
protected:
    void SetUp() override {
        const HostRun demo = RunHost(m_folder.path(), {"demo", "d"});
        ASSERT_EQ(demo.status, kDone) << demo.err;
    }

    fs::path ResultFolder() const {
        return m_folder / "d" / Utf8(u8"两跨连续梁") / Utf8(u8"两跨连续梁") / Utf8(u8"计算结果");
    }

    const std::string m_project = "d/" + Utf8(u8"两跨连续梁.vnr");
    TempFolder m_folder;
};

TEST_F(PostProcessJob, EveryModelOrTheNamedOneIsCalculatedWithItsLogsInItsResultFolder) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"postprocess", m_project},
          std::vector<std::string>{"postprocess", m_project, Utf8(u8"两跨连续梁")}}) {
        const HostRun run = RunHost(m_folder.path(), arguments);
        EXPECT_EQ(run.status, kDone) << run.err;
        EXPECT_NE(run.err.find(Utf8(u8"开始结构验算…")), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(Utf8(u8"后处理计算结束,用时: ")), std::string::npos) << run.err;
        EXPECT_TRUE(fs::exists(ResultFolder() / "Query.txt"));
    }
}

TEST_F(PostProcessJob, AnUnknownModelOrProjectFails) {
    const HostRun unknown = RunHost(m_folder.path(), {"postprocess", m_project, Utf8(u8"无此模型")});
    EXPECT_EQ(unknown.status, kFailed);
    EXPECT_NE(unknown.err.find(Utf8(u8"项目中没有模型\"无此模型\"")), std::string::npos) << unknown.err;
    EXPECT_EQ(RunHost(m_folder.path(), {"postprocess", "missing.vnr"}).status, kFailed);
    EXPECT_EQ(RunHost(m_folder.path(), {"postprocess"}).status, kUsage);
}

}  // namespace

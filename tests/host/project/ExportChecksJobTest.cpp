// "varnel export-checks" on a project with one model on the 2018 highway
// code: the CSV it writes and the file it would open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "platform/afx/CodePage.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

namespace {

class ExportChecksJob : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        const HostRun added = Run({"add-model", "p.vnr", Utf8(u8"主桥"), Utf8(u8"2018公路规范")});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
};

TEST_F(ExportChecksJob, WritesOneLinePerCheckInStageOrderAsGbkAndNamesTheFileItWouldOpen) {
    const HostRun run = Run({"export-checks", "p.vnr", "checks.csv"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr("would open: checks.csv\n"));

    const std::string bytes = ReadBytes(m_folder / "checks.csv");
    EXPECT_FALSE(codepage::IsValidUtf8(bytes));  // GBK, not the terminal's UTF-8
    std::vector<std::string> lines;
    std::istringstream stream(codepage::GbkToUtf8(bytes));
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    const std::vector<std::string> stages{Utf8(u8"施工阶段"), Utf8(u8"运营阶段"), Utf8(u8"撞击阶段"),
                                          Utf8(u8"地震阶段"), Utf8(u8"超载阶段")};
    size_t stage = 0;
    for (const std::string& line : lines) {
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 3) << line;
        EXPECT_EQ(line.back(), ',') << line;
        const std::string name = line.substr(0, line.find(','));
        while (stage < stages.size() && stages[stage] != name) ++stage;
        EXPECT_LT(stage, stages.size()) << "out of stage order: " << line;
    }
    EXPECT_THAT(lines, testing::Contains(Utf8(u8"施工阶段,全预应力混凝土构件,施工应力,")));
    EXPECT_THAT(lines, testing::Contains(Utf8(u8"运营阶段,全预应力混凝土构件,压应力,")));
}

// A code item without a sub-item checks its whole check type, so the line
// names the check type. The reinforced-concrete member in operation is
// checked for bending, shear, stiffness, overturning, crack width and
// bearing uplift; the fully prestressed one has no crack-width check.
TEST_F(ExportChecksJob, EveryLineNamesItsCheck) {
    ASSERT_EQ(Run({"export-checks", "p.vnr", "checks.csv"}).status, kDone);
    std::vector<std::string> lines;
    std::istringstream stream(codepage::GbkToUtf8(ReadBytes(m_folder / "checks.csv")));
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    for (const std::string& line : lines) EXPECT_THAT(line, Not(HasSubstr(",,"))) << "a check without a name";
    const char8_t* const expected[] = {
        u8"运营阶段,钢筋混凝土构件,正截面抗弯,",           u8"运营阶段,钢筋混凝土构件,验算斜截面抗剪强度,",
        u8"运营阶段,钢筋混凝土构件,验算结构刚度,",         u8"运营阶段,钢筋混凝土构件,验算结构倾覆稳定,",
        u8"运营阶段,钢筋混凝土构件,验算裂缝宽度,",         u8"运营阶段,钢筋混凝土构件,验算支座脱空,",
        u8"运营阶段,全预应力混凝土构件,抗裂,",             u8"运营阶段,全预应力混凝土构件,主压应力,",
        u8"运营阶段,全预应力混凝土构件,主拉应力,",         u8"运营阶段,全预应力混凝土构件,验算预应力钢筋应力,",
    };
    for (const char8_t* line : expected) EXPECT_THAT(lines, testing::Contains(Utf8(line)));
    EXPECT_THAT(lines, Not(testing::Contains(Utf8(u8"运营阶段,全预应力混凝土构件,验算裂缝宽度,"))));
}

TEST_F(ExportChecksJob, AProjectWithoutAModelWritesNothingAndSaysSo) {
    ASSERT_EQ(Run({"new", "empty.vnr"}).status, kDone);
    const HostRun run = Run({"export-checks", "empty.vnr", "checks.csv"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"没有可导出的构件验算配置")));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "checks.csv"));
}

TEST_F(ExportChecksJob, AFileThatCannotBeWrittenFailsAndIsNotOpened) {
    const HostRun run = Run({"export-checks", "p.vnr", "missing/checks.csv"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"无法写入文件\"missing/checks.csv\": ")));
    EXPECT_THAT(run.out, Not(HasSubstr("would open")));

    EXPECT_EQ(Run({"export-checks", "none.vnr", "checks.csv"}).status, kFailed);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "checks.csv"));
    EXPECT_EQ(Run({"export-checks", "p.vnr"}).status, kUsage);
}

}  // namespace

// The output options of the jobs given a file the job reads, the project or
// a result file: each is refused naming the file, and the file, the
// project's backup and the result file keep their bytes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

// The demonstration's folder "d": its two-span girder project with its
// backup and solved result file, and the result file of every block type,
// with a section template and a section-check case beside them.
class JobOutput : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = std::make_unique<TempFolder>();
        s_demo = RunHost(s_folder->path(), {"demo", "d"});
        fs::copy_file(test_paths::AppDir() / "template" / "box-girder.json", s_folder->path() / "box.json");
        fs::copy_file(test_paths::AppDir() / "samples" / "section-check-beam.json", s_folder->path() / "case.json");
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override { ASSERT_EQ(s_demo.status, kDone) << s_demo.err; }

    static inline std::unique_ptr<TempFolder> s_folder;
    static inline HostRun s_demo;
};

TEST_F(JobOutput, AnOutputOverTheProjectAResultFileOrAnInputIsRefused) {
    const std::string model = Utf8(u8"两跨连续梁");
    const std::string project = "d/" + model + ".vnr";
    const std::string backup = "d/" + model + ".bak";
    const std::string solved = "d/" + model + "/" + model + "/" + Utf8(u8"计算结果") + "/" + model + ".vn";
    const std::string blocks = "d/demo.vn";
    const std::string block = Utf8(u8"\\演示\\ResultFlags");
    const std::vector<std::string> kept{project, backup, solved, blocks, "box.json", "case.json"};
    struct Case {
        std::vector<std::string> arguments;
        std::string named;  // the file the refusal names
    };
    const Case cases[] = {
        {{"results", blocks, block, "--out", project}, project},
        {{"results", blocks, block, "--out", blocks}, blocks},
        {{"results", solved, block, "--out", solved}, solved},
        {{"results", blocks, block, "--draw", project}, project},
        {{"results", blocks, block, "--draw", blocks}, blocks},
        {{"export-checks", project, project}, project},
        {{"export-checks", project, solved}, solved},
        {{"export-checks", project, backup}, backup},
        {{"section", "box.json", "--dxf", "box.json"}, "box.json"},
        {{"section", "box.json", "--dxf", project}, project},
        {{"section-check", "case.json", "--detail", "case.json"}, "case.json"},
        {{"section-check", "case.json", "--detail", project}, project},
        {{"rebar", project, model, Utf8(u8"主梁"), "--dxf", project}, project},
        // Another spelling of the project's path names the same file.
        {{"rebar", project, model, Utf8(u8"主梁"), "--dxf", "./d/../" + project}, "./d/../" + project},
    };
    std::vector<std::string> before;
    for (const std::string& file : kept) before.push_back(ReadBytes(s_folder->path() / file));
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.arguments));
        const HostRun run = RunHost(s_folder->path(), test.arguments);
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(Utf8(u8"输出文件\"") + test.named + "\""));
        EXPECT_THAT(run.err, HasSubstr(Utf8(u8"不会覆盖")));
        for (std::size_t file = 0; file < kept.size(); ++file)
            EXPECT_EQ(ReadBytes(s_folder->path() / kept[file]), before[file]) << kept[file];
    }
}

// An existing file that is none of the job's own is replaced whole.
TEST_F(JobOutput, AnotherExistingFileIsReplacedWhole) {
    WriteBytes(s_folder->path() / "report.txt", "an older report");
    const HostRun run = RunHost(s_folder->path(), {"results", "d/demo.vn", Utf8(u8"\\演示\\ResultFlags"), "--out", "report.txt"});
    ASSERT_EQ(run.status, kDone) << run.err;
    const std::string report = ReadBytes(s_folder->path() / "report.txt");
    EXPECT_NE(report, "an older report");
    EXPECT_FALSE(report.empty());
    for (const fs::directory_entry& entry : fs::directory_iterator(s_folder->path()))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr(".tmp-")));
}

}  // namespace

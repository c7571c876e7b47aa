// Input a new user can hand the host by mistake: files nested past what the
// JSON reader takes, outlines no mesher can take, folders where a file
// belongs. Each job fails with a message naming the cause and the file, and
// nothing stored changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

const std::string kBadInputModel = Utf8(u8"主桥");

class BadInputJobs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        ASSERT_EQ(Run({"add-model", "p.vnr", kBadInputModel}).status, kDone);
    }
    void TearDown() override { GetWorkingDataBase()->Clear(); }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
};

// One more level than the JSON reader's default stack limit of 1000.
std::string DeeplyNested() { return std::string(1001, '[') + std::string(1001, ']'); }

TEST_F(BadInputJobs, JsonNestedPastTheReadersLimitIsRefusedByEveryJsonJob) {
    WriteBytes(m_folder / "deep.json", DeeplyNested());
    WriteBytes(m_folder / "deep.Json", DeeplyNested());
    const std::string project = ReadBytes(m_folder / "p.vnr");
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"info", "deep.Json"}, Utf8(u8"JSON文件\"deep.Json\"格式错误")},
        {{"save-as", "deep.Json", "out.vnr"}, Utf8(u8"JSON文件\"deep.Json\"格式错误")},
        {{"section", "deep.json"}, Utf8(u8"截面模板文件\"deep.json\"格式错误")},
        {{"add-section", "p.vnr", kBadInputModel, "deep.json"}, Utf8(u8"截面模板文件\"deep.json\"格式错误")},
        {{"add-component", "p.vnr", kBadInputModel, "deep.json"}, Utf8(u8"构件文件\"deep.json\"格式错误")},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::PrintToString(entry.arguments));
        const HostRun refused = Run(entry.arguments);
        EXPECT_EQ(refused.status, kFailed) << refused.err;
        EXPECT_THAT(refused.err, HasSubstr(entry.message));
        EXPECT_THAT(refused.err, HasSubstr("stackLimit"));  // the reader's own reason
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), project);
    }
    EXPECT_FALSE(fs::exists(m_folder / "out.vnr"));
}

// A coordinate sub-section whose corners all lie at x = 1e20 mm: beyond
// what the mesher's arithmetic holds, and of no area.
std::string FarOutline() {
    std::string corners;
    const char* const ys[] = {"0", "0", "1000", "1000"};
    const char* const xs[] = {"1e20", "1.00000000000001e20", "1.00000000000001e20", "1e20"};
    for (int i = 0; i < 4; ++i) {
        corners += std::string(i ? "," : "") + "{\"m_strName\": \"" + std::to_string(i + 1) +
                   "\", \"m_X\": {\"m_dValue\": " + xs[i] + ", \"m_bFlag\": 1}, \"m_Y\": {\"m_dValue\": " + ys[i] +
                   ", \"m_bFlag\": 1}}";
    }
    return Utf8(u8R"({"m_vecSubSection": [{"classname": "CVND_SubSection_Coord", "m_strName": "远板",
  "m_MatInfo": {"m_strName": "C50", "m_MatType": 1}, "m_CoorList": [)") +
           corners + Utf8(u8R"(],
  "m_EdgeList": [{"classname": "CVND_SectionPolygon", "m_strName": "1", "m_bSolid": 1, "m_nPointList": [1, 2, 3, 4]}]}],
  "m_Basic": {"m_strName": "远截面"}})");
}

TEST_F(BadInputJobs, AnOutlineTheMesherCannotTakeIsRefusedByItsName) {
    WriteBytes(m_folder / "far.json", FarOutline());
    const std::string project = ReadBytes(m_folder / "p.vnr");
    const std::string named = Utf8(u8"截面\"远板\"的轮廓无法剖分网格");
    const HostRun section = Run({"section", "far.json"});
    EXPECT_EQ(section.status, kFailed);
    EXPECT_THAT(section.err, HasSubstr(named));
    const HostRun added = Run({"add-section", "p.vnr", kBadInputModel, "far.json"});
    EXPECT_EQ(added.status, kFailed);
    EXPECT_THAT(added.err, HasSubstr(named));
    EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), project);
}

// A folder where the application folder's settings or template file belongs
// is reported by its path, and the job ends cleanly: no abort.
TEST(BadApplicationFolder, AFolderWhereAFileBelongsIsReported) {
    const struct {
        const char* file;
        std::vector<std::string> arguments;
    } cases[] = {
        {"varnel.ini", {"new", "p.vnr"}},
        {"template/ComponentTemplate/default.csv", {"add-model", "p.vnr", kBadInputModel}},
        {"config/VnResultHub.ini", {"postprocess", "p.vnr", kBadInputModel}},
        {"config/InitMaterial.txt", {"add-model", "p.vnr", kBadInputModel}},
        {"config/QuerySetFile.txt", {"new", "p.vnr"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.file);
        TempFolder folder;
        const fs::path home = folder / "home";
        fs::create_directories(home);
        for (const char* part : {"config", "template"}) {
            fs::copy(test_paths::AppDir() / part, home / part, fs::copy_options::recursive);
        }
        fs::remove(home / entry.file);
        fs::create_directories(home / entry.file);
        Options options;
        options.home = home.string();
        // A job on a project finds one, whatever the folder lets the jobs
        // that make it say.
        const std::string& job = entry.arguments.front();
        if (job != "new") RunHost(folder.path(), {"new", "p.vnr"}, options);
        if (job == "postprocess") RunHost(folder.path(), {"add-model", "p.vnr", kBadInputModel}, options);
        const HostRun run = RunHost(folder.path(), entry.arguments, options);
        EXPECT_TRUE(run.status == kDone || run.status == kFailed) << run.status << run.err;
        EXPECT_THAT(run.err, HasSubstr(Utf8(u8"无法读取文件\"") + (home / entry.file).string() + "\""));
    }
}

}  // namespace

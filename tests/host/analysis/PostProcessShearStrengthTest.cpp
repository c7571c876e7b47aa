// The shear strength that varnel postprocess computes for the
// demonstration's two-span girder element end by element end, when the
// settings ask for that method, and varnel results prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/HostRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

using namespace host_test;
using testing::HasSubstr;

namespace {

TEST(PostProcessShearStrength, TheElementEndMethodStoresTheBasicCombinationsBlock) {
    TempFolder folder;
    const fs::path home = folder / "home";
    fs::copy(test_paths::AppDir(), home, fs::copy_options::recursive);
    {
        const fs::path ini = home / "config" / "VnResultHub.ini";
        std::ifstream in(ini, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string section = Utf8(u8"[文件标记]");
        const std::size_t at = text.find(section);
        ASSERT_NE(at, std::string::npos);
        text.insert(text.find('\n', at) + 1, Utf8(u8"按单元截面位置验算抗剪=1") + "\r\n");
        std::ofstream(ini, std::ios::binary | std::ios::trunc) << text;
    }
    Options options;
    options.home = home.string() + "/";
    const DemoGirderRun demo = PostProcessDemoGirder(folder.path(), options);
    ASSERT_TRUE(demo.failure.empty()) << demo.failure;
    const std::string& file = demo.file;
    const HostRun listed = RunHost(folder.path(), {"results", file}, options);
    ASSERT_EQ(listed.status, kDone) << listed.err;
    EXPECT_NE(listed.out.find("\tStageShearStrength\t"), std::string::npos) << listed.out;
    const std::size_t line = listed.out.find("\tStageShearStrength\t");
    ASSERT_NE(line, std::string::npos);
    const std::size_t start = listed.out.rfind('\n', line) == std::string::npos ? 0 : listed.out.rfind('\n', line) + 1;
    const std::string listedPath = listed.out.substr(start, line - start);
    const HostRun printed = RunHost(folder.path(), {"results", file, listedPath}, options);
    ASSERT_EQ(printed.status, kDone) << printed.err;
    EXPECT_NE(printed.out.find(Utf8(u8"<XOZ截面>\n<单元计算>\n<最大剪力>\n<单元 ID=\"1\">\n<左截面>\n")), std::string::npos)
        << printed.out.substr(0, 3000);
}

// By default the check points of the girder are searched, stored with its
// span lines and drawn.
TEST(PostProcessShearStrength, TheCheckPointMethodStoresAndDrawsTheGirdersCracks) {
    TempFolder folder;
    const DemoGirderRun demo = PostProcessDemoGirder(folder.path());
    ASSERT_TRUE(demo.failure.empty()) << demo.failure;
    const std::string& file = demo.file;
    const HostRun listed = RunHost(folder.path(), {"results", file});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    const std::size_t line = listed.out.find("\tStageShearStrength\t");
    ASSERT_NE(line, std::string::npos) << listed.out;
    const std::size_t start = listed.out.rfind('\n', line) == std::string::npos ? 0 : listed.out.rfind('\n', line) + 1;
    const std::string path = listed.out.substr(start, line - start);
    const HostRun printed = RunHost(folder.path(), {"results", file, path});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    EXPECT_NE(printed.out.find(Utf8(u8"<构件抗剪强度>\n<构件 名称=\"")), std::string::npos) << printed.out.substr(0, 2000);
    EXPECT_NE(printed.out.find(Utf8(u8"<截面 xi=\"500.000\">")), std::string::npos);
    const HostRun drawn = RunHost(folder.path(), {"results", file, path, "--draw", "d/shear.dxf"});
    ASSERT_EQ(drawn.status, kDone) << drawn.err;
    EXPECT_TRUE(fs::is_regular_file(folder / "d" / "shear.dxf"));
    // The post-processing put the same drawing beside its calculation book,
    // named by the block's combination.
    const std::string combination = path.substr(path.rfind('\\') + 1);
    const fs::path book = folder / "d" / Utf8(u8"两跨连续梁") / Utf8(u8"两跨连续梁") / Utf8(u8"计算书") /
                          (Utf8(u8"斜截面强度_") + combination + ".dxf");
    ASSERT_TRUE(fs::is_regular_file(book)) << book;
    EXPECT_EQ(ReadBytes(book), ReadBytes(folder / "d" / "shear.dxf"));
}

// Every path the post-processing names, the book's and a drawing it cannot
// write among them, has '/' between its parts, as the user typed the
// project's; no message mixes in a backslash.
TEST(PostProcessShearStrength, TheMessagesNameTheBooksFilesWithSlashes) {
    TempFolder folder;
    const DemoGirderRun demo = PostProcessDemoGirder(folder.path());
    ASSERT_TRUE(demo.failure.empty()) << demo.failure;
    const std::string model = Utf8(u8"两跨连续梁");
    const std::string book = "d/" + model + "/" + model + "/" + Utf8(u8"计算书") + "/";
    const fs::path drawing = folder.path() / (book + Utf8(u8"斜截面强度_基本组合.dxf"));
    ASSERT_TRUE(fs::is_regular_file(drawing)) << drawing;
    fs::remove(drawing);
    fs::create_directories(drawing / "kept");
    const HostRun run = RunHost(folder.path(), {"postprocess", "d/" + model + ".vnr"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"报告写入 \"") + book + Utf8(u8"运营阶段验算_附录.xml\"")));
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"无法写入\"") + book + Utf8(u8"斜截面强度_基本组合.dxf\"")));
    EXPECT_EQ(run.err.find('\\'), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find('\\'), std::string::npos);
}

// The drawing is made while the book is written; a book that cannot be
// written keeps the earlier drawing as it was and leaves no drawing made
// for it beside the book.
TEST(PostProcessShearStrength, ABookNotWrittenKeepsTheEarlierDrawingAndLeavesNoOtherFile) {
    TempFolder folder;
    const DemoGirderRun demo = PostProcessDemoGirder(folder.path());
    ASSERT_TRUE(demo.failure.empty()) << demo.failure;
    const std::string model = Utf8(u8"两跨连续梁");
    const fs::path book = folder.path() / ("d/" + model + "/" + model + "/" + Utf8(u8"计算书"));
    const fs::path drawing = book / Utf8(u8"斜截面强度_基本组合.dxf");
    const fs::path appendix = book / Utf8(u8"运营阶段验算_附录.xml");
    ASSERT_TRUE(fs::is_regular_file(drawing)) << drawing;
    const std::string earlier = ReadBytes(drawing);
    fs::remove(appendix);
    fs::create_directories(appendix / "kept");
    const HostRun run = RunHost(folder.path(), {"postprocess", "d/" + model + ".vnr"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_EQ(ReadBytes(drawing), earlier);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(book)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{Utf8(u8"斜截面强度_基本组合.dxf"), Utf8(u8"运营阶段验算.xml"),
                                                Utf8(u8"运营阶段验算_附录.xml")}));
}

}  // namespace

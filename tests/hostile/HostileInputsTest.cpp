// Inputs that once passed silently or were blamed on something else: each
// class a row of the input, the refusal expected (exit status and the
// message naming the cause) and what the files are after it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <json/json.h>

#include "host/HostRun.h"
#include "support/TempFolder.h"
#include "support/bytes/FileBytes.h"
#include "support/bytes/RawBlockRows.h"

namespace fs = std::filesystem;
using namespace host_test;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Row {
    const char* what;
    std::vector<std::string> arguments;
    const char8_t* refusal;
};

// Each row's input files are written into a fresh folder; the run must fail
// naming the cause, print no result and leave the inputs as they were.
void ExpectRefused(const fs::path& folder, const Row& row) {
    SCOPED_TRACE(row.what);
    std::vector<std::pair<fs::path, std::string>> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) inputs.emplace_back(entry.path(), ReadBytes(entry.path()));
    const HostRun run = RunHost(folder, row.arguments);
    EXPECT_EQ(run.status, kFailed) << run.out;
    EXPECT_THAT(run.err, HasSubstr(Utf8(row.refusal)));
    EXPECT_THAT(run.out, Not(HasSubstr("inf")));
    for (const auto& [path, bytes] : inputs)
        if (path.filename().string().front() != '.') EXPECT_EQ(ReadBytes(path), bytes) << path;
}

std::string SectionWith(const std::string& sample, const std::function<void(Json::Value&)>& change) {
    Json::Value section;
    EXPECT_TRUE(Json::Reader().parse(ReadBytes(test_paths::AppDir() / sample), section));
    change(section);
    return Json::writeString(Json::StreamWriterBuilder(), section);
}

TEST(HostileInputs, ValuesThatWouldPassSilentlyAreRefusedByName) {
    const struct {
        Row row;
        const char* file;
        std::string bytes;
    } cases[] = {
        // An empty point of the box girder's outline read as 0 gave it
        // another outline, and every check built on it passed on that.
        {{"empty outline formula", {"section", "s.json"}, u8"子截面\"箱梁\"点\"3\"的X,截面\"单箱单室箱梁\"中的公式为空"},
         "s.json",
         SectionWith("template/box-girder.json",
                     [](Json::Value& s) { s["m_vecSubSection"][0]["m_CoorList"][2]["m_X"]["m_strValue"] = ""; })},
        {{"empty rectangle width", {"section", "s.json"}, u8"子截面\"端截面\"的m_l,截面\"端截面\"中的公式为空"},
         "s.json",
         SectionWith("samples/girder-end-section.json",
                     [](Json::Value& s) {
                         Json::Value& width = s["m_vecSubSection"][0]["m_l"];
                         width["m_bFlag"] = 0;
                         width["m_strValue"] = " ";
                     })},
        // 1.4 × 1.7e308 is past the largest double: printed as inf, exit 0.
        {{"an effect near the largest double",
          {"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), "e.csv"},
          u8"的组合值超出数值范围 (效应文件中的效应过大), 没有结果"},
         "e.csv",
         Utf8(u8"荷载,荷载类型,N\n结构重力,结构重力,1.7e308\n汽车,汽车荷载,1.7e308\n")},
        // Kept as one interval, 0.02 s: the third sample would move from
        // 0.05 s to 0.04 s and every later one with it.
        {{"unevenly spaced wave", {"wave", "w.txt"},
          u8"地震波文件\"w.txt\"第5行的时间间隔0.03 s与第一个间隔0.02 s不同: 采样点应等间距"},
         "w.txt",
         "a\nb\n0\t1\n0.02\t2\n0.05\t3\n0.07\t4\n"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        WriteBytes(folder / c.file, c.bytes);
        ExpectRefused(folder.path(), c.row);
    }
}

// A result file its writer never finished lists what happened to be in it,
// "0 个结果块", as if that were the results.
TEST(HostileInputs, AnUnfinishedResultFileIsRefusedNamingTheJob) {
    TempFolder folder;
    const HostRun demo = RunHost(folder.path(), {"demo", "d"});
    ASSERT_EQ(demo.status, kDone) << demo.err;
    const fs::path results = folder / "d" / "demo.vn";
    ASSERT_TRUE(RunHost(folder.path(), {"results", "d/demo.vn"}).status == kDone);
    // The mark the writer sets last, taken away as a killed writer leaves it.
    ASSERT_TRUE(RawExecute(results, "DELETE FROM meta WHERE name='complete'"));
    const std::string before = ReadBytes(results);
    const HostRun listed = RunHost(folder.path(), {"results", "d/demo.vn"});
    EXPECT_EQ(listed.status, kFailed);
    EXPECT_THAT(listed.err, HasSubstr(Utf8(u8"结果文件\"d/demo.vn\"不完整: 写入它的结构计算未完成或被中断, 请先运行 solve")));
    EXPECT_THAT(listed.err, Not(HasSubstr(Utf8(u8"个结果块"))));
    EXPECT_EQ(listed.out, "");
    EXPECT_EQ(ReadBytes(results), before);
}

// A value of the wrong type in a stage's file was refused as "Value is not
// convertible to double." with no key: now the entry and key are named.
TEST(HostileInputs, AValueOfTheWrongTypeInAStageFileIsRefusedNamingItsKey) {
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
    ASSERT_EQ(RunHost(folder.path(), {"add-model", "p.vnr", "M"}).status, kDone);
    WriteBytes(folder / "o.json", R"({"m_vecUniformLoad": [{"m_strName": "q"}, {"m_LoadValue": "abc"}]})");
    ExpectRefused(folder.path(), {"wrong type", {"add-stage", "p.vnr", "M", "--operation", "o.json"},
                                  u8"读取运营阶段文件\"o.json\"失败: \"m_vecUniformLoad\"第2项的\"m_LoadValue\" (\"abc\")的值不是所需的类型"});
}

// A model name with a terminal's escape sequence in it (a colour, a title)
// is shown as text, never sent to the terminal as a command.
TEST(HostileInputs, ControlCharactersOfNamesAreShownEscaped) {
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
    const std::string name = "a\x1b]0;owned\x07z";
    const HostRun added = RunHost(folder.path(), {"add-model", "p.vnr", name});
    const HostRun info = RunHost(folder.path(), {"info", "p.vnr"});
    for (const HostRun* run : {&added, &info}) {
        EXPECT_EQ(run->out.find('\x1b'), std::string::npos) << run->out;
        EXPECT_EQ(run->err.find('\x1b'), std::string::npos) << run->err;
        EXPECT_EQ(run->err.find('\x07'), std::string::npos) << run->err;
    }
    EXPECT_THAT(added.err + added.out + info.out + info.err, HasSubstr("a\\x1B]0;owned\\x07z"));
}

}  // namespace

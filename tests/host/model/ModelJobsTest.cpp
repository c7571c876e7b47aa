// Jobs on a project holding one model "主桥" on the 2018 highway code, made
// by the host itself: what they print and what they leave in the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

const std::string kModelJobsTestCode = Utf8(u8"2018公路规范");

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The index of the first line ending with the text; the line count when none does.
size_t LineEndingWith(const std::vector<std::string>& lines, const std::string& end) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
    });
    return static_cast<size_t>(found - lines.begin());
}

class ModelJobs : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"new", "p.vnr"}).status, kDone);
        const HostRun added = Run({"add-model", "p.vnr", Utf8(u8"主桥"), kModelJobsTestCode});
        ASSERT_EQ(added.status, kDone) << added.err;
    }

    HostRun Run(const std::vector<std::string>& arguments) { return RunHost(m_folder.path(), arguments); }

    TempFolder m_folder;
};

// The design-code part of the file: the version, the marker and the host code
// manager's list of the codes in use, the name GBK as every stored text.
TEST_F(ModelJobs, AddModelWritesTheDesignCodes) {
    const std::string data = ReadBytes(m_folder / "p.vnr");
    const std::string name = "2018公路规范";
    const std::string expected = std::string("\x01\0\0\0", 4) + "\x10hello,i m guifan" +
                                 std::string("\x01\0\0\0\x01\0\0\0", 8) + static_cast<char>(name.size()) + name;
    EXPECT_NE(data.find(expected), std::string::npos);

    // A code the library lacks is refused and the file stays as it was.
    EXPECT_EQ(Run({"add-model", "p.vnr", Utf8(u8"引桥"), Utf8(u8"无此规范")}).status, kFailed);
    EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), data);
    const HostRun info = Run({"info", "p.vnr"});
    EXPECT_EQ(info.status, kDone);
    EXPECT_THAT(info.out, HasSubstr(Utf8(u8"主桥  规范: ") + kModelJobsTestCode));
}

// A model's results go to a folder named after it, with the characters a
// file name cannot hold removed: a name that loses some, or whose folder
// another model has, would overwrite that model's results and is refused.
TEST_F(ModelJobs, AddModelRefusesNamesThatShareAResultFolder) {
    const std::string data = ReadBytes(m_folder / "p.vnr");
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"a/b", Utf8(u8"模型名\"a/b\"不能用作文件名: 首尾不能有空白")},
        {"a\\b", Utf8(u8"模型名\"a\\b\"不能用作文件名")},
        {"a?b", Utf8(u8"模型名\"a?b\"不能用作文件名")},
        {" ab", Utf8(u8"模型名\" ab\"不能用作文件名")},
        {Utf8(u8"主桥 "), Utf8(u8"不能用作文件名")},
        {Utf8(u8"主桥"), Utf8(u8"项目中已有模型\"主桥\"")},
        {std::string(300, 'x'), Utf8(u8"模型名过长: 用作文件名最多240字节(UTF-8), 此名有300字节")},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const HostRun refused = Run({"add-model", "p.vnr", entry.name});
        EXPECT_EQ(refused.status, kFailed);
        EXPECT_THAT(refused.err, HasSubstr(entry.message));
        EXPECT_EQ(ReadBytes(m_folder / "p.vnr"), data);
    }
    // Two names that differ only in case share a folder where file names do.
    ASSERT_EQ(Run({"add-model", "p.vnr", "ab"}).status, kDone);
    const HostRun twin = Run({"add-model", "p.vnr", "AB"});
    EXPECT_EQ(twin.status, kFailed);
    EXPECT_THAT(twin.err, HasSubstr(Utf8(u8"模型\"AB\"与已有模型\"ab\"的结果文件夹同名")));
    // The longest name a file name can carry is taken.
    EXPECT_EQ(Run({"add-model", "p.vnr", std::string(240, 'y')}).status, kDone);
}

TEST_F(ModelJobs, LoadCasesPrintsAStageList) {
    // The operation list of a new model: its permanent effects, then the
    // accumulated stage.
    const HostRun done = Run({"loadcases", "p.vnr", Utf8(u8"主桥"), Utf8(u8"运营阶段")});
    ASSERT_EQ(done.status, kDone) << done.err;
    const std::vector<std::string> lines = Lines(done.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], Utf8(u8"名称\t荷载类型\t荷载性质\t阶段\t阶段徐变"));
    EXPECT_EQ(lines[1], Utf8(u8"结构重力\t结构重力\t0\t运营 0\t1"));
    EXPECT_THAT(lines, testing::Contains(Utf8(u8"预应力总效应_施工阶段\t预加力\t1\t施工 0\t1")));
    EXPECT_EQ(lines[lines.size() - 2], Utf8(u8"阶段累计\t阶段累计\t19\t运营 0\t0"));
    EXPECT_EQ(lines.back(), Utf8(u8"共") + std::to_string(lines.size() - 2) + Utf8(u8"个荷载工况"));

    // A construction stage by number: every case carries it.
    WriteBytes(m_folder / "stage.json", "{}");
    for (const char* name : {"S1", "S2", "S3"})
        ASSERT_EQ(Run({"add-stage", "p.vnr", Utf8(u8"主桥"), name, "stage.json"}).status, kDone);
    const HostRun stage = Run({"loadcases", "p.vnr", Utf8(u8"主桥"), "1", "3"});
    EXPECT_EQ(stage.status, kDone) << stage.err;
    EXPECT_THAT(stage.out, HasSubstr(Utf8(u8"结构重力\t结构重力\t0\t施工 3\t1")));

    // In the window's order the cumulative stage follows the self-weight
    // "结构重力" at once, the other cases keep their order behind it.
    const HostRun sorted = Run({"loadcases", "p.vnr", Utf8(u8"主桥"), "2", "--sorted"});
    ASSERT_EQ(sorted.status, kDone) << sorted.err;
    std::vector<std::string> expected = lines;
    expected.erase(expected.end() - 2);
    expected.insert(expected.begin() + 2, lines[lines.size() - 2]);
    EXPECT_EQ(Lines(sorted.out), expected);

    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        int status = kFailed;  // a command line of a form the usage lacks: kUsage
    };
    const Case refused[] = {
        {{Utf8(u8"主桥"), "9"}, Utf8(u8"阶段类型\"9\"不是1到5或阶段名称")},
        {{Utf8(u8"主桥"), "2", "0", "1"}, Utf8(u8"用法: loadcases FILE.vnr MODEL KIND [NUMBER] [--sorted]"), kUsage},
        {{Utf8(u8"主桥"), "2", "x"}, Utf8(u8"阶段号\"x\"不是整数")},
        {{Utf8(u8"引桥"), "2"}, Utf8(u8"项目中没有模型\"引桥\"")},
        // A stage the model does not have lists the cases of none.
        {{Utf8(u8"主桥"), "1", "-3"}, Utf8(u8"模型\"主桥\"中没有施工阶段\"-3\" (阶段号为1到3)")},
        {{Utf8(u8"主桥"), "1", "99"}, Utf8(u8"模型\"主桥\"中没有施工阶段\"99\" (阶段号为1到3)")},
        {{Utf8(u8"主桥"), "1"}, Utf8(u8"施工阶段的荷载工况需要阶段号NUMBER")},
        {{Utf8(u8"主桥"), "4", "1"}, Utf8(u8"模型\"主桥\"中没有地震阶段, 阶段号\"1\"无效")},
        {{Utf8(u8"主桥"), "2", "2"}, Utf8(u8"模型\"主桥\"中没有运营阶段\"2\" (阶段号为0到1)")},
    };
    for (const Case& test : refused) {
        std::vector<std::string> arguments{"loadcases", "p.vnr"};
        arguments.insert(arguments.end(), test.arguments.begin(), test.arguments.end());
        const HostRun run = Run(arguments);
        EXPECT_EQ(run.status, test.status);
        EXPECT_THAT(run.err, HasSubstr(test.message));
    }
}

// The definitions with their materials' values from the design code.
TEST_F(ModelJobs, MaterialsListsTheDefinitionsWithTheirValues) {
    const HostRun listing = Run({"materials", "p.vnr", Utf8(u8"主桥")});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    const std::vector<std::string> lines = Lines(listing.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], Utf8(u8"模型: 主桥  规范: ") + kModelJobsTestCode);
    EXPECT_EQ(lines[1].rfind(Utf8(u8"材料: 21 "), 0), 0u) << lines[1];
    struct Case {
        std::string definition;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {Utf8(u8" 主梁材料 [混凝土] C50"), {Utf8(u8"E=34500 G=13800 μ=0.2"), "fck=32.4"}},
        {Utf8(u8" Q345 [钢材] Q345"), {Utf8(u8"fd(≤16mm)=275 fvd(≤16mm)=160")}},
        {Utf8(u8" Q355 [钢材] Q355"), {Utf8(u8"fd(≤16mm)=无")}},
    };
    for (const Case& test : cases) {
        const size_t line = LineEndingWith(lines, test.definition);
        ASSERT_LT(line + 1, lines.size()) << test.definition;
        for (const std::string& value : test.values) EXPECT_THAT(lines[line + 1], HasSubstr(value));
    }
    // The shipped defaults file holds only its header: no tendon materials.
    EXPECT_EQ(lines.back(), Utf8(u8"钢束材料: 0 (单位 MPa, m)"));
    const HostRun unknown = Run({"materials", "p.vnr", Utf8(u8"引桥")});
    EXPECT_EQ(unknown.status, kFailed);
    EXPECT_THAT(unknown.err, HasSubstr(Utf8(u8"项目中没有模型\"引桥\"")));
}

// A model without tendon materials lists those of the application's defaults
// file, its steel resolved in the model's material table.
TEST_F(ModelJobs, MaterialsListsTheTendonMaterials) {
    const fs::path home = m_folder / "home";
    fs::create_directories(home / "Strandpad");
    fs::copy(test_paths::AppDir() / "config", home / "config", fs::copy_options::recursive);
    WriteBytes(home / "Strandpad" / "TendonMaterial.csv",
               Utf8(u8"名称\n15-7,钢绞线d=15.2_fpk=1860,7,4185,1395,0,0.17,0.0015,0.006\n"));
    Options options;
    options.home = home.string();
    const HostRun listing = RunHost(m_folder.path(), {"materials", "p.vnr", Utf8(u8"主桥")}, options);
    ASSERT_EQ(listing.status, kDone) << listing.err;
    const std::vector<std::string> lines = Lines(listing.out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], Utf8(u8"钢束材料: 1 (单位 MPa, m)"));
    EXPECT_EQ(lines.back(), Utf8(u8"  1 15-7 钢材=钢绞线d=15.2_fpk=1860 编束根数=7 σcon=1395 μ=0.17 k=0.0015 "
                                 u8"回缩=0.006 松弛率=无 松弛系数=0.3"));
    EXPECT_THAT(listing.err, HasSubstr(Utf8(u8"列出默认钢束材料")));
}

}  // namespace

// varnel combine on the shipped element-end effects, and the inputs it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;
using testing::HasSubstr;

namespace {

const std::string kEffects = test_paths::AppDir().string() + "/samples/combination-effects.csv";

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(CombineJob, BothEnginesGiveTheBasicCombinationOfTheSample) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), kEffects, "1.1"});
    ASSERT_EQ(run.status, kDone) << run.err;
    // Max My: 1.1 × (gravity × 1.0 + the vehicle's max-My row × 1.4 + temperature × 1.4 × 0.75);
    // its Qy 1.1 × (-120 + 1.4 × 8 + 1.05 × 2). Min My: 1.1 × (1.2 × gravity + 1.4 × the min-My row).
    EXPECT_EQ(Count(run.out, "MaxMy\t0\t-117.37\t0\t0\t-52.25\t0\n"), 2) << run.out;
    EXPECT_EQ(Count(run.out, "MinMy\t0\t-181.5\t0\t0\t-224.4\t0\n"), 2) << run.out;
    // The gravity part of the minimum of My: 1.1 × 1.2 × (0, -120, 0, 0, -100, 0).
    EXPECT_EQ(Count(run.out, "MinMy\t0\t-158.4\t0\t0\t-132\t0\n"), 2) << run.out;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"荷载类型\"汽车荷载\"的组合值")));
}

TEST(CombineJob, BadInputsFailWithTheirCause) {
    TempFolder folder;
    WriteBytes(folder / "short.csv", Utf8(u8"荷载,荷载类型,N,My\n结构重力,结构重力,1\n"));
    WriteBytes(folder / "rows.csv", Utf8(u8"荷载,荷载类型,N\n汽车,汽车荷载,1\n汽车,汽车荷载,2\n汽车,汽车荷载,3\n"));
    // A misspelt dead load, and effects past what a double holds.
    WriteBytes(folder / "type.csv", Utf8(u8"荷载,荷载类型,N\n温度,均匀温度作用,1\n结构重力,结构重力x,1\n"));
    WriteBytes(folder / "huge.csv", Utf8(u8"荷载,荷载类型,N\n结构重力,结构重力,1e400\n"));
    struct Case {
        std::vector<std::string> arguments;
        const char8_t* cause;
    };
    const Case cases[] = {
        {{"combine", Utf8(u8"无此规范"), Utf8(u8"基本组合"), kEffects}, u8"规范库中没有设计规范"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), (folder / "short.csv").string()}, u8"第2行"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), (folder / "rows.csv").string()}, u8"有3行"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), kEffects, "-1"},
         u8"\"结构重要性系数\"应大于0且不大于2, 而不是-1"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), kEffects, "1e308"},
         u8"\"结构重要性系数\"应大于0且不大于2, 而不是1E+308"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), kEffects, "1.1x"}, u8"结构重要性系数\"1.1x\"不是数"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), kEffects, "1.1", "C99"},
         u8"规范\"2018公路规范\"中没有混凝土材料\"C99\""},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), (folder / "type.csv").string()},
         u8"效应文件第3行荷载\"结构重力\"的荷载类型\"结构重力x\"不是规范\"2018公路规范\"的荷载类型"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"基本组合"), (folder / "huge.csv").string()},
         u8"效应文件第2行的\"1e400\"不是数值"},
        {{"combine", Utf8(u8"2018公路规范"), Utf8(u8"无此组合"), kEffects}, u8"没有结果"},
    };
    for (const Case& c : cases) {
        const HostRun run = RunHost(folder.path(), c.arguments);
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(Utf8(c.cause)));
    }
}

}  // namespace

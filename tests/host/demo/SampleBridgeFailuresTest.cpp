// Jobs that cannot do what they were asked say so and fail, and the texts
// they print for people are in words and in the terminal's encoding: run
// on the shipped box girder, which has no earthquake or overload stage, no
// substructure file and no section bar in its section viewport.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/demo/SampleBridgeFixture.h"
#include "platform/afx/CodePage.h"

namespace {

using namespace sample_bridge;
using testing::HasSubstr;
using testing::Not;

TEST_F(SampleBridge, AJobThatCannotDoWhatItWasAskedNamesWhyAndFails) {
    const std::string model = kBridge;
    struct Row {
        std::vector<std::string> arguments;
        const char8_t* message;
    };
    const Row rows[] = {
        // The application folder of the tests has no result viewer.
        {{"view", Project()}, u8"未能启动"},
        {{"stages", Project(), model, "--earthquake"}, u8"没有地震阶段"},
        {{"stages", Project(), model, "--overload"}, u8"没有超载阶段"},
        {{"substructure", Project(), model, "2", "0", Utf8(u8"主墩")}, u8"没有所给构件在该阶段的下部结构计算结果"},
        {{"rebar-bars", Project(), model, Utf8(u8"主梁"), "export", "bars.csv"}, u8"没有截面钢筋, 未导出任何钢筋"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.front());
        const HostRun run = RunHost(folder_->path(), row.arguments);
        EXPECT_EQ(run.status, kFailed) << run.out;
        EXPECT_THAT(run.err, HasSubstr("error: ")) << run.err;
        EXPECT_THAT(run.err, HasSubstr(Utf8(row.message)));
    }
    // The export that wrote no bar leaves no empty file behind.
    EXPECT_FALSE(fs::exists(folder_->path() / "bars.csv"));
}

TEST_F(SampleBridge, WhatTheJobsShowPeopleIsInWordsAndInTheTerminalsEncoding) {
    const HostRun info = RunHost(folder_->path(), {"info", Project()});
    ASSERT_EQ(info.status, kDone) << info.err;
    EXPECT_THAT(info.out, HasSubstr(Utf8(u8"    构件表")));
    EXPECT_THAT(info.out, Not(HasSubstr("m_ComponentTable")));
    const HostRun saved = RunHost(folder_->path(), {"save-as", Project(), "copy.Json"});
    ASSERT_EQ(saved.status, kDone) << saved.err;
    EXPECT_THAT(saved.err, HasSubstr(Utf8(u8"未写入: 施工阶段定义表、构件模板表")));
    // The job table's texts are GBK inside; help prints them as UTF-8.
    const HostRun help = RunHost(folder_->path(), {"rebar", "--help"});
    ASSERT_EQ(help.status, kDone);
    EXPECT_TRUE(codepage::IsValidUtf8(help.out));
    EXPECT_THAT(help.out, HasSubstr(Utf8(u8"\"<视口>-构造线\"")));
    // A report printed on the terminal is UTF-8 and its declaration says so.
    const HostRun results = RunHost(folder_->path(), {"results", "d/demo.vn", Utf8(u8"\\演示\\ResultFlags")});
    ASSERT_EQ(results.status, kDone) << results.err;
    EXPECT_EQ(results.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << results.out.substr(0, 80);
    // A file a job would show is named with '/'.
    const HostRun dump = RunHost(folder_->path(), {"dump", Project(), kBridge, Utf8(u8"主梁"), "ELE", "--out", "dumped"});
    ASSERT_EQ(dump.status, kDone) << dump.err;
    EXPECT_THAT(dump.out, HasSubstr("would open: dumped/TrueIn.csv"));
}

TEST_F(SampleBridge, AModelAddedWithoutACodeIsToldTheCodeItTook) {
    ASSERT_EQ(RunHost(folder_->path(), {"new", "nocode.vnr"}).status, kDone);
    const HostRun added = RunHost(folder_->path(), {"add-model", "nocode.vnr", "M"});
    ASSERT_EQ(added.status, kDone) << added.err;
    EXPECT_THAT(added.err, HasSubstr(Utf8(u8"未给出设计规范, 模型\"M\"取规范\"2018公路规范\"")));
}

}  // namespace

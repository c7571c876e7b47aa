// The wave job: a seismic-wave file read and summed up, a missing one
// refused with its path and a failing exit status.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/HostRun.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

TEST(WaveJob, PrintsTheSampleCountTheIntervalAndTheFirstSamples) {
    TempFolder folder;
    std::string text = Utf8(u8"El Centro 南北向\r\n时间\t加速度\r\n");
    for (int i = 0; i < 12; ++i) text += std::to_string(i * 0.02) + "\t" + std::to_string(i * 0.5) + "\r\n";
    WriteBytes(folder / "wave.txt", text);
    const HostRun run = RunHost(folder.path(), {"wave", "wave.txt"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"采样点数\t12\n")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"采样间隔\t0.02\n")));
    EXPECT_THAT(run.out, HasSubstr("0.18\t4.5\n"));
    EXPECT_EQ(run.out.find("0.2\t5\n"), std::string::npos);
}

// A wave the solver could not step through fails the job naming the line.
TEST(WaveJob, AWaveWithoutAnIncreasingRunOfFiniteSamplesFailsNamingTheLine) {
    const struct {
        const char* text;
        const char8_t* message;
    } cases[] = {
        {"", u8"地震波文件\"wave.txt\"有0个采样点, 至少要2个"},
        {"a\nb\n0\t1\n", u8"地震波文件\"wave.txt\"有1个采样点, 至少要2个"},
        {"a\nb\n0\t1\n0.02\t2\n0.01\t3\n", u8"地震波文件\"wave.txt\"第5行的时间0.01应大于上一行的时间0.02"},
        {"a\nb\n0\t1\n0.02\tnan\n", u8"地震波文件\"wave.txt\"第4行的数值\"nan\"不是有限的数"},
        {"a\nb\n0\t1\n0.02\t1e400\n", u8"地震波文件\"wave.txt\"第4行的数值\"1e400\"不是有限的数"},
        {"a\nb\n0\t1\nx\t2\n", u8"地震波文件\"wave.txt\"第4行的时间\"x\"不是有限的数"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        TempFolder folder;
        WriteBytes(folder / "wave.txt", test.text);
        const HostRun run = RunHost(folder.path(), {"wave", "wave.txt"});
        EXPECT_EQ(run.status, kFailed);
        EXPECT_THAT(run.err, HasSubstr(Utf8(test.message)));
        EXPECT_EQ(run.out, "");
    }
}

TEST(WaveJob, AMissingFileFailsNamingIt) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"wave", "missing.txt"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"打开地震波文件\"missing.txt\"失败")));
    EXPECT_EQ(RunHost(folder.path(), {"wave"}).status, kUsage);
}

}  // namespace

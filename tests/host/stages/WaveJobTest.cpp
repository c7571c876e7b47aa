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

TEST(WaveJob, AMissingFileFailsNamingIt) {
    TempFolder folder;
    const HostRun run = RunHost(folder.path(), {"wave", "missing.txt"});
    EXPECT_EQ(run.status, kFailed);
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"打开地震波文件\"missing.txt\"失败")));
    EXPECT_EQ(RunHost(folder.path(), {"wave"}).status, kUsage);
}

}  // namespace

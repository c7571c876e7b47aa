// The shipped three-span girder's lines as reinforcement laid along it sees
// them, as the host prints them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/HostRun.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;
using testing::Not;

TEST(ComponentSteelLinesJob, PrintsThePlanesLinesAndTheXGroups) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    RunHost(folder.path(), {"recalc", "g.vnr"});
    const HostRun lines =
        RunHost(folder.path(), {"components", "g.vnr", kSampleModel, kSampleGirder, "--steel-lines"});
    ASSERT_EQ(lines.status, kDone) << lines.err;
    // End sections 2000 high about their origin: the edges at 1000 and
    // -1000; the component's end codes renamed, its supports kind 5.
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 左端线  类型 0  方向 1  起点 (0, -1000)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 右端线  类型 1  方向 1  起点 (100000, -1000)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 ZD1  类型 5  方向 1  起点 (30000, -1500)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 顶缘线  类型 2  方向 2  起点 (0, 1000)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 底缘线  类型 3  方向 2  起点 (0, -1000)")));
    EXPECT_THAT(lines.out, Not(HasSubstr(Utf8(u8"立面 L  "))));
    // The sections carry the five built-in steel reference points: the
    // plan's side lines and the section's lines run through them.
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"平面 PHB  类型 3  方向 2")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"截面 PCL  类型 12  方向 1")));
    // Supports open the groups; the mid-span line lies in the second span.
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面X组 ZD0 [0, 30000]")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面X组 ZD1 [30000, 70000]  50000: 跨中")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面X组 ZD3 [100000, 100000]")));
}

TEST(ComponentSteelLinesJob, AnUnknownComponentFails) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const HostRun lines = RunHost(folder.path(), {"components", "g.vnr", kSampleModel, Utf8(u8"无"), "--steel-lines"});
    EXPECT_EQ(lines.status, kFailed);
}

}  // namespace

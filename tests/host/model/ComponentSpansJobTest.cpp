// The spans of the shipped three-span girder as the components job prints
// them: each element's span, overhang flag and Kd, and the group's spans.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/HostRun.h"
#include "support/models/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

TEST(ComponentSpansJob, PrintsTheGirdersSpansAndKd) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    run({"recalc", "g.vnr"});  // lays the girder out; the model has no stages to analyse

    const HostRun spans = run({"components", "g.vnr", kSampleModel, Utf8(u8"主梁"), "--spans"});
    ASSERT_EQ(spans.status, kDone) << spans.err;
    EXPECT_THAT(spans.out, HasSubstr(Utf8(u8"单元 1  跨径 30000  悬臂 否  Kd 1/0.98")));
    EXPECT_THAT(spans.out, HasSubstr(Utf8(u8"单元 4  跨径 40000  悬臂 否  Kd 0.92/0.9")));
    EXPECT_THAT(spans.out, HasSubstr(Utf8(u8"单元 8  跨径 30000  悬臂 否  Kd 0.98/1")));
    EXPECT_THAT(spans.out, HasSubstr(Utf8(u8"构件组跨径 30000 40000 30000  起点 0  终点 100000")));

    const HostRun usage = run({"components", "g.vnr", kSampleModel, Utf8(u8"主梁"), "--span"});
    EXPECT_EQ(usage.status, kUsage);
    EXPECT_THAT(usage.err, HasSubstr("--spans"));
}

}  // namespace

// The named reference lines of the shipped three-span girder as the host
// prints them: its ends and supports in elevation and plan, and the lines
// through its sections' steel reference points.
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

TEST(ComponentLinesJob, PrintsTheGirdersReferenceLinesInElevationAndPlan) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    run({"recalc", "g.vnr"});

    const HostRun lines = run({"components", "g.vnr", kSampleModel, kSampleGirder, "--lines"});
    ASSERT_EQ(lines.status, kDone) << lines.err;
    // End sections 1000 wide and 2000 high about their origin, pier
    // sections 3000 high.
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 L  类型 0  (0, -1000) (0, 1000)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 R  类型 1  (100000, -1000) (100000, 1000)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 ZD1  类型 5  (30000, -1500) (30000, 1500)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 跨中  类型 6")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"平面 L  类型 0  (0, -500) (0, 500)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"立面 LHT  类型 12  (0, 1000)")));
    EXPECT_THAT(lines.out, HasSubstr(Utf8(u8"平面 PCL  类型 12  (0, 0)")));
}

TEST(ComponentLinesJob, AComponentNotLaidAlongALineHasNone) {
    TempFolder folder;
    const fs::path truss = kSamples / "truss.Json";
    ASSERT_EQ(RunHost(folder.path(), {"save-as", truss.string(), "truss.vnr"}).status, kDone);
    const HostRun lines = RunHost(folder.path(), {"components", "truss.vnr", Utf8(u8"桁架"), Utf8(u8"上弦"), "--lines"});
    EXPECT_EQ(lines.status, kFailed);
    EXPECT_THAT(lines.err, HasSubstr(Utf8(u8"构件\"上弦\"不是梁构件，没有参考线")));
    const HostRun spans = RunHost(folder.path(), {"components", "truss.vnr", Utf8(u8"桁架"), Utf8(u8"上弦"), "--spans"});
    EXPECT_EQ(spans.status, kFailed);
    EXPECT_THAT(spans.err, HasSubstr(Utf8(u8"构件\"上弦\"不是梁构件，没有跨径")));
}

}  // namespace

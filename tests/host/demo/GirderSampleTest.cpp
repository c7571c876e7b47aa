// The shipped three-span girder built into a project by the host's jobs,
// as the demonstration does: its sections added, the girder added, laid
// out by a recalculation, listed and selected by set expressions.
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

TEST(GirderSample, BuildsLaysOutAndSelectsItsNodesAndElements) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));

    // The model has no construction stages, so it is not analysed; its
    // girder is laid out all the same.
    const HostRun recalc = run({"recalc", "g.vnr"});
    EXPECT_EQ(recalc.status, kFailed);
    EXPECT_THAT(recalc.err, HasSubstr(Utf8(u8"没有定义施工阶段")));

    const HostRun listing = run({"components", "g.vnr", kSampleModel, kSampleGirder});
    ASSERT_EQ(listing.status, kDone) << listing.err;
    EXPECT_THAT(listing.out, HasSubstr(Utf8(u8"主梁 [梁构件] 节点 9  单元 8  截面 13  长度 100000 mm")));
    EXPECT_THAT(listing.out, HasSubstr(Utf8(u8"节点 4  位置 40000")));

    const HostRun node = run({"components", "g.vnr", kSampleModel, kSampleGirder, "--select", Utf8(u8"主梁@默认段|0@跨中|1")});
    ASSERT_EQ(node.status, kDone) << node.err;
    EXPECT_THAT(node.out, HasSubstr(Utf8(u8"节点 5  位置 50000")));
    EXPECT_THAT(node.out, testing::Not(HasSubstr(Utf8(u8"节点 4"))));

    const HostRun elements = run({"components", "g.vnr", kSampleModel, kSampleGirder, "--select", Utf8(u8"主梁@@1 2|0")});
    ASSERT_EQ(elements.status, kDone) << elements.err;
    EXPECT_THAT(elements.out, HasSubstr(Utf8(u8"单元 2  节点 2-3")));

    const HostRun nothing = run({"components", "g.vnr", kSampleModel, kSampleGirder, "--select", Utf8(u8"主梁@默认段|0@无此点|1")});
    EXPECT_EQ(nothing.status, kFailed);
    const HostRun usage = run({"components", "g.vnr", kSampleModel, kSampleGirder, "--choose", "x"});
    EXPECT_EQ(usage.status, kUsage);
    EXPECT_THAT(usage.err, HasSubstr("--select EXPR"));
}

}  // namespace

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

// The girder's end section with its height written as a formula that has
// no value is refused where it is added, naming the sub-section, the value
// and the formula: it used to be a data warning, the height was taken as 0
// and every job after it ran on another section.
TEST(GirderSample, ASectionFormulaWithoutAValueIsRefused) {
    TempFolder folder;
    const auto run = [&](const std::vector<std::string>& arguments) { return RunHost(folder.path(), arguments); };
    std::string end = ReadBytes(kSamples / "girder-end-section.json");
    const size_t at = end.find("\"m_h\"");
    ASSERT_NE(at, std::string::npos);
    end.replace(at, end.find('}', at) + 1 - at, R"("m_h": {"m_strValue": "H/0"})");
    end.insert(end.find('{') + 1, R"("m_VarList": [{"m_strName": "H", "m_strDefault": 2000}], )");
    WriteBytes(folder / "end.json", end);
    ASSERT_EQ(run({"new", "g.vnr"}).status, kDone);
    ASSERT_EQ(run({"add-model", "g.vnr", kSampleModel}).status, kDone);
    const std::string project = ReadBytes(folder / "g.vnr");

    const HostRun added = run({"add-section", "g.vnr", kSampleModel, (folder / "end.json").string()});
    EXPECT_EQ(added.status, kFailed);
    EXPECT_THAT(added.err, HasSubstr(Utf8(u8"error: 子截面\"端截面\"的m_h,截面\"端截面\"中的公式\"H/0\" 计算出现错误")));
    EXPECT_EQ(ReadBytes(folder / "g.vnr"), project);
    const HostRun shown = run({"section", (folder / "end.json").string()});
    EXPECT_EQ(shown.status, kFailed);
    EXPECT_EQ(shown.out, "");
}

}  // namespace

// The reinforcement editor opened by the host on the shipped three-span
// girder: its viewports, their lines and their drawing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "HostRun.h"
#include "support/DxfContents.h"
#include "support/GirderSampleProject.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

TEST(RebarJob, ListsTheElevationFrameLinesAndTheSectionLinesAndDrawsThem) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    RunHost(folder.path(), {"recalc", "g.vnr"});
    const HostRun run = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--dxf", "r.dxf"});
    ASSERT_EQ(run.status, kDone) << run.err;
    // End sections 2000 high about their origin, the girder 100 m long:
    // equal end lines, so not a variable section; no steel entry yet.
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"钢筋编辑器: 构件 主梁  视图 CRebarDeskView  钢筋数据 无  变截面 否")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"视口 立面 \\立面布置\\立面  构造线 4")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  左端线  方向 1  长度 2000  起点 (0, -1000)  终点 (0, 1000)")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  右端线  方向 1  长度 2000  起点 (100000, -1000)  终点 (100000, 1000)")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  底缘线  方向 2")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"视口 断面 \\断面布置\\断面")));
    EXPECT_THAT(run.out, HasSubstr(Utf8(u8"  PCL  方向 1  长度 2000  起点 (0, -1000)  终点 (0, 1000)")));

    DxfContents contents;
    ASSERT_TRUE(ReadDxf(folder.path() / "r.dxf", contents));
    ASSERT_NE(contents.Layer("立面-构造线"), nullptr);
    ASSERT_NE(contents.Layer("断面-构造线"), nullptr);
    // Each viewport's lines at its place on the desktop: the elevation
    // (x 0 to 100000) first, then, 2000 further on, the section, whose
    // lines span x -500 to 500 about its origin: 102000 to 103000.
    const auto extent = [&](const std::string& layer) {
        std::pair<double, double> range{1e300, -1e300};
        for (const auto& [on, line] : contents.lines) {
            if (on != layer) continue;
            range.first = std::min({range.first, line.x1, line.x2});
            range.second = std::max({range.second, line.x1, line.x2});
        }
        return range;
    };
    EXPECT_EQ(extent("立面-构造线"), std::make_pair(0.0, 100000.0));
    EXPECT_EQ(extent("断面-构造线"), std::make_pair(102000.0, 103000.0));
}

TEST(RebarJob, ShearConnectorModeNamesTheViewAndBadInputFails) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const HostRun kangJian = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--kj"});
    ASSERT_EQ(kangJian.status, kDone) << kangJian.err;
    EXPECT_THAT(kangJian.out, HasSubstr("KangJianView"));
    EXPECT_EQ(RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, Utf8(u8"无")}).status, kFailed);
    EXPECT_EQ(RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--dxf"}).status, kFailed);
}

TEST(RebarJob, SaveWritesTheProjectButHandsNothingBackFromAnEditorThatReadNothing) {
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(AddGirderSample(folder.path(), "g.vnr"));
    const auto before = std::filesystem::last_write_time(folder.path() / "g.vnr");
    const HostRun run = RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder, "--save"});
    ASSERT_EQ(run.status, kDone) << run.err;
    EXPECT_THAT(run.err, HasSubstr(Utf8(u8"的钢筋未读入编辑器，不写回钢筋数据")));
    EXPECT_GT(std::filesystem::last_write_time(folder.path() / "g.vnr"), before);
    // The saved project opens again.
    EXPECT_EQ(RunHost(folder.path(), {"rebar", "g.vnr", kSampleModel, kSampleGirder}).status, kDone);
}

}  // namespace

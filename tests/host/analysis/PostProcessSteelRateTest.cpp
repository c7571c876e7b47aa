// The reinforcement ratios that varnel postprocess computes for the
// demonstration's two-span girder and varnel results prints: one block for
// the operation stage, per combination and force kind both ends of each
// element.
#include <gtest/gtest.h>

#include <string>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;

namespace {

TEST(PostProcessSteelRate, TheOperationStagesBlockIsListedAndPrintsEachEnd) {
    TempFolder folder;
    const DemoGirderRun demo = PostProcessDemoGirder(folder.path());
    ASSERT_TRUE(demo.failure.empty()) << demo.failure;
    const std::string& file = demo.file;
    const std::string path = Utf8(u8"\\运营\\0\\截面配筋率");
    const HostRun listed = RunHost(folder.path(), {"results", file});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    ASSERT_NE(listed.out.find(path + "\tOperaStageSteelRate\t"), std::string::npos) << listed.out;
    const HostRun printed = RunHost(folder.path(), {"results", file, path});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::string& text = printed.out;
    EXPECT_NE(text.find(Utf8(u8"<组合 Name=\"基本组合\">\n<Data MaxIndex=\"1\">\n<单元 ID=\"1\">\n<左截面>\n")),
              std::string::npos)
        << text.substr(0, 2000);
    EXPECT_NE(text.find(Utf8(u8"</左截面>\n<右截面>\n<XOZ平面内受力类型>")), std::string::npos);
    // Only the extremes of N, My and Mz are computed.
    EXPECT_EQ(text.find("<Data MaxIndex=\"3\">"), std::string::npos);
}

}  // namespace

// The crack widths that varnel postprocess computes for the demonstration's
// two-span girder and varnel results prints: one block for the code's
// frequent and quasi-permanent pair of the operation stage.
#include <gtest/gtest.h>

#include <string>

#include "host/HostRun.h"
#include "support/TempFolder.h"

using namespace host_test;

namespace {

TEST(PostProcessCrackWidth, TheFrequentPairsBlockIsListedAndPrintsItsSlots) {
    TempFolder folder;
    const DemoGirderRun demo = PostProcessDemoGirder(folder.path());
    ASSERT_TRUE(demo.failure.empty()) << demo.failure;
    const std::string& file = demo.file;
    const std::string path = Utf8(u8"\\运营\\0\\裂缝宽度\\频遇组合");
    const HostRun listed = RunHost(folder.path(), {"results", file});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    ASSERT_NE(listed.out.find(path + "\tStageCrack\t"), std::string::npos) << listed.out;

    const HostRun printed = RunHost(folder.path(), {"results", file, path});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::string& text = printed.out;
    EXPECT_NE(text.find(Utf8(u8"<阶段裂缝>\n")), std::string::npos) << text.substr(0, 2000);
    EXPECT_EQ(text.find("<MAX_MZ>"), std::string::npos);
    EXPECT_EQ(text.find("<MIN_MZ>"), std::string::npos);
}

}  // namespace

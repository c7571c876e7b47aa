// The normal-section strength that varnel postprocess computes for the
// demonstration's two-span girder and varnel results prints: the girder's
// section has no bending reinforcement, so no engine runs, and an end under
// a sagging or hogging moment fails where one without moment would pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/HostRun.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

using namespace host_test;

namespace {

TEST(PostProcessNormalStrength, TheBasicCombinationsBlockIsListedAndPrintsItsEnds) {
    TempFolder folder;
    const DemoGirderRun demo = PostProcessDemoGirder(folder.path());
    ASSERT_TRUE(demo.failure.empty()) << demo.failure;
    const std::string& file = demo.file;
    const std::string path = Utf8(u8"\\运营\\0\\正截面强度\\基本组合");
    const HostRun listed = RunHost(folder.path(), {"results", file});
    ASSERT_EQ(listed.status, kDone) << listed.err;
    EXPECT_NE(listed.out.find(path + "\tStageNormalStrength\t"), std::string::npos) << listed.out;

    const HostRun printed = RunHost(folder.path(), {"results", file, path});
    ASSERT_EQ(printed.status, kDone) << printed.err;
    const std::string& text = printed.out;
    const std::size_t sagging = text.find("<MAX_MY>");
    ASSERT_NE(sagging, std::string::npos) << text.substr(0, 2000);
    const std::size_t element = text.find(Utf8(u8"<单元 ID=\"1\">\n<左截面>\n<N1>0</N1>"), sagging);
    ASSERT_NE(element, std::string::npos);
    const std::size_t flag = text.find("<bOK>", element);
    EXPECT_EQ(text.substr(flag, 13), "<bOK>0</bOK>\n");
}

}  // namespace

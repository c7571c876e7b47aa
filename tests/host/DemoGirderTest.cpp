// The demonstration's solved two-span girder: a project beside a result
// file that the mechanics result reader reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "HostRun.h"
#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace host_test;

namespace {

class Reader : public CMechanicsResult {};

TEST(DemoGirder, TheProjectsResultFileReadsBackThroughTheReader) {
    TempFolder folder;
    const HostRun demo = RunHost(folder.path(), {"demo", "d"});
    ASSERT_EQ(demo.status, kDone) << demo.err;
    EXPECT_TRUE(fs::exists(folder / "d" / Utf8(u8"两跨连续梁.vnr")));
    const CString resultFile =
        CString((folder / "d").string().c_str()) + "/两跨连续梁/两跨连续梁/计算结果/两跨连续梁.vn";
    Reader reader;
    ASSERT_TRUE(reader.OpenFileEx(resultFile, CVnDataFile::modeQuery));
    Vn::LoadCase gravity;
    gravity.m_eLoadProp = Vn::LOAD_STRUCTURE_WEIGHT;
    gravity.m_strName = "结构重力";
    gravity.m_eStageType = Vn::STAGE_OPERATION;
    gravity.m_bSystemName = 1;
    std::vector<unsigned> supports;
    ASSERT_TRUE(reader.GetSupportList(false, supports, 0));
    EXPECT_EQ(supports, (std::vector<unsigned>{1, 3, 5}));
    VnData::Force pier;
    ASSERT_TRUE(reader.GetSupportForce(3, gravity, pier));
    EXPECT_NEAR(pier[2], 3750e3, 1e-3);
    VnData::ForcePair overPier;
    ASSERT_TRUE(reader.GetElementForce(2, gravity, overPier));
    EXPECT_NEAR(overPier.second[4], -11250e3, 1e-3);
}

}  // namespace

// The demonstration's two-span girder (2 × 30 m of a 1000 × 2000 C50
// rectangle, 52 kN/m of self-weight, nodes every 7.5 m): a project solved
// stage by stage into a result file that the mechanics result reader reads
// back.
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
    EXPECT_EQ(supports, (std::vector<unsigned>{1, 5, 9}));
    // 10wL/8 on the pier, -wL²/8 over it.
    VnData::Force pier;
    ASSERT_TRUE(reader.GetSupportForce(5, gravity, pier));
    EXPECT_NEAR(pier[2], 1950e3, 1.0);
    VnData::ForcePair overPier;
    ASSERT_TRUE(reader.GetElementForce(4, gravity, overPier));
    EXPECT_NEAR(overPier.second[4], -5850e3, 1.0);
}

}  // namespace

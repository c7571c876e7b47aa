// The demonstration's two-span girder (2 × 30 m of a 1000 × 2000 C50
// rectangle, 52 kN/m of self-weight, nodes every 7.5 m): a project solved
// stage by stage into a result file that the mechanics result reader reads
// back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "host/HostRun.h"
#include "host/OperationCaseReader.h"
#include "resulthub/results/forces/Force.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/records/liveload/LiveLoadResult.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace host_test;

namespace {

TEST(DemoGirder, TheProjectsResultFileReadsBackThroughTheReader) {
    TempFolder folder;
    const HostRun demo = RunHost(folder.path(), {"demo", "d"});
    ASSERT_EQ(demo.status, kDone) << demo.err;
    EXPECT_TRUE(fs::exists(folder / "d" / Utf8(u8"两跨连续梁.vnr")));
    const CString resultFile =
        CString((folder / "d").string().c_str()) + "/两跨连续梁/两跨连续梁/计算结果/两跨连续梁.vn";
    ResultReader reader;
    ASSERT_TRUE(reader.OpenFileEx(resultFile, CVnDataFile::modeQuery));
    std::vector<unsigned> supports;
    ASSERT_TRUE(reader.GetSupportList(false, supports, 0));
    EXPECT_EQ(supports, (std::vector<unsigned>{1, 5, 9}));
    // Two equal spans L = 30 m under w: 3wL/8 on the ends, 10wL/8 on the
    // pier, -wL²/8 over it, 3wL/8 · L/2 - w(L/2)²/2 = wL²/16 at 15 m, and
    // there wL⁴/192EI downwards with EI = 3.45e10 Pa × 1 × 2³/12 m⁴.
    struct Row {
        const char* what;
        Vn::LoadCase loadCase;
        double w;  // N/m
    };
    const Row rows[] = {
        {"self-weight, 26 kN/m³ × 2 m²", OperationWeightCase("结构重力", 1), 52e3},
        {"二期恒载", OperationWeightCase("二期恒载", 0), 100e3},
    };
    const double L = 30.0, EI = 3.45e10 * 2.0 * 2.0 * 2.0 / 12.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VnData::Force end, pier;
        ASSERT_TRUE(reader.GetSupportForce(1, row.loadCase, end));
        ASSERT_TRUE(reader.GetSupportForce(5, row.loadCase, pier));
        EXPECT_NEAR(end[2], 3 * row.w * L / 8, 1.0);
        EXPECT_NEAR(pier[2], 10 * row.w * L / 8, 1.0);
        VnData::ForcePair overPier, at15;
        ASSERT_TRUE(reader.GetElementForce(4, row.loadCase, overPier));
        ASSERT_TRUE(reader.GetElementForce(2, row.loadCase, at15));
        EXPECT_NEAR(overPier.second[4], -row.w * L * L / 8, 1.0);
        EXPECT_NEAR(at15.second[4], row.w * L * L / 16, 1.0);
        // A load on the girder's axis twists nothing.
        EXPECT_NEAR(at15.second[3], 0.0, 1e-6);
        VnData::DispPair moved;
        ASSERT_TRUE(reader.GetElementDisplace(2, row.loadCase, moved));
        EXPECT_NEAR(moved.second[2], -row.w * L * L * L * L / (192 * EI), 1e-6);
    }
    // "汽车" in two lanes (factor 1.0) over the pier: the line
    // −a(L² − a²)/4L² has the area L²/16 = 56.25 m² in each span under
    // 10.5 kN/m, and the 320 kN of the 30 m span stand at its peak, a = L/√3
    // between the nodes, where it is −L/(6√3) = −2.886751 m: two lanes
    // −2 × (1181.25 + 923.760) = −4210.021 kN·m.
    CVnDataIndex path;
    path.SetLiveLoadPath(Vn::STAGE_OPERATION, 0, "汽车", "公路-I级", 0);
    const auto* traffic =
        dynamic_cast<const VnData::LiveLoadResult*>(reader.GetResultFile()->ReadResult(path, -1));
    ASSERT_NE(traffic, nullptr);
    EXPECT_NEAR(traffic->GetEleForce(false, false, 4)->at(4).m_dValue[4], -2.0 * (10.5e3 * 112.5 + 320e3 * L / (6.0 * std::sqrt(3.0))),
                1.0);
}

}  // namespace

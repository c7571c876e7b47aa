// The allowed-rotation, hinge-shear and time-history rotation records of the
// hinge checks: what they merge and pick, their stored forms and their
// report texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/seismic/AngleCheckRecords.h"
#include "resulthub/records/seismic/HingeStatus.h"
#include "resulthub/records/seismic/NoneLinearTimeHistoryAngleChecks.h"
#include "resulthub/records/seismic/PushStep.h"
#include "resulthub/records/seismic/PushoverRecords.h"
#include "resulthub/results/forces/Displace.h"
#include "support/bytes/DetailFileText.h"

namespace {

using namespace VnData;

template <class Record>
std::vector<BYTE> PushoverStored(const Record& record) {
    CVnBlockFile file;
    record.Write(&file);
    return file.GetPayload();
}

template <class Record>
Record PushoverReadBack(const std::vector<BYTE>& bytes) {
    CVnBlockFile file(bytes);
    Record record;
    record.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    return record;
}

AllowedRotatePoints PushoverSteps(int y, int z) {
    AllowedRotatePoints points;
    points.m_ptY.m_nStep = y;
    points.m_ptZ.m_nStep = z;
    return points;
}

TEST(PushoverRecords, TheStepOfBothAxesIsTheEarlierPositiveOne) {
    const struct {
        int y, z, step;
    } rows[] = {{kStepNotReached, kStepNotReached, kStepNotReached}, {0, 0, -1}, {5, 0, 5}, {0, 7, 7}, {6, 4, 4}};
    for (const auto& row : rows) EXPECT_EQ(PushoverSteps(row.y, row.z).GetStep(), row.step) << row.y << " " << row.z;
}

TEST(PushoverRecords, AMergeTakesOnlyAnEarlierStepWithItsHistory) {
    AllowedRotatePoint point;
    point.SetTempData("H1", 7, 1, 0.001, 0.004);
    point.SetTempData("H1", 9, 2, 0.002, 0.004);
    point.SetTempData("H1", 9, 2, 0.0025, 0.004);  // the step is replaced, the element kept
    ASSERT_EQ(point.m_mapTemp.size(), 1u);
    EXPECT_EQ(point.m_mapTemp.at("H1").m_nElementID, 7);
    EXPECT_EQ(point.m_mapTemp.at("H1").m_mapSteps.at(2), pair(0.0025, 0.004));

    AllowedRotatePoint reached;
    reached.m_nStep = 3;
    reached.m_dRotation = 0.0041;
    EXPECT_TRUE(point.IsDefaultStep());
    EXPECT_TRUE(point.Merge(reached));
    EXPECT_EQ(point.m_nStep, 3);
    EXPECT_TRUE(point.m_mapTemp.empty());  // a full copy of the other
    AllowedRotatePoint same = reached;
    same.m_dRotation = 1.0;
    EXPECT_FALSE(point.Merge(same));
    EXPECT_EQ(point.m_dRotation, 0.0041);

    AllowedRotatePoints both = PushoverSteps(kStepNotReached, 8);
    both.m_nYieldStep = 5;
    AllowedRotatePoints other = PushoverSteps(kStepNotReached, 8);
    other.m_nYieldStep = 2;
    EXPECT_FALSE(both.Merge(other));
    EXPECT_EQ(both.m_nYieldStep, 2);
    EXPECT_TRUE(both.Merge(PushoverSteps(4, 9)));
    EXPECT_EQ(both.GetStep(), 4);
    EXPECT_TRUE(both.IsReachAll());
}

TEST(PushoverRecords, TheFirstHingeReachesEarliestAndTiesGoToTheFirstName) {
    AllRotatedPoints hinges;
    AllowedRotatePoints out = PushoverSteps(99, 99);
    hinges.FindFirst(out);
    EXPECT_EQ(out.GetStep(), 99);  // nothing stored: untouched

    AllowedRotatePoints h1 = PushoverSteps(3, kStepNotReached);
    h1.m_ptY.m_strHinge = "H1";
    AllowedRotatePoints h0 = PushoverSteps(kStepNotReached, 3);
    h0.m_ptZ.m_strHinge = "H0";
    hinges.AddHinge("H1", h1);
    hinges.AddHinge("H0", h0);
    hinges.AddHinge("H2", PushoverSteps(6, 7));
    hinges.AddHinge("H2", PushoverSteps(kStepNotReached, 5));  // merged: Z moves to 5
    EXPECT_EQ(hinges.at("H2").m_ptZ.m_nStep, 5);
    EXPECT_TRUE(hinges.IsHingeReachAll("H2"));
    EXPECT_FALSE(hinges.IsHingeReachAll("H1"));
    EXPECT_FALSE(hinges.IsHingeReachAll("H9"));
    hinges.FindFirst(out);
    EXPECT_EQ(out.m_ptZ.m_strHinge, "H0");
}

// Per point 3 × 8 + (8 + 2) + 3 × 4 + 8 + 2 × 8 + 4 + 2 × 8 + 8 = 98 bytes;
// two points and the yield step 200.
TEST(PushoverRecords, TwoPointsWithoutHistoryTake200BytesAndReadBackWithoutTheirElement) {
    AllowedRotatePoints written;
    for (AllowedRotatePoint* point : {&written.m_ptY, &written.m_ptZ}) {
        point->m_strHinge = "H1";
        point->m_dRotation = 0.0041;
        point->m_dYieldCurvature = 0.004;
        point->m_dYieldMoment = 2500.0;
        point->m_dStageN = -3000.0;
        point->m_pElement = reinterpret_cast<const CVNF_Element*>(&written);
    }
    written.m_ptY.m_nStep = 3;
    const std::vector<BYTE> bytes = PushoverStored(written);
    EXPECT_EQ(bytes.size(), 200u);
    const auto read = PushoverReadBack<AllowedRotatePoints>(bytes);
    EXPECT_EQ(PushoverStored(read), bytes);
    EXPECT_EQ(read.m_ptY.m_pElement, nullptr);
    EXPECT_EQ(read.m_ptZ.m_dYieldMoment, 2500.0);
    EXPECT_EQ(read.m_ptZ.m_dStageN, -3000.0);

    AllRotatedPoints hinges;
    AllowedRotatePoints pending;
    pending.m_ptZ.SetTempData("H1", 4, 1, 0.001, 0.004);
    pending.m_ptZ.SetTempData("H1", 4, 2, 0.002, 0.004);
    hinges.AddHinge("H1", pending);
    const auto again = PushoverReadBack<AllRotatedPoints>(PushoverStored(hinges));
    EXPECT_EQ(again.at("H1").m_ptZ.m_mapTemp.at("H1").m_mapSteps.at(2), pair(0.002, 0.004));
    EXPECT_EQ(again.at("H1").m_ptZ.m_mapTemp.at("H1").m_nElementID, 4);

    CVnBlockFile truncated(std::vector<BYTE>(bytes.begin(), bytes.begin() + 150));
    AllowedRotatePoints broken;
    EXPECT_FALSE(broken.Read(&truncated));
}

TEST(PushoverRecords, AReachedPointPrintsItsTagsAndAnUnreachedOneItsHistory) {
    AllowedRotatePoints points;
    AllowedRotatePoint& y = points.m_ptY;
    y.m_strHinge = "H1";
    y.m_dRotation = 0.0041;
    y.m_dAllowedRotation = 0.004;
    y.m_dTotalN = 4200;
    y.m_dIncrementN = -1200;
    y.m_dStageN = -3000;
    y.m_nStep = 3;
    y.m_nElement = 12;
    y.m_nHingeElement = 40;
    y.m_dHingeLength = 0.8;
    y.m_dYieldCurvature = 0.004;
    y.m_dYieldMoment = 2500;
    y.SetTempData("H1", 12, 1, 0.001, 0.004);  // reached: not printed
    points.m_ptZ.SetTempData("H1", 12, 1, 0.001, 0.0);
    EXPECT_EQ(DetailFileText([&] { points.Print(); }),
              "<绕Y轴>\n<塑性铰名称>H1</塑性铰名称><实际角度>0.0041</实际角度><容许转角>0.004</容许转角>"
              "<总轴力>4200</总轴力><增量轴力>-1200</增量轴力><阶段累计轴力>-3000</阶段累计轴力><荷载步>3</荷载步>"
              "<关联单元号>12</关联单元号><是否为左侧>1</是否为左侧><塑性铰单元号>40</塑性铰单元号>"
              "<等效塑性铰长度>0.8</等效塑性铰长度><等效屈服曲率>0.004</等效屈服曲率>\n"
              "<等效屈服弯矩>2500</等效屈服弯矩>\n</绕Y轴>\n"
              "<绕Z轴>\n<未达到容许转角位移>\n<塑性铰 名称=\"H1\" 单元号=\"12\">\n"
              "<Step 荷载步=\"1\" 角度=\"0.001\" 容许角度=\"0\"/>\n</塑性铰>\n</未达到容许转角位移>\n</绕Z轴>\n"
              "<屈服步数>未屈服</屈服步数>\n");
    points.m_nYieldStep = 2;
    EXPECT_NE(DetailFileText([&] { points.Print(); }).find("<屈服步数>2</屈服步数>\n"), std::string::npos);
}

// 5 × 4 + 20 × 8 + 2 × 8 = 196 bytes.
TEST(PushoverRecords, AHingeShearStoresItsFieldsButNotItsHoopSwitch) {
    EXPECT_EQ(PushoverStored(HingeShear()).size(), 196u);
    HingeShear shear;
    shear.m_nType = 1;
    shear.m_dVc1 = 310.0;
    shear.m_dN = -2400.0;
    shear.m_dHingeM = 5600.0;
    shear.m_dSectM = {1.0, 2.0};
    shear.m_bHoopCheck = true;
    shear.m_mapAddForce["恒载"].first[0] = 12.0;
    shear.m_vecHoopRate = {{0.006, 0.004}};
    HingeShears shears;
    shears["H1"] = shear;
    const std::vector<BYTE> bytes = PushoverStored(shears);
    const auto read = PushoverReadBack<HingeShears>(bytes);
    EXPECT_EQ(PushoverStored(read), bytes);
    EXPECT_FALSE(read.at("H1").m_bHoopCheck);
    EXPECT_EQ(read.at("H1").m_dHingeM, 5600.0);
    EXPECT_EQ(read.at("H1").m_vecHoopRate, shear.m_vecHoopRate);
    // N, Vc1 and the hinge moment come last of the numbers, at 156, 164 and
    // 172 bytes: N after five integers, thirteen numbers and the two arrays
    // (5 × 4 + 13 × 8 + 4 × 8).
    const std::vector<BYTE> one = PushoverStored(shear);
    double stored[3] = {};
    std::memcpy(stored, one.data() + 156, sizeof(stored));
    EXPECT_EQ(stored[0], -2400.0);
    EXPECT_EQ(stored[1], 310.0);
    EXPECT_EQ(stored[2], 5600.0);
}

TEST(PushoverRecords, AHingeShearPrintsItsListedForcesAndSumsThemAll) {
    HingeShear shear;
    shear.m_nDirY = 1;
    shear.m_dVc0 = 1.5;
    EXPECT_EQ(DetailFileText([&] { shear.Print(); }),
              "<验算方向>Y方向</验算方向>\n<初始剪力Vc1>0</初始剪力Vc1>\n<设计剪力Vc0>1.5</设计剪力Vc0>\n"
              "<抗剪承载力Vu>0</抗剪承载力Vu>\n");
    shear.m_mapAddForce["恒载"].first[0] = 10.0;
    shear.m_mapAddForce["恒载"].second[5] = -4.0;
    shear.m_mapAddForce["温度"].first[0] = 0.0004;  // within 0.001 of zero
    const std::string sum =
        "<工况 名称 = \"∑\"                  Fx1=\"10.0004\" Fy1=\"0\" Fz1=\"0\" Mx1=\"0\" My1=\"0\" Mz1=\"0\""
        "                  Fx2=\"0\" Fy2=\"0\" Fz2=\"0\" Mx2=\"0\" My2=\"0\" Mz2=\"-4\"/>";
    const std::string listed =
        "<工况 名称 = \"恒载\"                     Fx1=\"10\" Fy1=\"0\" Fz1=\"0\" Mx1=\"0\" My1=\"0\" Mz1=\"0\""
        "                     Fx2=\"0\" Fy2=\"0\" Fz2=\"0\" Mx2=\"0\" My2=\"0\" Mz2=\"-4\"/>";
    const std::string separator =
        "<工况 名称 = \"————\"                  Fx1=\"————\" Fy1=\"————\" Fz1=\"————\" Mx1=\"————\" My1=\"————\""
        " Mz1=\"————\"                  Fx2=\"————\" Fy2=\"————\" Fz2=\"————\" Mx2=\"————\" My2=\"————\" Mz2=\"————\"/>";
    const std::string text = DetailFileText([&] { shear.Print(); });
    EXPECT_NE(text.find("<关联单元附加内力>\n" + listed + separator + sum + "</关联单元附加内力>\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("温度"), std::string::npos);
    shear.m_nType = 1;
    EXPECT_NE(DetailFileText([&] { shear.Print(); }).find("<塑性铰弯矩Mz>0</塑性铰弯矩Mz>\n"), std::string::npos);
}

TEST(PushoverRecords, TheDuctilityIsDemandOverCapacityWithItsTwoFloors) {
    const struct {
        double demand, capacity, ductility;
    } rows[] = {{0.03, 0.012, 2.5}, {0.02, 0.0, 0.03}, {0.0, 0.0, 0.0}, {0.0, 5.0, 0.0}, {-0.04, 0.02, 2.0}};
    for (const auto& row : rows) {
        HorizontalDisplaceCheck check;
        check.m_dDisp2 = {row.demand, row.capacity};
        EXPECT_DOUBLE_EQ(check.GetDuctility(false), row.ductility) << row.demand << " " << row.capacity;
        EXPECT_EQ(check.GetDuctility(true), 0.0);
    }
    HorizontalDisplaceCheck check;
    Displace displace;
    displace[0] = 1.0;
    displace[1] = 2.0;
    displace[2] = 3.0;
    check.SetDisplace(true, displace, false);
    Displace out;
    out[2] = 9.0;
    check.GetDisplace(true, out);
    EXPECT_EQ(out[0], 2.0);
    EXPECT_EQ(out[1], 3.0);
    EXPECT_EQ(out[2], 9.0);
}

TEST(PushoverRecords, TheHingeBlocksStoreTheirCasesAndPrintOnlyFilledSections) {
    PushStep steps;
    steps.m_mapSteps[1].m_dFactor = 0.25;
    steps.m_mapSteps[2] = {0.5, {3, 8}};
    EXPECT_EQ(DetailFileText([&] { steps.Print(); }),
              "<YieldElement>\n<Step 位移步=\"1\" 屈服单元和荷载系数=\" [0.25] \"/>\n"
              "<Step 位移步=\"2\" 屈服单元和荷载系数=\" 3  8  [0.5] \"/>\n</YieldElement>");

    HingeStatus status;
    status.m_mapAllowed["P1"] = PushoverSteps(3, kStepNotReached);
    status.m_mapShear["P1"]["H1"].m_dVu = 800.0;
    status.m_mapAllHinges["P1"]["H1"] = PushoverSteps(3, kStepNotReached);
    CVnBlockFile written;
    status.Write(&written);
    HingeStatus read;
    CVnBlockFile stored(written.GetPayload());
    read.Read(&stored);
    EXPECT_FALSE(stored.IsFailed());
    HingeShear shear;
    ASSERT_TRUE(read.Find("P1", "H1", shear));
    EXPECT_EQ(shear.m_dVu, 800.0);
    EXPECT_FALSE(read.Find("P1", "H2", shear));
    EXPECT_FALSE(read.Find("P2", "H1", shear));
    AllowedRotatePoints points;
    ASSERT_TRUE(read.FindHinge("P1", "H1", points));
    EXPECT_EQ(points.GetStep(), 3);

    HingeStatus shearOnly;
    shearOnly.m_mapShear = status.m_mapShear;
    const std::string text = DetailFileText([&] { shearOnly.Print(); });
    EXPECT_EQ(text.rfind("<抗剪验算>\n<名称 工况=\"P1\">\n<Hinge 塑性铰=\"H1\">\n", 0), 0u) << text;
    EXPECT_EQ(text.find("容许转角"), std::string::npos);
    const std::string all = DetailFileText([&] { status.Print(); });
    EXPECT_LT(all.find("<全部塑性铰>\n<工况 name=\"P1\">\n<塑性铰 名称=\"H1\">"), all.find("<容许转角>\n<工况 name=\"P1\">"));
}

AngleCheckItem AngleItem(unsigned tick, double rotation, double allowed) {
    AngleCheckItem item;
    item.m_nTick = tick;
    item.m_dRotation = rotation;
    item.m_dAllowedRotation = allowed;
    return item;
}

TEST(PushoverRecords, ATickGovernsByItsRatioAndTheFirstOfEqualRatiosStays) {
    EXPECT_EQ(AngleItem(1, 0.0, 0.0).GetFactor(), 1.0);
    EXPECT_EQ(AngleItem(1, 0.001, 0.0).GetFactor(), 1e30);
    EXPECT_DOUBLE_EQ(AngleItem(1, -0.002, 0.006).GetFactor(), 1.0 / 3.0);
    EXPECT_EQ(DetailFileText([] { AngleItem(3, 0.002, 0.006).Print("θy_max"); }),
              "<Tick ID=\"3\" Case=\"θy_max\" θ=\"2.000000E-03\" θu=\"6.000000E-03\" φy=\"0.000000E+00\" "
              "My=\"0.000000E+00\" factor=\"0.33333333\"/>");

    AngleCheckItems items;
    for (unsigned tick : {1u, 2u, 3u, 4u}) {
        AngleCheckItemPair pair;
        pair.m_itemY = AngleItem(tick, tick == 1 ? 0.003 : tick == 3 ? -0.003 : 0.001, 0.006);
        pair.m_itemZ = AngleItem(tick, 0.001 * tick, 0.01);
        items.AddCheckData(pair);
    }
    EXPECT_EQ(items.m_pairEnvelope.m_itemY.m_nTick, 1u);
    EXPECT_EQ(items.m_pairEnvelope.m_itemZ.m_nTick, 4u);
    const std::string y = DetailFileText([&] { items.Print(true); });
    EXPECT_NE(y.find("<时刻>\n<Tick ID=\"1\" Case=\"θy_max\""), std::string::npos) << y;
    EXPECT_NE(y.find("/><Tick ID=\"2\" Case=\"θy_min\""), std::string::npos) << y;
    EXPECT_NE(y.find("<包络>\n<Tick ID=\"1\" Case=\"|θy|_max\""), std::string::npos) << y;
    EXPECT_NE(DetailFileText([&] { items.Print(false); }).find("<Tick ID=\"3\" Case=\"θz_max\""), std::string::npos);

    NoneLinearTimeHistoryAngleChecks checks;
    items.m_nHingeElement = 40;
    checks.m_mapCases["T1"].m_mapHinges["H1"] = items;
    CVnBlockFile written;
    checks.Write(&written);
    // 8 + (8 + 2) + 8 + (8 + 2) + 8 + 4 × 2 × 36 + 2 × 36 + 4
    EXPECT_EQ(written.GetPayload().size(), 408u);
    NoneLinearTimeHistoryAngleChecks read;
    CVnBlockFile stored(written.GetPayload());
    read.Read(&stored);
    NoneLinearTimeHistoryAngleCheck check;
    ASSERT_TRUE(read.Find("T1", check));
    AngleCheckItems found;
    ASSERT_TRUE(check.Find("H1", found));
    EXPECT_EQ(found.m_nHingeElement, 40);
    EXPECT_EQ(found.m_vecTicks.size(), 4u);
    EXPECT_EQ(found.m_vecTicks[2].m_itemY.m_dRotation, -0.003);
    EXPECT_FALSE(read.Find("T2", check));
}

}  // namespace

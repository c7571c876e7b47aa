// The block form of a section's stress points, with each of the optional
// records and with all of them, against the files written by the code
// before their fields were tables.
#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnStressPoint.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectBlockGolden;

Vn::VnStressPoint GoldenPoint() {
    Vn::VnStressPoint point(11, "上缘点", -12);
    point.m_dY = 13.5;
    point.m_dZ = 14.5;
    point.m_dValue1 = 15.5;
    point.m_dValue2 = 16.5;
    point.m_MatInfo = VND_MatInfo("C50", VND_MAT_CONCRETE);
    point.m_MatInfo.set_id(17);
    point.m_nOption = 18;
    return point;
}

void FillMain(Vn::VnStressPoint& point) {
    point.EnableMain();
    Vn::VnStressPointMainData& data = *point.m_pMainData;
    data.m_nKind = 21;
    data.m_dTorsionFactor1 = 22.5;
    data.m_dTorsionFactor2 = 23.5;
    data.m_vecExtData = {24.5, 25.5, 26.5, 27.5, 28.5};
    data.m_dData1 = 29.5;
    data.m_dData2 = 30.5;
    data.m_dData3 = 31.5;
    data.m_dData4 = 32.5;
}

void FillSteel(Vn::VnStressPoint& point) {
    point.EnableSteel(true);
    point.m_pSteelData->m_nKind = 41;
    point.m_pSteelData->m_dAlphaP = 42.5;
}

void FillPlate(Vn::VnStressPoint& point) {
    point.EnablePlate();
    point.m_pPlateData->m_nKind = 1;
    point.m_pPlateData->m_dValue = 51.5;
    point.m_pPlateData->m_strPlate = "顶板";
}

TEST(StressPointGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("stresspoint/plain.block", GoldenPoint());
    Vn::VnStressPoint main = GoldenPoint();
    FillMain(main);
    ExpectBlockGolden("stresspoint/main.block", main);
    Vn::VnStressPoint steel = GoldenPoint();
    FillSteel(steel);
    ExpectBlockGolden("stresspoint/steel.block", steel);
    Vn::VnStressPoint plate = GoldenPoint();
    FillPlate(plate);
    ExpectBlockGolden("stresspoint/plate.block", plate);
    Vn::VnStressPoint every = GoldenPoint();
    FillMain(every);
    FillSteel(every);
    FillPlate(every);
    ExpectBlockGolden("stresspoint/every.block", every);
    // Flags without their records write the records' creation defaults.
    Vn::VnStressPoint flagsOnly = GoldenPoint();
    flagsOnly.m_nFlags = Vn::VnStressPoint::FLAG_MAIN | Vn::VnStressPoint::FLAG_STEEL | Vn::VnStressPoint::FLAG_PLATE;
    ExpectBlockGolden("stresspoint/flags-only.block", flagsOnly);
}

TEST(StressPointGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    Vn::VnStressPoint every = GoldenPoint();
    FillMain(every);
    FillSteel(every);
    FillPlate(every);
    every.m_MatInfo.set_id(0);  // the block holds a material's name and type
    Vn::VnStressPoint back;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("stresspoint/every.block"), back));
    EXPECT_TRUE(back == every);
    EXPECT_EQ(back.m_MatInfo.m_MatType, VND_MAT_CONCRETE);
}

}  // namespace

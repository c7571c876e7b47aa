// The stored forms of the section's bar and tendon material table, against
// the files written by the code before their fields were tables.
#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnLongitudinalSteelAndTendon.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectBlockGolden;

// Every stored field a value of its own, so that two fields changing
// places shows.
Vn::VnLongitudinalSteel GoldenBarMaterial(int offset) {
    Vn::VnLongitudinalSteel bar;
    bar.m_strType = "HRB400";
    bar.m_strGrade = "HRB400钢筋";
    bar.m_nBundle = offset + 1;
    bar.m_dDiameter = offset + 2.5;
    bar.m_bWelded = offset + 3;
    bar.m_bPlain = offset + 4;
    bar.m_bEpoxy = offset + 5;
    bar.m_dE = offset + 6.5;
    bar.m_dDesignStrength = offset + 7.5;
    bar.m_dStandardStrength = offset + 8.5;
    bar.m_dCalcStrength = offset + 9.5;
    bar.m_nMatConstID = offset + 10;
    bar.m_strShapeName = "纵筋1";
    return bar;
}

Vn::VnLongitudinalTendon GoldenTendonMaterial(int offset) {
    Vn::VnLongitudinalTendon tendon;
    tendon.m_strCodeName = "Φs15.2";
    tendon.m_strMatName = "钢绞线1860";
    tendon.m_strTypeName = "15-7";
    tendon.m_dDiameter = offset + 1.5;
    tendon.m_dArea = offset + 2.5;
    tendon.m_dE = offset + 3.5;
    tendon.m_dDuctArea = offset + 4.5;
    tendon.m_dControlStress = offset + 5.5;
    tendon.m_dExternalLimit = offset + 6.5;
    tendon.m_bExternal = offset + 7;
    tendon.m_bPretension = offset + 8;
    tendon.m_nStrands = offset + 9;
    tendon.m_nMatConstID = offset + 10;
    return tendon;
}

Vn::VnLongitudinalSteelAndTendon GoldenMaterialTable() {
    Vn::VnLongitudinalSteelAndTendon table;
    table.m_mapBar[3] = GoldenBarMaterial(100);
    table.m_mapBar[7] = GoldenBarMaterial(200);
    table.m_mapTendon[4] = GoldenTendonMaterial(300);
    table.m_mapTendon[9] = GoldenTendonMaterial(400);
    return table;
}

TEST(LongitudinalMaterialGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("longitudinalmaterial/bar.block", GoldenBarMaterial(100));
    ExpectBlockGolden("longitudinalmaterial/tendon.block", GoldenTendonMaterial(300));
    ExpectBlockGolden("longitudinalmaterial/table.block", GoldenMaterialTable());
    ExpectBlockGolden("longitudinalmaterial/empty-table.block", Vn::VnLongitudinalSteelAndTendon());
}

TEST(LongitudinalMaterialGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    Vn::VnLongitudinalSteelAndTendon table;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("longitudinalmaterial/table.block"), table));
    EXPECT_EQ(table.m_mapBar, GoldenMaterialTable().m_mapBar);
    EXPECT_EQ(table.m_mapTendon, GoldenMaterialTable().m_mapTendon);
}

}  // namespace

// The stored forms of the reinforcement and tendon records of a section,
// against the files written by the code before their fields were tables.
#include <gtest/gtest.h>

#include "modelkeeper/cases/records/VnSteelRecords.h"
#include "support/bytes/GoldenFiles.h"

namespace {

using golden_files::ExpectArchiveGolden;
using golden_files::ExpectBlockGolden;

// Every stored field a value of its own, so that two fields changing
// places shows.
void GoldenFillSteel(Vn::VnSteel& steel) {
    steel.m_nID = 101;
    steel.m_nMatID = 102;
    steel.m_nRef = 103;
    steel.m_Pos = CVnPoint2D(104.5, -105.25);
    steel.m_nCount = 106;
    steel.m_nSubSection = 107;
}

Vn::VnBar GoldenFilledBar() {
    Vn::VnBar bar;
    GoldenFillSteel(bar);
    bar.m_bInSection = 0;
    bar.m_nBarValue2 = 108;
    return bar;
}

Vn::VnTendon GoldenFilledTendon() {
    Vn::VnTendon tendon;
    GoldenFillSteel(tendon);
    tendon.m_nStatus = 3;
    tendon.m_dValue = 109.5;
    tendon.m_vecPrestress = {1395, 1100.25};
    tendon.m_nTendonValue = 110;
    return tendon;
}

Vn::VnVerSteel GoldenFilledVerSteel() {
    Vn::VnVerSteel steel;
    steel.m_dSpacing = 201.5;
    steel.m_dArea = 202.5;
    steel.m_dLength = 203.5;
    steel.m_dDiameter = 204.5;
    steel.m_nMatValue = 205;
    steel.m_strMaterial = "HPB300箍筋";
    steel.m_nFlag = 206;
    steel.m_nLegs = 207;
    steel.m_nOption = 208;
    steel.m_nValue = 209;
    return steel;
}

Vn::VnSteelTendonInfo GoldenFilledCrossing() {
    Vn::VnSteelTendonInfo info;
    info.m_nKind = 301;
    info.m_nType = 302;
    info.m_dDiameter = 303.5;
    info.m_strMaterial = "HRB400钢筋";
    info.m_nRef1 = 304;
    info.m_nRef2 = 305;
    info.m_dArea = 306.5;
    info.m_nRef3 = 307;
    info.m_bBent = 308;
    info.m_dAngle = 309.5;
    info.m_Pos = CVnPoint2D(310.5, -311.5);
    info.m_dDistance = 312.5;
    info.m_nValue = 313;
    info.m_nIndex = 314;
    return info;
}

Vn::SectionTendon GoldenFilledSectionTendon() {
    Vn::SectionTendon tendon;
    tendon.m_strMaterial = "JL32精轧";
    tendon.m_nLegs = 401;
    tendon.m_dDiameter = 402.5;
    tendon.m_dSpacing = 403.5;
    tendon.m_dLength = 404.5;
    tendon.m_dControlStress = 405.5;
    tendon.m_bOverTension = 406;
    tendon.m_nValue = 407;
    tendon.m_dArea = 408.5;
    return tendon;
}

TEST(SteelRecordsGolden, BlocksAsWrittenBefore) {
    ExpectBlockGolden("steelrecords/bar.block", GoldenFilledBar());
    ExpectBlockGolden("steelrecords/tendon.block", GoldenFilledTendon());
    ExpectBlockGolden("steelrecords/tendon-no-prestress.block", [] {
        Vn::VnTendon tendon = GoldenFilledTendon();
        tendon.m_vecPrestress.clear();
        return tendon;
    }());
    ExpectBlockGolden("steelrecords/versteel.block", GoldenFilledVerSteel());
    ExpectBlockGolden("steelrecords/crossing.block", GoldenFilledCrossing());
    ExpectBlockGolden("steelrecords/sectiontendon.block", GoldenFilledSectionTendon());
}

TEST(SteelRecordsGolden, ArchiveAsWrittenBefore) {
    Vn::VnSteelTendonInfo info = GoldenFilledCrossing();
    ExpectArchiveGolden("steelrecords/crossing.archive", info);
}

// What the stored forms hold reads back into the fields it came from; the
// fields a form leaves out keep a fresh record's values.
TEST(SteelRecordsGolden, ReadsBackIntoTheirFields) {
    if (golden_files::Writing()) GTEST_SKIP();
    Vn::VnBar bar;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("steelrecords/bar.block"), bar));
    EXPECT_TRUE(bar == GoldenFilledBar());
    Vn::VnTendon tendon;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("steelrecords/tendon.block"), tendon));
    EXPECT_TRUE(tendon == GoldenFilledTendon());
    Vn::VnVerSteel verSteel;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("steelrecords/versteel.block"), verSteel));
    EXPECT_EQ(verSteel, GoldenFilledVerSteel());
    Vn::SectionTendon sectionTendon;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("steelrecords/sectiontendon.block"), sectionTendon));
    EXPECT_EQ(sectionTendon, GoldenFilledSectionTendon());

    Vn::VnSteelTendonInfo expected = GoldenFilledCrossing();
    expected.m_dDistance = Vn::VnSteelTendonInfo().m_dDistance;  // the block leaves it out
    Vn::VnSteelTendonInfo crossing;
    ASSERT_TRUE(ReadBlock(golden_files::Golden("steelrecords/crossing.block"), crossing));
    EXPECT_EQ(crossing, expected);

    expected = GoldenFilledCrossing();  // the archive leaves out the second reference and the index
    expected.m_nRef2 = Vn::VnSteelTendonInfo().m_nRef2;
    expected.m_nIndex = Vn::VnSteelTendonInfo().m_nIndex;
    expected.m_dDistance = Vn::VnSteelTendonInfo().m_dDistance;
    Vn::VnSteelTendonInfo loaded;
    EXPECT_EQ(LoadBytes(golden_files::Golden("steelrecords/crossing.archive"), [&](CArchive& ar) { loaded.Serialize(ar); }),
              0u);
    EXPECT_EQ(loaded, expected);
}

}  // namespace

// The reader's strength and crack-width queries: the table a selector
// reads, the merged crack widths of all tables, and the safety factors that
// the stored results do not give.
#include <gtest/gtest.h>

#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/strengths/LatticeSubSectSumRes.h"
#include "resulthub/records/strengths/StageCrack.h"
#include "resulthub/records/strengths/StageNormalStrength.h"
#include "resulthub/records/strengths/StageShearStrength.h"
#include "resulthub/records/strengths/StageTorsionStrength.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using section_fixtures::Comb;

class Reader : public CMechanicsResult {};

VnData::Crack CrackOf(double top, double bottom, double permit) {
    VnData::Crack crack;
    crack.m_dWidth[0] = top;
    crack.m_dWidth[1] = bottom;
    crack.m_dDiameterTop = top * 100.0;
    crack.m_dPermit = permit;
    return crack;
}

// Element 4 in the MAX_N, MAX_MY and MIN_MZ tables, element 5 in MAX_N only.
void AddCracks(VnData::StageCrack& block) {
    block.m_mapCrack[0][4] = {CrackOf(0.10, 0.05, 0.2), CrackOf(0.01, 0.01, 0.2)};
    block.m_mapCrack[8][4] = {CrackOf(0.30, 0.02, 0.3), CrackOf(0.02, 0.01, 0.2)};
    block.m_mapCrack[11][4] = {CrackOf(0.20, 0.08, 0.4), CrackOf(0.01, 0.03, 0.2)};
    block.m_mapCrack[0][5] = {CrackOf(0.1, 0.1, 0.2), CrackOf(0.1, 0.1, 0.2)};
}

// Lattice "G": member 2 with tube values of tubes 1 and 2, member 7 with
// a strength but no tube section.
void AddStrengths(VnData::StageNormalStrength& block) {
    block.m_mapElement[2][4].m_Left.m_N1 = 3.0;
    VnData::NormalStrength& member = (*block.GetLatticeStrength(5))["G"].m_mapStrength[2];
    member.m_My1 = 5.0;
    member.m_mapCapacityNy = {{1, 100.0}, {2, 200.0}};
    member.m_mapStableCapacityNz = {{2, 150.0}};
    member.m_mapEccentricity[1].m_dX = 12.0;
    member.m_mapInitStress = {{2, 0.3}};
    (*block.GetLatticeStrength(5))["G"].m_mapStrength[7].m_My1 = 1.0;
}

// Member 2 of lattice "G" with three tubes, the third without values.
void AddLatticeSections(VnData::SubStageCheckSection& block) {
    auto& tubes = block.m_mapLattice["G"].m_mapSection[2].m_SteelTube.m_Lattice.m_mapTube;
    for (int id : {2, 1, 3}) tubes[id].m_strName.Format("管%d", id);
}

// Element 4 in every table; the resistance tells the tables apart.
void AddShear(VnData::StageShearStrength& block) {
    double ultimate = 1.0;
    for (auto* plane : {block.m_mapXOZ, block.m_mapXOY}) {
        for (int extreme : {0, 1}) {
            VnData::ElementShearStrength& element = plane[extreme][4];
            for (VnData::SectShearStrength* section : {&element.m_Left, &element.m_Right}) {
                section->m_dUltimate = ultimate;
                section->m_dShear = 0.5;
                section->m_dUpperLimit = 9.0;
                section->m_dLowerLimit = 2.0;
                section->m_dSafety = 1.5;
                section->m_nUpperCheck = 1;
                section->m_nResistCheck = 1;
                section->m_bValid = true;
            }
            ultimate += 1.0;
        }
    }
    // The left end of the XOZ maximum crosses a span line; the right end was
    // not calculated.
    block.m_mapXOZ[0][4].m_Left.m_bSpanLine = 1;
    block.m_mapXOZ[0][4].m_Right.m_bValid = false;
}

void AddTorsion(VnData::StageTorsionStrength& block) {
    block.m_mapElement[2][4].m_Left.m_dTorsionCapacity = 7.0;
    block.m_mapElement[2][4].m_Right.m_dShearCapacity = 8.0;
}

class StrengthQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FixtureBlock<VnData::StageCrack>::Register("TestCracks");
        FixtureBlock<VnData::StageNormalStrength>::Register("TestNormalStrengths");
        FixtureBlock<VnData::StageTorsionStrength>::Register("TestTorsionStrengths");
        FixtureBlock<VnData::StageShearStrength>::Register("TestShearStrengths");
        section_fixtures::RegisterBlocks();
    }

    void SetUp() override {
        CVnResultFile& file = *m_reader.GetResultFile();
        ASSERT_EQ(file.OpenEx(CString((m_folder / "strength.vn").string()), CVnDataFile::modeCalculate,
                              CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        CVnDataIndex crack;
        crack.SetCrackWidthPath("运营", "K", 0);
        ASSERT_NE(HandOver<VnData::StageCrack>(file, crack, AddCracks), nullptr);
        CVnDataIndex normal;
        normal.SetNormalStrengthPath("施工", "N", 2);
        ASSERT_NE(HandOver<VnData::StageNormalStrength>(file, normal, AddStrengths), nullptr);
        CVnDataIndex torsion;
        torsion.SetTorsionStrengthPath("运营", "T", 0);
        ASSERT_NE(HandOver<VnData::StageTorsionStrength>(file, torsion, AddTorsion), nullptr);
        CVnDataIndex shear;
        shear.SetShearStrengthPath("运营", "S", 0);
        ASSERT_NE(HandOver<VnData::StageShearStrength>(file, shear, AddShear), nullptr);
        CVnDataIndex pushover;
        pushover.SetPushShearStrength("地震", "P", "C", 1);
        ASSERT_NE(HandOver<VnData::StageShearStrength>(file, pushover, AddShear), nullptr);
        ASSERT_NE(HandOver<VnData::SubStageCheckSection>(file, section_fixtures::CheckPath(2), AddLatticeSections),
                  nullptr);
    }

    TempFolder m_folder;
    Reader m_reader;
};

TEST_F(StrengthQueries, CrackWidthsOfOneTableOrMergedOverAll) {
    // Whatever the combination's stage, the operation stage's block answers.
    Vn::CombCase maxN = Comb(Vn::STAGE_CONSTRUCTION, 3, "K", 1);
    VnData::CrackPair pair;
    ASSERT_TRUE(m_reader.GetCrackWidth(4, maxN, pair));
    EXPECT_EQ(pair.m_Left.m_dWidth[0], 0.10);
    EXPECT_EQ(pair.m_Left.m_nIndex[3], 0);

    Vn::CombCase all = Comb(Vn::STAGE_OPERATION, 0, "K", 0);
    ASSERT_TRUE(m_reader.GetCrackWidth(4, all, pair));
    EXPECT_EQ(all.m_nEnvelopeIndex, 12);  // the MIN_MZ table holds the element last
    // Each edge keeps its widest crack with its diameter, slot and, at the
    // top and bottom, its permitted width.
    EXPECT_EQ(pair.m_Left.m_dWidth[0], 0.30);
    EXPECT_EQ(pair.m_Left.m_dDiameterTop, 30.0);
    EXPECT_EQ(pair.m_Left.m_nIndex[0], 8);
    EXPECT_EQ(pair.m_Left.m_dWidth[1], 0.08);
    EXPECT_EQ(pair.m_Left.m_nIndex[1], 11);
    EXPECT_EQ(pair.m_Left.m_dPermit, 0.4);
    EXPECT_EQ(pair.m_Right.m_dWidth[1], 0.03);
    EXPECT_EQ(pair.m_Right.m_nIndex[0], 8);

    Vn::CombCase onlyMaxN = Comb(Vn::STAGE_OPERATION, 0, "K", 0);
    ASSERT_TRUE(m_reader.GetCrackWidth(5, onlyMaxN, pair));
    EXPECT_EQ(onlyMaxN.m_nEnvelopeIndex, 1);
}

TEST_F(StrengthQueries, CrackWidthsThatAreNotThere) {
    // An element in no table: an empty pair, the selector as it was.
    Vn::CombCase all = Comb(Vn::STAGE_OPERATION, 0, "K", 0);
    VnData::CrackPair pair;
    EXPECT_FALSE(m_reader.GetCrackWidth(9, all, pair));
    EXPECT_EQ(pair, VnData::CrackPair::Empty());
    EXPECT_EQ(all.m_nEnvelopeIndex, 0);
    Vn::CombCase maxMy = Comb(Vn::STAGE_OPERATION, 0, "K", 9);
    EXPECT_FALSE(m_reader.GetCrackWidth(5, maxMy, pair));

    // No block: the pair stays and answers for itself.
    Vn::CombCase absent = Comb(Vn::STAGE_OPERATION, 0, "none", 1);
    VnData::CrackPair empty = VnData::CrackPair::Empty();
    EXPECT_FALSE(m_reader.GetCrackWidth(4, absent, empty));
    EXPECT_EQ(empty, VnData::CrackPair::Empty());
    VnData::CrackPair given;
    given.m_Left.m_dWidth[0] = 0.7;
    EXPECT_TRUE(m_reader.GetCrackWidth(4, absent, given));
    EXPECT_EQ(given.m_Left.m_dWidth[0], 0.7);
}

TEST_F(StrengthQueries, EachSelectorReadsItsTable) {
    VnData::ElementNormalStrength strength;
    EXPECT_FALSE(m_reader.GetNormalStrength(4, Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 0), strength));
    EXPECT_FALSE(m_reader.GetNormalStrength(4, Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 13), strength));
    EXPECT_FALSE(m_reader.GetNormalStrength(4, Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 2), strength));
    ASSERT_TRUE(m_reader.GetNormalStrength(4, Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 3), strength));
    EXPECT_EQ(strength.m_Left.m_N1, 3.0);

    VnData::NormalStrength lattice;
    ASSERT_TRUE(m_reader.GetLatticeNormalStrength("G", 2, Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 5), lattice));
    EXPECT_EQ(lattice.m_My1, 5.0);
    EXPECT_FALSE(m_reader.GetLatticeNormalStrength("G", 3, Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 5), lattice));
    EXPECT_FALSE(m_reader.GetLatticeNormalStrength("G", 2, Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 6), lattice));

    // Torsion has tables for the selectors 5 to 8 only; 7 is the third.
    VnData::ElementSimpleEffect effect;
    EXPECT_FALSE(m_reader.GetAntiTorsionCheck(4, Comb(Vn::STAGE_OPERATION, 0, "T", 1), effect));
    ASSERT_TRUE(m_reader.GetAntiTorsionCheck(4, Comb(Vn::STAGE_OPERATION, 0, "T", 7), effect));
    EXPECT_EQ(effect.m_Left.GetData(0, 0), 7.0);
    EXPECT_EQ(effect.m_Right.GetData(0, 1), 8.0);
    EXPECT_EQ(effect.m_Left.GetData(4, 0), 1.0);  // passes
    EXPECT_EQ(effect.m_Left.GetData(2, 5), 0.6);
}

TEST_F(StrengthQueries, ShearChecksOfEachPlaneAndExtreme) {
    struct Row {
        bool xoz;
        bool maximum;
        double ultimate;
    };
    const Vn::CombCase comb = Comb(Vn::STAGE_OPERATION, 0, "S", 3);
    for (const Row& row :
         {Row{true, true, 1.0}, Row{true, false, 2.0}, Row{false, true, 3.0}, Row{false, false, 4.0}}) {
        VnData::ElementSimpleEffect effect;
        ASSERT_TRUE(m_reader.GetAntiShearCheck(4, comb, row.maximum, row.xoz, effect)) << row.ultimate;
        EXPECT_EQ(effect.m_Right.GetData(0, 0), row.ultimate);
        VnData::ElementSimpleEffect pushed;
        ASSERT_TRUE(m_reader.GetPushShearCheck(1, "P", "C", 4, row.maximum, row.xoz, pushed)) << row.ultimate;
        EXPECT_EQ(pushed.m_Right.GetData(0, 0), row.ultimate);
    }

    VnData::ElementSimpleEffect effect;
    ASSERT_TRUE(m_reader.GetAntiShearCheck(4, comb, false, true, effect));
    // Resistance, design shear, the limits twice, the safety factor; the
    // pass flags of the resistance, the upper limit and the lower limit.
    EXPECT_EQ(effect.m_Left.GetEffectDim(), 11);
    for (int column : {3, 5}) EXPECT_EQ(effect.m_Left.GetData(0, column), 9.0);
    for (int column : {4, 6}) EXPECT_EQ(effect.m_Left.GetData(0, column), 2.0);
    EXPECT_EQ(effect.m_Left.GetData(0, 1), 0.5);
    EXPECT_EQ(effect.m_Left.GetData(0, 10), 1.5);
    for (int column : {0, 3, 4, 6}) EXPECT_EQ(effect.m_Left.GetData(4, column), 1.0) << column;
    EXPECT_EQ(effect.m_Left.GetData(4, 1), 0.0);

    // A crack across a span line has no resistance, shear or factor to
    // show; a section not calculated has no pass flags.
    ASSERT_TRUE(m_reader.GetAntiShearCheck(4, comb, true, true, effect));
    for (int column : {0, 1, 10}) EXPECT_EQ(effect.m_Left.GetData(0, column), 1e30) << column;
    EXPECT_EQ(effect.m_Left.GetData(0, 3), 9.0);
    EXPECT_EQ(effect.m_Left.GetData(4, 0), 1.0);
    for (int column : {0, 3, 4, 6}) EXPECT_EQ(effect.m_Right.GetData(4, column), -1e30) << column;

    EXPECT_FALSE(m_reader.GetAntiShearCheck(5, comb, true, true, effect));
    EXPECT_FALSE(m_reader.GetAntiShearCheck(4, Comb(Vn::STAGE_OPERATION, 0, "none", 3), true, true, effect));
    EXPECT_FALSE(m_reader.GetPushShearCheck(2, "P", "C", 4, true, true, effect));
}

TEST_F(StrengthQueries, LatticeStrengthsPerSteelTube) {
    const Vn::CombCase comb = Comb(Vn::STAGE_CONSTRUCTION, 2, "N", 5);
    std::vector<VnData::LatticeSubSectSumRes> tubes(1);
    ASSERT_TRUE(m_reader.GetLatticeNormalStrength_Sub("G", 2, comb, tubes));
    // In the order of the lattice section's tubes, by element id; a tube
    // without values is left out.
    ASSERT_EQ(tubes.size(), 2u);
    EXPECT_EQ(tubes[0].m_strName, "管1");
    EXPECT_EQ(tubes[0].m_Capacity.first, 100.0);
    EXPECT_EQ(tubes[0].m_Eccentricity.m_dX, 12.0);
    EXPECT_EQ(tubes[0].m_dInitStress, 0.0);
    EXPECT_EQ(tubes[1].m_strName, "管2");
    EXPECT_EQ(tubes[1].m_Capacity.first, 200.0);
    EXPECT_EQ(tubes[1].m_StableCapacity.second, 150.0);
    EXPECT_EQ(tubes[1].m_dInitStress, 0.3);

    // A strength without a tube section, and no strength at all: an empty list.
    tubes.resize(1);
    EXPECT_FALSE(m_reader.GetLatticeNormalStrength_Sub("G", 7, comb, tubes));
    EXPECT_TRUE(tubes.empty());
    tubes.resize(1);
    EXPECT_FALSE(m_reader.GetLatticeNormalStrength_Sub("G", 3, comb, tubes));
    EXPECT_TRUE(tubes.empty());
}

TEST_F(StrengthQueries, SafetyFactorsAreNotDerived) {
    const Vn::CombCase comb = Comb(Vn::STAGE_OPERATION, 0, "T", 7);
    double first = 9.0, second = 9.0;
    EXPECT_FALSE(m_reader.GetNormalStrengthSaftyFactor(4, comb, first, second, true));
    EXPECT_EQ(first + second, 0.0);
    first = second = 9.0;
    EXPECT_FALSE(m_reader.GetAntiShearCheckSaftyFac(4, comb, true, first, second));
    EXPECT_EQ(first + second, 0.0);
    first = second = 9.0;
    EXPECT_FALSE(m_reader.GetAntiTorsionCheckSaftyFac(4, comb, first, second));
    EXPECT_EQ(first + second, 0.0);
}

}  // namespace

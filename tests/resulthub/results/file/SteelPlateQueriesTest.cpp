// The steel-plate and composite-plate queries over a stage's steel block:
// the envelope keys it holds, deck-slab bar stresses, web checks, plate
// point envelopes and the stability of composite components.
#include <gtest/gtest.h>

#include "resulthub/mechanicsresult/CMechanicsResult.h"
#include "resulthub/records/stresses/SteelPlateEnvelopStress.h"
#include "resulthub/records/steel/SteelStageRes.h"
#include "resulthub/records/stresses/VnStageEnvelopStress.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/stress/SteelBarElasticStress.h"
#include "support/CapturingSink.h"
#include "support/results/FixtureBlocks.h"
#include "support/results/SectionFixtures.h"
#include "support/TempFolder.h"

namespace {

using namespace section_fixtures;
using VnData::SteelSectRes;

class Reader : public CMechanicsResult {};

constexpr unsigned kSteelPlateQueriesTestGirder = 4;
constexpr unsigned kSpacingOnly = 5;
// Web maps: the factor or permitted spacing, the normal stress or diaphragm
// spacing, the shear stress, the shear flag.
enum { kFirst, kSecond, kShear, kShearFlag };

VnData::SteelPointStress Normal(double value) {
    VnData::SteelPointStress stress;
    stress.m_dNormal = value;
    return stress;
}

void AddWeb(SteelSectRes& section, const char* web, double first, double second, double shear, double flag) {
    section.m_mapWebCheck[kFirst][web] = first;
    section.m_mapWebCheck[kSecond][web] = second;
    section.m_mapWebCheck[kShear][web] = shear;
    section.m_mapWebCheck[kShearFlag][web] = flag;
}

// The left end of the girder under key 2 (minimum N) and key 12 (minimum
// Mz), the only keys the block holds.
SteelSectRes KeyTwo() {
    SteelSectRes section;
    section.m_mapPointStress = {{"A", Normal(10.0)}, {"B", Normal(30.0)}};
    section.m_mapWebThickness["W1"] = {12.0, 10.0, 1.2};
    section.m_mapWebThickness["W2"] = {9.0, 10.0, 0.9};
    section.m_mapTransRibGap["W1"] = {0.9, 1.0};
    // Slab 1 has two bars: position 1 is found with 0. Slab 2 has a single
    // bar, which answers any position as not found.
    section.m_mapBarStress[1].m_mapStress = {{1, 0.0}, {2, 5.0}};
    section.m_mapBarStress[2].m_mapStress = {{7, 0.0}};
    section.m_mapConcreteStress[1].m_mapStress = {{1, -2.0}, {2, 3.0}};
    section.m_nWebCheckForm = 0;
    AddWeb(section, "W1", 2000.0, 4000.0, 55.0, 1.0);  // spacing ratio 0.5
    section.m_mapPointStress[CString()].m_dStabilityZ = 0.7;
    return section;
}

SteelSectRes KeyTwelve() {
    SteelSectRes section;
    section.m_mapPointStress = {{"A", Normal(20.0)}, {"B", Normal(-40.0)}};
    section.m_mapWebThickness["W1"] = {8.0, 10.0, 0.8};
    section.m_mapTransRibGap["W2"] = {0.7, 1.0};
    section.m_mapBarStress[1].m_mapStress = {{3, -4.0}};
    section.m_mapBarStress[2].m_mapStress = {{1, 6.0}, {2, 9.0}};
    section.m_mapConcreteStress[1].m_mapStress = {{1, 3.0}};
    section.m_nWebCheckForm = 1;
    AddWeb(section, "W1", 0.6, 120.0, 40.0, 0.0);
    AddWeb(section, "W2", 0.8, 150.0, 45.0, 0.0);
    section.m_mapPointStress[CString()].m_dStabilityZ = 0.9;
    return section;
}

// An element whose sections check their webs by diaphragm spacing only.
SteelSectRes SpacingOnly(double permitted, double flag) {
    SteelSectRes section;
    section.m_nWebCheckForm = 0;
    AddWeb(section, "W", permitted, 1000.0, 30.0, flag);
    return section;
}

void AddSteelResults(VnData::SteelStageRes& block) {
    block.m_mapStruct[2].m_mapElement[kSteelPlateQueriesTestGirder].m_resLeft = KeyTwo();
    block.m_mapStruct[12].m_mapElement[kSteelPlateQueriesTestGirder].m_resLeft = KeyTwelve();
    block.m_mapStruct[2].m_mapElement[kSpacingOnly].m_resLeft = SpacingOnly(900.0, 0.0);
    block.m_mapStruct[12].m_mapElement[kSpacingOnly].m_resLeft = SpacingOnly(800.0, 1.0);
}

class SteelPlateQueries : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlocks();
        FixtureBlock<VnData::SteelStageRes>::Register("TestSteelStage");
        FixtureBlock<VnData::VnStageEnvelopStress>::Register("TestStageEnvelopes");
    }

    void SetUp() override {
        ASSERT_EQ(File().OpenEx(CString((m_folder / "steel.vn").string()), CVnDataFile::modeCalculate,
                                CVnFileVersion::nVersion, CVnDataFile::flagCreate),
                  1);
        CVnDataIndex path;
        path.SetSteelSection(Vn::STAGE_OPERATION, 0, "C");
        ASSERT_NE(HandOver<VnData::SteelStageRes>(File(), path, AddSteelResults), nullptr);
    }

    CVnResultFile& File() { return *m_reader.GetResultFile(); }
    static Vn::CombCase Steel(int selector) { return Comb(Vn::STAGE_OPERATION, 0, "C", selector); }

    CapturingSink m_sink;
    TempFolder m_folder;
    Reader m_reader;
};

TEST_F(SteelPlateQueries, TheWebChecksWeighTheTwoKeysTheBlockHoldsAndNameTheGoverningOne) {
    int key = 0;
    CString web;
    VnData::WebThickness thickness;
    ASSERT_TRUE(m_reader.GetSteelWebThicknessCheck(kSteelPlateQueriesTestGirder, Steel(1), true, key, web, thickness));
    EXPECT_EQ(key, 12);
    EXPECT_EQ(web, "W1");
    EXPECT_DOUBLE_EQ(thickness.m_dRatio, 0.8);

    VnData::TransRibGap gap;
    ASSERT_TRUE(m_reader.GetSteelWebTransRibGapCheck(kSteelPlateQueriesTestGirder, Steel(1), true, key, web, gap));
    EXPECT_EQ(key, 2);
    EXPECT_EQ(web, "W1");
    EXPECT_DOUBLE_EQ(gap.GetScale(), 0.9);

    key = -1;
    EXPECT_FALSE(m_reader.GetSteelWebThicknessCheck(kSteelPlateQueriesTestGirder, Steel(1), false, key, web, thickness));  // no right end
    EXPECT_FALSE(m_reader.GetSteelWebThicknessCheck(kSteelPlateQueriesTestGirder, Comb(Vn::STAGE_OPERATION, 0, "D", 1), true, key, web,
                                                    thickness));  // no block
    EXPECT_EQ(key, -1);
}

TEST_F(SteelPlateQueries, ABarStressOfZeroCountsOnlyWhenTheBarWasFound) {
    const struct {
        int slab;
        Vn::STEEL_POSITION position;
        bool found;
        double maximum, minimum;
    } rows[] = {
        // Key 2's bar at position 1 is found with 0; key 12's single bar
        // is not found but holds -4.
        {1, static_cast<Vn::STEEL_POSITION>(1), true, 0.0, -4.0},
        // Key 2's single bar is not found and holds 0: left out.
        {2, static_cast<Vn::STEEL_POSITION>(1), true, 6.0, 6.0},
        {3, static_cast<Vn::STEEL_POSITION>(1), false, 99.0, 99.0},
    };
    for (const auto& row : rows) {
        VnData::SteelBarSectElasticStress stress;
        stress.first.m_dStress = stress.second.m_dStress = 99.0;
        EXPECT_EQ(m_reader.GetCompsitePlateBarStress(kSteelPlateQueriesTestGirder, Steel(1), true, row.slab, row.position, stress),
                  row.found)
            << row.slab;
        EXPECT_EQ(stress.first.m_dStress, row.maximum) << row.slab;
        EXPECT_EQ(stress.second.m_dStress, row.minimum) << row.slab;
    }
}

TEST_F(SteelPlateQueries, FactorFormWebsWinOverSpacingFormWebs) {
    int key = 0;
    CString web;
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
    bool shearValid = false;
    m_reader.GetSteelPlateWebCheck(kSteelPlateQueriesTestGirder, Steel(1), true, key, web, first, second, third, shearValid);
    EXPECT_EQ(key, 12);  // key 2's spacing-form web never competes
    EXPECT_EQ(web, "W2");
    EXPECT_EQ(first, 0.8);
    EXPECT_EQ(second, 150.0);
    EXPECT_EQ(third, 45.0);
    EXPECT_FALSE(shearValid);  // the factor form leaves it as it was

    // Spacing form only: the smallest permitted over diaphragm spacing.
    m_reader.GetSteelPlateWebCheck(kSpacingOnly, Steel(1), true, key, web, first, second, third, shearValid);
    EXPECT_EQ(key, 12);
    EXPECT_EQ(first, 800.0);
    EXPECT_EQ(second, 1000.0);
    EXPECT_TRUE(shearValid);

    key = -1;
    m_reader.GetSteelPlateWebCheck(9, Steel(1), true, key, web, first, second, third, shearValid);
    EXPECT_EQ(key, -1);  // no candidate: untouched
}

TEST_F(SteelPlateQueries, PlateEnvelopesOfANamedPointAndOfAllPoints) {
    VnData::SteelPlateEnvelopStress all(0);
    all.m_nTag = 1;
    ASSERT_TRUE(m_reader.GetSteelPlateStress(kSteelPlateQueriesTestGirder, Steel(1), 1, "ALL", true, all));
    EXPECT_EQ(all.m_dValue, 30.0);  // the largest over both keys
    EXPECT_EQ(all.m_strName, "B");
    EXPECT_EQ(all.m_nTag, 0);
    VnData::SteelPlateEnvelopStress lowest(0);
    ASSERT_TRUE(m_reader.GetSteelPlateStress(kSteelPlateQueriesTestGirder, Steel(2), 1, "ALL", true, lowest));
    EXPECT_EQ(lowest.m_dValue, -40.0);

    // A named point is read under the key equal to the selector only.
    VnData::SteelPlateEnvelopStress named(0);
    ASSERT_TRUE(m_reader.GetSteelPlateStress(kSteelPlateQueriesTestGirder, Steel(12), 1, "A", true, named));
    EXPECT_EQ(named.m_dValue, 20.0);
    EXPECT_FALSE(m_reader.GetSteelPlateStress(kSteelPlateQueriesTestGirder, Steel(1), 1, "A", true, named));

    VnData::SteelPlateStress detail;
    ASSERT_TRUE(m_reader.GetSteelPlateStressDetail(kSteelPlateQueriesTestGirder, Steel(2), "B", true, detail));
    EXPECT_EQ(detail.m_dNormal, 30.0);
    EXPECT_FALSE(m_reader.GetSteelPlateStressDetail(kSteelPlateQueriesTestGirder, Steel(2), "Z", true, detail));
    EXPECT_EQ(m_reader.GetSteelPlateSectionCheck(kSteelPlateQueriesTestGirder, Steel(12), true)->m_nWebCheckForm, 1);
    EXPECT_EQ(m_reader.GetSteelPlateSectionCheck(kSteelPlateQueriesTestGirder, Steel(11), true), nullptr);
}

// The accumulated construction combination reads the stage envelope of the
// point; its value is the extreme the selector asks for, whatever selector.
TEST_F(SteelPlateQueries, TheAccumulatedConstructionEnvelopeGivesTheSelectorsExtreme) {
    ASSERT_NE(HandOver<VnData::SubStageCheckSection>(
                  File(), CheckPath(0), [](VnData::SubStageCheckSection& block) { AddElements(block, "s"); }),
              nullptr);
    ASSERT_NE(HandOver<VnData::SubStageStressSection>(File(), StressPath(0), AddStressPoints), nullptr);
    CVnDataIndex path;
    path.SetStageEnvelopStressPath(CVnDataIndex::kElasticStressEffect, 1);
    ASSERT_NE(HandOver<VnData::VnStageEnvelopStress>(File(), path,
                                                     [](VnData::VnStageEnvelopStress& block) {
                                                         using Sub = VnData::VnSubSectEnvelopStress;
                                                         Sub& sub = block.m_mapComb["C"].m_mapElement[1]
                                                                        .m_Left.m_mapSubSect[1];
                                                         sub.m_CharacterPoint[Sub::kWholeMax] = {1, {2, 55.0}};
                                                         sub.m_CharacterPoint[Sub::kWholeMin] = {2, {3, -12.0}};
                                                     }),
              nullptr);
    const struct {
        int selector;
        double value;
        const char* point;
        int stage;
    } rows[] = {{1, 55.0, "T", 2}, {2, -12.0, "B", 3}, {11, -12.0, "B", 3}};
    for (const auto& row : rows) {
        VnData::SteelPlateEnvelopStress out(0);
        ASSERT_TRUE(
            m_reader.GetSteelPlateStress(1, Comb(Vn::STAGE_CONSTRUCTION, 0, "C", row.selector), 1, "ALL", true, out))
            << row.selector;
        EXPECT_EQ(out.m_dValue, row.value) << row.selector;
        EXPECT_EQ(out.m_strName, row.point) << row.selector;
        EXPECT_EQ(out.m_nIndex, row.stage) << row.selector;
    }
}

TEST_F(SteelPlateQueries, TheDeckConcreteEnvelopeIsTheExtremeOverTheKeys) {
    const struct {
        bool maximum;
        double value;
    } rows[] = {{true, 3.0}, {false, -2.0}};
    for (const auto& row : rows) {
        CString point = "untouched";  // no stress-point sections to name the point
        int stage = -1;
        double value = 0.0;
        ASSERT_TRUE(m_reader.GetCompsitePlateCrackEnvelopStress(kSteelPlateQueriesTestGirder, Steel(1), true, 1, row.maximum, point, stage,
                                                                value));
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(stage, 0);
        EXPECT_EQ(point, "untouched");
    }
    CString point;
    int stage = -1;
    double value = 0.0;
    EXPECT_FALSE(m_reader.GetCompsitePlateCrackEnvelopStress(kSteelPlateQueriesTestGirder, Steel(1), true, 2, true, point, stage, value));
}

TEST_F(SteelPlateQueries, TheComponentStabilityIsTheSmallestOverTheKeys) {
    EXPECT_DOUBLE_EQ(m_reader.GetCompStability(Steel(1), kSteelPlateQueriesTestGirder, true), 0.7);
    EXPECT_EQ(m_reader.GetCompStability(Steel(1), 9, true), 0.0);  // no steel results
    EXPECT_EQ(m_reader.GetCompStability(Comb(Vn::STAGE_OPERATION, 0, "D", 1), kSteelPlateQueriesTestGirder, true), 0.0);
}

}  // namespace

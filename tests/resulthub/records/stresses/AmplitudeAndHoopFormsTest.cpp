// The stored forms and reports of the hoop spacing and bar stress amplitude
// blocks, and the section operations of the amplitudes.
#include <gtest/gtest.h>

#include <set>

#include "resulthub/records/strengths/VnHoopGapStruct.h"
#include "resulthub/records/stresses/VnStressAmplitudeStruct.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/DetailFileText.h"

namespace {

using VnData::VnHoopGapStruct;
using VnData::VnStressAmplitudeSect;
using VnData::VnStressAmplitudeStruct;

template <class Block>
bool ReadWhole(const Bytes& bytes, Block& block) {
    CVnBlockFile file = BlockFileOf(bytes);
    block.Read(&file);
    return !file.IsFailed() && file.GetRemaining() == 0;
}

// Element 4 alone in slot 8: twelve counts 96, the id 4 and four doubles 32.
TEST(HoopGapForms, OneElementMakesItsBlockAndReport) {
    VnHoopGapStruct block;
    block.m_mapElement[8][4] = {{150.0, 200.0}, {120.0, 300.0}};
    const Bytes bytes = BlockOf(block);
    EXPECT_EQ(bytes.size(), 132u);
    VnHoopGapStruct read;
    read.m_mapElement[8][4] = {{1.0, 1.0}, {1.0, 1.0}};
    ASSERT_TRUE(ReadWhole(bytes, read));
    EXPECT_EQ(read.m_mapElement[8].at(4).m_Right.m_dGap, 120.0);
    EXPECT_EQ(read.m_mapElement[8].at(4).m_Right.m_dMaxGap, 300.0);
    EXPECT_EQ(read.m_mapElement[8].at(4).m_Left.m_dGap, 150.0);
    EXPECT_EQ(CutsThatRead<VnHoopGapStruct>(bytes), std::vector<std::size_t>{});
    EXPECT_EQ(DetailFileText([&] { block.Print(); }),
              "<Data MaxIndex=\"9\">\n<Element nID=\"4\">\n"
              "<截面 Hoop_L=\"150\" HoopMax_L=\"200\" Hoop_R=\"120\" HoopMax_R=\"300\" />\n</Element>\n</Data>\n");
}

// An end without allowed spacing has scale 0 and never governs over one
// that has a scale; of equal scales the first slot governs.
TEST(HoopGapForms, TheGoverningEndSkipsZeroDivisorsAndKeepsTheFirstOfEqualScales) {
    VnHoopGapStruct block;
    block.m_mapElement[0][2] = {{100.0, 200.0}, {5.0, 0.0}};
    block.m_mapElement[1][2] = {{150.0, 300.0}, {0.0, 0.0}};
    block.m_mapElement[9][2] = {{50.0, 1e-31}, {-1.0, 2.0}};
    double gap = 0.0, maxGap = 0.0;
    ASSERT_TRUE(block.GetMaxHoopGap(2, true, gap, maxGap));
    EXPECT_EQ(gap, 100.0);
    EXPECT_EQ(maxGap, 200.0);
    ASSERT_TRUE(block.GetMaxHoopGap(2, false, gap, maxGap));
    EXPECT_EQ(gap, 5.0);
    EXPECT_EQ(maxGap, 0.0);
}

// Point 5 at 40 (slot 0), −15 (slot 1) and 25 (slot 8, in tension): the
// range 40 − (−15) = 55; with slot 0 in tension the largest end is in
// tension, 1.5 × 55 = 82.5.
TEST(AmplitudeForms, ARangeCountsHalfAgainWhenAnExtremeIsInTension) {
    VnStressAmplitudeStruct block;
    block.m_mapElement[0][3].m_Left.Add(5, 40.0);
    block.m_mapElement[1][3].m_Left.Add(5, -15.0);
    block.m_mapElement[8][3].m_Left.Add(5, 25.0);
    block.m_mapElement[8][3].m_Left.SetTensionFlag(1);
    double amplitude = 0.0;
    ASSERT_TRUE(block.GetPointAmplitude(3, true, 5, amplitude));
    EXPECT_DOUBLE_EQ(amplitude, 55.0);
    block.m_mapElement[0][3].m_Left.SetTensionFlag(1);
    ASSERT_TRUE(block.GetPointAmplitude(3, true, 5, amplitude));
    EXPECT_DOUBLE_EQ(amplitude, 82.5);
    // A point stored under a negative id takes no part in the largest
    // amplitude.
    block.m_mapElement[1][3].m_Left.Add(-6, 1000.0);
    EXPECT_DOUBLE_EQ(block.GetMaxAmplitude(3, true), 82.5);
}

TEST(AmplitudeForms, SectionOperationsReportAndStoredForm) {
    VnStressAmplitudeSect section;
    section.Add(-3, 10.0);
    section.Add(4, -20.0);
    section.Add(4, -25.0);
    section.Add(4, -20.0);
    EXPECT_FALSE(section.IsTension());
    section.SetTensionFlag(1);
    EXPECT_TRUE(section.IsTension());
    std::set<int> ids = {9};
    section.GetTendonIDList(ids);
    EXPECT_EQ(ids, (std::set<int>{4, 9}));
    EXPECT_EQ(section.GetMaxAmplitude(0), 20.0);
    EXPECT_EQ(VnStressAmplitudeSect().GetMaxAmplitude(0), 0.0);
    double stress = 0.0;
    EXPECT_TRUE(section.GetAmplitude(3, stress));
    EXPECT_EQ(stress, 10.0);
    EXPECT_EQ(DetailFileText([&] { section.Print(); }),
              "<Point ID=\"-3\" Value=\"10\" Tension=\"1\"/>\n<Point ID=\"4\" Value=\"-20\" Tension=\"1\"/>\n");

    VnStressAmplitudeStruct block;
    section.m_dFirst = 2.0;
    section.m_dSecond = 4.0;
    block.m_mapElement[10][7].m_Right = section;
    // Twelve counts 96; the id 4; the left section 8 + 16 + 4; the right
    // one 8 + 2 × 12 + 16 + 4.
    const Bytes bytes = BlockOf(block);
    EXPECT_EQ(bytes.size(), 96u + 4u + 28u + 52u);
    VnStressAmplitudeStruct read;
    ASSERT_TRUE(ReadWhole(bytes, read));
    EXPECT_EQ(read.m_mapElement, block.m_mapElement);
    EXPECT_EQ(CutsThatRead<VnStressAmplitudeStruct>(bytes), std::vector<std::size_t>{});
}

TEST(AmplitudeForms, TheReservedPairOfLargestScaleSkipsZeroDivisors) {
    VnStressAmplitudeStruct block;
    auto& first = block.m_mapElement[0][2].m_Left;
    first.m_dFirst = 1.0;
    first.m_dSecond = 0.0;
    auto& second = block.m_mapElement[1][2].m_Left;
    second.m_dFirst = -1.0;
    second.m_dSecond = 4.0;
    auto& third = block.m_mapElement[9][2].m_Left;
    third.m_dFirst = 3.0;
    third.m_dSecond = 6.0;
    double a = 0.0, b = 0.0;
    ASSERT_TRUE(block.GetMaxHoopGap(2, true, a, b));
    EXPECT_EQ(a, 3.0);
    EXPECT_EQ(b, 6.0);
    a = b = -7.0;
    EXPECT_FALSE(block.GetMaxHoopGap(8, true, a, b));
    EXPECT_EQ(a, -7.0);
}

}  // namespace

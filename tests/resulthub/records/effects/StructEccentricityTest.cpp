#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/effects/StructEccentricity.h"
#include "support/bytes/BlockBytes.h"
#include "support/bytes/DetailFileText.h"

using VnData::ElementEccentricity;
using VnData::StructEccentricity;

namespace {

ElementEccentricity Checked(double e) {
    ElementEccentricity element;
    element.m_Left = {e, 0.625, 1, 0.375};
    element.m_Right = {e + 0.5, 0.625, 0, 0.375};
    return element;
}

}  // namespace

// Twelve counts of 8 bytes; an entry is its id (4) and two ends of three
// doubles and an int (2 × 28).
TEST(StructEccentricityRecords, TheTwelveMapsReadBackWithTheirEmptyOnes) {
    EXPECT_EQ(BlockOf(StructEccentricity()).size(), 96u);
    StructEccentricity block;
    block.m_mapElement[0][12] = Checked(0.25);
    block.m_mapElement[11][3] = Checked(1.5);
    const Bytes bytes = BlockOf(block);
    ASSERT_EQ(bytes.size(), 96u + 2 * 60);
    EXPECT_EQ(CountAt(bytes, 0), 1u);
    EXPECT_EQ(CountAt(bytes, 68), 0u);  // selector 2, after the first entry
    StructEccentricity back;
    CVnBlockFile file = BlockFileOf(bytes);
    back.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(BlockOf(back), bytes);
    EXPECT_TRUE(CutsThatRead<StructEccentricity>(bytes).empty());

    ElementEccentricity found;
    EXPECT_FALSE(back.Find(0, 12, found));
    EXPECT_FALSE(back.Find(13, 12, found));
    EXPECT_FALSE(back.Find(3, 12, found));
    ASSERT_TRUE(back.Find(12, 3, found));
    EXPECT_EQ(found.m_Right.m_dE, 2.0);
    EXPECT_EQ(found.m_Right.m_bOK, 0);
    EXPECT_EQ(found.m_Left.m_dPermit, 0.375);
}

TEST(StructEccentricityRecords, TheReportNamesOnlyTheFilledSelectors) {
    StructEccentricity block;
    block.m_mapElement[0][12] = Checked(0.25);
    EXPECT_EQ(DetailFileText([&] { block.Print(); }),
              "<MAX_N>\n<Element ID=\"12\">\n<左截面 e=\"0.25\" s=\"0.625\"/>\n<右截面 e=\"0.75\" s=\"0.625\"/>\n"
              "</Element>\n</MAX_N>\n");
    EXPECT_EQ(DetailFileText([] { Checked(0.25).m_Left.Print(); }),
              "<e>0.25</e>\n<s>0.625</s>\n<bOK>1</bOK>\n<容许值>0.375</容许值>\n");
}

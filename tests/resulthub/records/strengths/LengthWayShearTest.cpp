// The combined longitudinal shear of composite girders: its records, the
// stored form and report of its block, and its queries.
#include <gtest/gtest.h>

#include "modelkeeper/RecordTestSupport.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/strengths/LengthWayShear.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::LengthWayShear;
using VnData::LengthwayShearElement;

}  // namespace

// Count 8, element id 4, left count 8, slab id 4 and six doubles 48, right
// count 8: 80 bytes.
TEST(LengthWayShear, OneElementWithOneLeftSlabIsEightyBytesAndReadsBackEqual) {
    LengthWayShear block;
    LengthwayShearElement& element = block.m_mapElement[12];
    element.AddRes(true, 3, 0, 1.0, -1.0);
    element.AddRes(true, 3, 2, 35.5, -12.25);
    const Bytes written = BlockOf(block);
    EXPECT_EQ(written.size(), 80u);
    EXPECT_EQ(CountAt(written, 0), 1u);

    LengthWayShear read;
    read.m_mapElement[12].AddRes(false, 9, 2, 7.0, 7.0);  // replaced by the entry read
    CVnBlockFile file = BlockFileOf(written);
    read.Read(&file);
    ASSERT_FALSE(file.IsFailed());
    EXPECT_EQ(file.GetRemaining(), 0u);
    EXPECT_EQ(read.m_mapElement, block.m_mapElement);
    EXPECT_TRUE(CutsThatRead<LengthWayShear>(written).empty());

    // Only the kind-2 pair is reported.
    EXPECT_EQ(PrintedText([&] { block.Print(); }),
              Printed({"<单元 ID=\"12\">\n", "<左截面>\n", "<剪力集度 混凝土板ID=\"3\" Max=\"35.5\" Min=\"-12.25\"/>\n",
                       "</左截面>\n", "<右截面>\n", "</右截面>\n", "</单元>\n"}));
}

TEST(LengthWayShear, AddResTakesTheThreeKindsOnlyAndTheQueriesReadKindTwo) {
    LengthwayShearElement element;
    element.AddRes(true, 1, 3, 5.0, 5.0);
    element.AddRes(false, 1, -1, 5.0, 5.0);
    EXPECT_EQ(element, LengthwayShearElement());  // nothing made or changed

    element.AddRes(true, 1, 2, 8.0, -3.0);
    ASSERT_EQ(element.m_mapLeft.count(1), 1u);
    EXPECT_EQ(element.m_mapLeft[1].m_dValue, (std::array<double, 6>{0, 0, 0, 0, 8.0, -3.0}));

    LengthWayShear block;
    block.m_mapElement[4] = element;
    double left = -1.0;
    double right = -1.0;
    EXPECT_TRUE(block.FindLayerShearLoad(4, 1, true, left, right));
    EXPECT_EQ(left, 8.0);
    EXPECT_EQ(right, 0.0);  // no slab on the right
    EXPECT_TRUE(block.FindLayerShearLoad(4, 1, false, left, right));
    EXPECT_EQ(left, -3.0);
    left = right = -1.0;
    EXPECT_FALSE(block.FindLayerShearLoad(5, 1, true, left, right));
    EXPECT_EQ(left, -1.0);  // untouched
}

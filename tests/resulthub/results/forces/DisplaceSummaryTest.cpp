#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "modelkeeper/RecordTestSupport.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/forces/DisplaceSummary.h"
#include "resulthub/results/forces/MaxAbsLocalDisplace.h"
#include "support/bytes/BlockBytes.h"

namespace {

using VnData::Displace;
using VnData::DisplaceSummary;
using VnData::MaxNodeDisplace;

Displace Dz(double value) {
    Displace displace;
    displace[2] = value;
    return displace;
}

TEST(MaxNodeDisplace, TheFirstCombineSetsBothExtremesAndTiesKeepTheEarlierStage) {
    MaxNodeDisplace summary;
    EXPECT_EQ(summary.m_nMaxStage[2], -1);
    summary.Combine(3, Dz(-5));
    EXPECT_EQ(summary.m_Max, Dz(-5));
    EXPECT_EQ(summary.m_Min, Dz(-5));
    EXPECT_EQ(summary.m_nMaxStage[0], 3);
    EXPECT_EQ(summary.m_nMinStage[5], 3);
    summary.Combine(4, Dz(-2));
    summary.Combine(5, Dz(-2));
    EXPECT_EQ(summary.m_Max[2], -2.0);
    EXPECT_EQ(summary.m_nMaxStage[2], 4);
    EXPECT_EQ(summary.m_Min[2], -5.0);
    EXPECT_EQ(summary.m_nMinStage[2], 3);
    // Dx was 0 in every stage: the first stage holds both.
    EXPECT_EQ(summary.m_nMaxStage[0], 3);
}

TEST(DisplaceSummary, CombinesBothEndsAndFindsOnlyInTheAskedEnd) {
    DisplaceSummary block;
    VnData::DispPair pair;
    pair.first = Dz(-1);
    pair.second = Dz(-3);
    block.Combine(1, 8, pair);
    block.Combine(2, 9, true, Dz(4));
    MaxNodeDisplace found;
    ASSERT_TRUE(block.Find(8u, false, found));
    EXPECT_EQ(found.m_Min[2], -3.0);
    EXPECT_TRUE(block.Find(9u, true, found));
    found.m_Max[0] = 77;
    EXPECT_FALSE(block.Find(9u, false, found));
    EXPECT_EQ(found.m_Max[0], 77.0);
}

TEST(DisplaceSummary, StoredFormRoundTripsAndACutFails) {
    std::unique_ptr<CVnDataBlock> created(DisplaceSummary::createDisplaceSummary());
    CString type;
    created->GetDataType(type);
    EXPECT_EQ(type, CString("DisplaceSummary"));
    EXPECT_EQ(BlockOf(*created), Bytes(ByteBuilder().U64(0).U64(0)));
    EXPECT_EQ(ReportOf([&] { static_cast<DisplaceSummary&>(*created).Print(); }), CString());

    DisplaceSummary block;
    block.Combine(2, 5, true, Dz(-4));
    ByteBuilder expected;
    expected.U64(1).Int32(5);
    for (int i = 0; i < 12; ++i) expected.Int32(2);
    expected.F64s({0, 0, -4, 0, 0, 0}).F64s({0, 0, -4, 0, 0, 0}).U64(0);
    const Bytes stored = BlockOf(block);
    EXPECT_EQ(stored, expected.bytes());
    DisplaceSummary read;
    CVnBlockFile file = BlockFileOf(stored);
    read.Read(&file);
    EXPECT_FALSE(file.IsFailed());
    EXPECT_EQ(BlockOf(read), stored);
    EXPECT_TRUE(CutsThatRead<DisplaceSummary>(stored).empty());
}

TEST(DisplaceSummary, ReportTagsEachElementsEnds) {
    DisplaceSummary block;
    block.Combine(1, 4, true, Dz(-0.5));
    block.Combine(1, 4, false, Dz(1));
    block.Combine(1, 6, false, Dz(2));
    const CString left = ReportOf([&] { block.m_mapLeft.at(4).Print(); });
    const CString right = ReportOf([&] { block.m_mapRight.at(4).Print(); });
    EXPECT_EQ(ReportOf([&] { block.Print(); }),
              CString("<Element ID=\"4\"><Left>\n") + left + "</Left>\n<Right>\n" + right + "</Right>\n</Element>\n");
    EXPECT_EQ(left, CString("<Max>\n<DX Stage=\"1\" value=\"0\"/><DY Stage=\"1\" value=\"0\"/><DZ Stage=\"1\" value=\"-0.5\"/>"
                            "<RX Stage=\"1\" value=\"0\"/><RY Stage=\"1\" value=\"0\"/><RZ Stage=\"1\" value=\"0\"/></Max>\n"
                            "<Min>\n<DX Stage=\"1\" value=\"0\"/><DY Stage=\"1\" value=\"0\"/><DZ Stage=\"1\" value=\"-0.5\"/>"
                            "<RX Stage=\"1\" value=\"0\"/><RY Stage=\"1\" value=\"0\"/><RZ Stage=\"1\" value=\"0\"/></Min>\n"));
}

TEST(MaxAbsLocalDisplace, SortsByMagnitude) {
    std::vector<VnData::MaxAbsLocalDisplace> values(3);
    values[0].m_dValue = 3.0;
    values[1].m_dValue = -7.0;
    values[2].m_dValue = 5.0;
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values[0].m_dValue, 3.0);
    EXPECT_EQ(values[1].m_dValue, 5.0);
    EXPECT_EQ(values[2].m_dValue, -7.0);
}

}  // namespace

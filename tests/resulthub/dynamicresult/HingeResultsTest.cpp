// The hinge time-history block: records of one state or of twelve extreme
// rows, the first tick fixing the elements, and its stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/dynamicresult/VnHingeResults.h"
#include "support/bytes/DetailFileText.h"

namespace {

using VnData::VnHingeResults;
using VnData::VnHingeTickResult;

VnData::Force MomentMy(double my) {
    VnData::Force force;
    force[4] = my;
    return force;
}

std::size_t StoredBytes(const VnHingeTickResult& record) {
    CVnBlockFile file;
    record.Write(&file);
    return file.GetPayload().size();
}

TEST(HingeResults, ARecordOfOneStateStoresTwelveValuesAndOfRowsAll) {
    VnHingeTickResult record;
    VnData::Force force;
    force[0] = 5.0;
    // Row 1 leaves the record of one state: any row reads that state.
    record.SetForce(1, force);
    EXPECT_EQ(record.m_nMode, 0);
    VnData::Force read;
    record.GetForce(5, read);
    EXPECT_EQ(read[0], 5.0);
    EXPECT_EQ(StoredBytes(record), sizeof(int) + 12 * sizeof(double));

    force[0] = 7.0;
    record.SetForce(3, force);
    EXPECT_EQ(record.m_nMode, 1);
    record.GetForce(3, read);
    EXPECT_EQ(read[0], 7.0);
    EXPECT_EQ(StoredBytes(record), sizeof(int) + 144 * sizeof(double));
}

TEST(HingeResults, TheFirstTickFixesTheElementsAndTheTicks) {
    VnHingeResults block;
    VnData::ForcePair pair;
    pair.first[0] = 1.0;
    pair.second[0] = 2.0;
    block.AddForce(1, {{30, pair}}, 2);
    block.AddForce(2, {{30, pair}, {31, pair}}, 2);
    EXPECT_EQ(block.m_mapElement.size(), 1u);
    VnData::Force force;
    ASSERT_TRUE(block.GetForce(30, false, 2, force));
    EXPECT_EQ(force[0], 2.0);
    EXPECT_FALSE(block.GetForce(30, false, 3, force));
    EXPECT_FALSE(block.GetForce(31, false, 2, force));
    VnData::Displace displace;
    EXPECT_FALSE(block.GetDisplace(30, true, 0, displace));
    EXPECT_EQ(block.GetMaxN(30, true), 1.0);  // N of the left end at both ticks
}

TEST(HingeResults, ABlockReadsBackAsWritten) {
    VnHingeResults written;
    written.m_nKind = 0;
    VnData::DispPair pair;
    pair.second[5] = 0.012;
    written.AddDisplace(1, {{30, pair}}, 3);
    written.m_mapElement[30].m_vecLeft[2].SetDisplace(4, pair.second);
    CVnBlockFile file;
    written.Write(&file);
    CVnBlockFile stored(file.GetPayload());
    VnHingeResults read;
    read.Read(&stored);
    ASSERT_FALSE(stored.IsFailed());
    EXPECT_EQ(stored.GetRemaining(), 0u);
    EXPECT_EQ(read.m_nKind, 0);
    std::vector<VnData::Displace> right;
    ASSERT_TRUE(read.GetElementDisplace(30, false, right));
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(right[0][5], 0.012);
    VnData::Displace row;
    read.m_mapElement[30].m_vecLeft[2].GetDisplace(4, row);
    EXPECT_EQ(row[5], 0.012);

    // A truncated block fails.
    std::vector<BYTE> truncated = file.GetPayload();
    truncated.resize(truncated.size() - 4);
    CVnBlockFile damaged(truncated);
    VnHingeResults partial;
    partial.Read(&damaged);
    EXPECT_TRUE(damaged.IsFailed());
}

// Row 9 is "MAX_MY" and row 10 "MIN_MY": each keeps the more extreme My of
// the two records, the whole row going with it.
TEST(HingeResults, MergingKeepsPerSelectorRowTheMoreExtremeGoverningComponent) {
    VnHingeTickResult mine;
    VnHingeTickResult theirs;
    VnData::Force row = MomentMy(50);
    row[0] = 1.0;
    mine.SetForce(9, row);
    row = MomentMy(80);
    row[0] = 2.0;
    theirs.SetForce(9, row);
    mine.SetForce(10, MomentMy(-20));
    theirs.SetForce(10, MomentMy(-5));
    mine.Merge(theirs);
    VnData::Force read;
    mine.GetForce(9, read);
    EXPECT_EQ(read[4], 80.0);
    EXPECT_EQ(read[0], 2.0);
    mine.GetForce(10, read);
    EXPECT_EQ(read[4], -20.0);

    // Merging turns a record of one state into one of rows.
    VnHingeTickResult single;
    single.SetSameForce(MomentMy(10));
    single.Merge(VnHingeTickResult());
    EXPECT_EQ(single.m_nMode, 1);

    // A block merges the elements both hold; an empty one copies the other.
    VnHingeResults block;
    VnHingeResults other;
    VnData::ForcePair pair;
    pair.first = MomentMy(30);
    other.AddForce(1, {{7, pair}, {8, pair}}, 1);
    block.Merge(other);
    EXPECT_EQ(block.m_mapElement.size(), 2u);
    VnHingeResults partial;
    partial.AddForce(1, {{7, pair}}, 1);
    partial.Merge(other);
    EXPECT_EQ(partial.m_mapElement.size(), 1u);
}

TEST(HingeResults, TheAxialForceIsThatOfTheTickAndTheLargestOverTheTicks) {
    VnHingeResults block;
    for (const auto& [tick, n] : {std::pair{1, 300.0}, std::pair{2, 1200.0}, std::pair{3, -50.0}}) {
        VnData::ForcePair pair;
        pair.first[0] = n;
        pair.second[0] = -n;
        block.AddForce(tick, {{12, pair}}, 3);
    }
    EXPECT_EQ(block.GetTickN(2, 12, true), 1200.0);
    EXPECT_EQ(block.GetTickN(3, 12, false), 50.0);
    EXPECT_EQ(block.GetMaxN(12, true), 1200.0);
    EXPECT_EQ(block.GetMaxN(12, false), 50.0);
    EXPECT_EQ(block.GetTickN(4, 12, true), 0.0);
    EXPECT_EQ(block.GetMaxN(13, true), 0.0);
}

TEST(HingeResults, TheReportGivesEachTickInTheFormOfItsKindAndMode) {
    VnHingeResults block;
    block.m_nKind = 0;
    VnData::DispPair pair;
    pair.first[0] = 0.01;
    block.AddDisplace(1, {{5, pair}}, 3);
    const std::string text = DetailFileText([&] { block.Print(); });
    EXPECT_EQ(text.substr(0, text.find("<位移 Tick=\"2\"")),
              "<单元 ID=\"5\">\n<左截面>\n"
              "<位移 Tick=\"1\"  Dx=\"0.01\" Dy=\"0\" Dz=\"0\" RX=\"0\" RY=\"0\" RZ=\"0\"/>\n");
    EXPECT_NE(text.find("</左截面>\n<右截面>\n"), std::string::npos);
    const std::string end = "</右截面>\n</单元>\n";
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);

    VnHingeTickResult rows;
    rows.SetForce(2, MomentMy(-4.5));
    const std::string lines = DetailFileText([&] { rows.Print(true, 7); });
    EXPECT_NE(lines.find("<Case Tick=\"7\" maxIndex=\"2\" Fx=\"0\" Fy=\"0\" Fz=\"0\" MX=\"0\" MY=\"-4.5\" MZ=\"0\"/>\n"),
              std::string::npos);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 12);
    VnHingeTickResult state;
    state.SetSameForce(MomentMy(3));
    EXPECT_EQ(DetailFileText([&] { state.Print(true, 1); }),
              "<内力 Tick=\"1\" Fx=\"0\" Fy=\"0\" Fz=\"0\" Mx=\"0\" My=\"3\" Mz=\"0\"/>\n");
}

}  // namespace
